#include "ui/platform/CursorOcupado.h"

#include <QApplication>
#include <QCursor>

namespace ui {

CursorOcupado::CursorOcupado()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CursorOcupado::~CursorOcupado()
{
    Liberar();
}

void CursorOcupado::Liberar()
{
    if (!activo_)
        return;
    activo_ = false;
    QApplication::restoreOverrideCursor();
}

}  // namespace ui
