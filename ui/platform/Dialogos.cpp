/*
 * Keeps the installed dialogs in one function-local static: dialogos() asserts that some are
 * installed, and instalarDialogos swaps in new ones and returns the old.
 */
#include "ui/platform/Dialogos.h"

#include <cassert>
#include <utility>

namespace ui {

namespace {

std::unique_ptr<Dialogos>& instalados()
{
    static std::unique_ptr<Dialogos> d;
    return d;
}

}  // namespace

Dialogos& dialogos()
{
    assert(instalados() && "no dialogs installed");
    return *instalados();
}

std::unique_ptr<Dialogos> instalarDialogos(std::unique_ptr<Dialogos> nuevos)
{
    return std::exchange(instalados(), std::move(nuevos));
}

}  // namespace ui
