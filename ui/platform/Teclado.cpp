/*
 * Turns Return or keypad Enter, with no modifier other than the keypad flag, into a click on the
 * window's focused push button, and consumes the key even when nothing is clicked.
 */
#include "ui/platform/Teclado.h"

#include <QKeyEvent>
#include <QPushButton>

namespace ui {

bool PulsarBotonConIntro(QWidget& ventana, QKeyEvent& e)
{
    const Qt::KeyboardModifiers otros = e.modifiers() & ~Qt::KeypadModifier;
    if ((e.key() != Qt::Key_Return && e.key() != Qt::Key_Enter) || otros != Qt::NoModifier)
        return false;
    auto* boton = qobject_cast<QPushButton*>(ventana.focusWidget());
    if (boton && ventana.isAncestorOf(boton) && boton->isEnabled() && boton->isVisible())
        boton->click();
    e.accept();
    return true;
}

}  // namespace ui
