#include "ui/platform/VentanaModal.h"

#include <QKeyEvent>

namespace ui {

void VentanaModal::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace ui
