/*
 * Each CursorOcupado pushes the wait cursor onto the application's override stack and pops it
 * once, telling the one watcher held by vigilante() of each change.
 */
#include "ui/platform/CursorOcupado.h"

#include <QApplication>
#include <QCursor>

namespace ui {

namespace {

std::function<void(bool)>& vigilante()
{
    static std::function<void(bool)> v;
    return v;
}

}  // namespace

CursorOcupado::CursorOcupado()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (vigilante())
        vigilante()(true);
}

CursorOcupado::~CursorOcupado()
{
    Liberar();
}

void CursorOcupado::Liberar()
{
    // Liberar runs again in the destructor; this flag keeps the override pushes and pops paired
    // one to one.
    if (!activo_)
        return;
    activo_ = false;
    QApplication::restoreOverrideCursor();
    if (vigilante())
        vigilante()(false);
}

void CursorOcupado::Vigilar(std::function<void(bool)> nuevo)
{
    vigilante() = std::move(nuevo);
}

}  // namespace ui
