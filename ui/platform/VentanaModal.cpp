#include "ui/platform/VentanaModal.h"

#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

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

// Centred on the owner: Qt would centre the window by a guess of the frame
// that the window manager adds, which is wrong where there is none. Both
// windows get the same frame, so centring the client areas centres the
// frames too.
void VentanaModal::showEvent(QShowEvent* e)
{
    const bool colocar = !e->spontaneous() && !testAttribute(Qt::WA_Moved) && parentWidget();
    QDialog::showEvent(e);
    if (!colocar)
        return;
    const QWidget* owner = parentWidget()->window();
    const QPoint marco = owner->geometry().topLeft() - owner->frameGeometry().topLeft();
    const QSize exterior = size() + owner->frameGeometry().size() - owner->size();
    const QPoint centro = owner->geometry().topLeft() + QPoint(owner->width() / 2, owner->height() / 2);
    QPoint esquina = centro - QPoint(width() / 2, height() / 2) - marco;
    // Whole on the owner's screen where it fits, its top-left corner first.
    if (const QScreen* pantalla = owner->screen()) {
        const QRect disponible = pantalla->availableGeometry();
        esquina.setX(std::max(disponible.left(), std::min(esquina.x(), disponible.right() + 1 - exterior.width())));
        esquina.setY(std::max(disponible.top(), std::min(esquina.y(), disponible.bottom() + 1 - exterior.height())));
    }
    move(esquina);
    setAttribute(Qt::WA_Moved, false);
}

}  // namespace ui
