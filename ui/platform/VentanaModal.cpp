#include "ui/platform/VentanaModal.h"

#include <QKeyEvent>

#include <algorithm>

#include "ui/platform/IconoVentana.h"
#include "ui/platform/Teclado.h"

namespace ui {

VentanaModal::VentanaModal(QWidget* owner, const QString& titulo, QSize tamano)
    : QDialog(owner), diseno_(tamano)
{
    // A dialog, not a plain window, so that the window manager learns whose
    // window it is (transient for its owner).
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(titulo);
    setWindowIcon(IconoVentana());
    setSizeGripEnabled(false);
    resize(tamano);
}

void VentanaModal::Colocar(QWidget& control, QRect geometria, Qt::Edges anclas)
{
    control.setGeometry(geometria);
    if (anclas != (Qt::TopEdge | Qt::LeftEdge))
        anclados_.push_back({&control, geometria, anclas});
}

void VentanaModal::FocoInicial(QWidget& control)
{
    QWidget* foco = &control;
    if (!(control.focusPolicy() & Qt::TabFocus)) {
        for (QWidget* w = control.nextInFocusChain(); control.isAncestorOf(w); w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden()) {
                foco = w;
                break;
            }
    }
    foco->setFocus();
}

void VentanaModal::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        return;
    }
    if (PulsarBotonConIntro(*this, *e))
        return;
    QDialog::keyPressEvent(e);
}

void VentanaModal::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    const int dx = width() - diseno_.width();
    const int dy = height() - diseno_.height();
    for (const Anclado& a : anclados_) {
        QRect r = a.geometria;
        const bool izquierda = a.anclas & Qt::LeftEdge;
        const bool derecha = a.anclas & Qt::RightEdge;
        const bool arriba = a.anclas & Qt::TopEdge;
        const bool abajo = a.anclas & Qt::BottomEdge;
        if (derecha && izquierda)
            r.setWidth(std::max(0, r.width() + dx));
        else if (derecha)
            r.moveLeft(r.left() + dx);
        if (abajo && arriba)
            r.setHeight(std::max(0, r.height() + dy));
        else if (abajo)
            r.moveTop(r.top() + dy);
        a.control->setGeometry(r);
    }
}

}  // namespace ui
