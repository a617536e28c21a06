#pragma once
// A method window shown modally over the entry window: a dialog of the entry
// window, transient for it and centred on it, with the shared window icon and
// a title bar with minimise, maximise and close boxes. It closes only through
// its own "Salir" or the title bar's close box: Escape, which would close a
// plain dialog and lose everything the window holds, does nothing. Return and
// Enter act on the focused push button (ui/platform/Teclado.h).
#include <QDialog>
#include <QRect>
#include <QSize>

#include <vector>

namespace ui {

class VentanaModal : public QDialog {
    Q_OBJECT

public:
    // A window of client size `tamano`, its layout designed for that size.
    VentanaModal(QWidget* owner, const QString& titulo, QSize tamano);

protected:
    // Places `control` at `geometria` of the design size. As the window is
    // resized the control keeps its distance to the edges in `anclas`, and
    // between two opposite anchored edges it grows and shrinks with the
    // window.
    void Colocar(QWidget& control, QRect geometria, Qt::Edges anclas = Qt::TopEdge | Qt::LeftEdge);

    // Gives the focus the window opens with to `control` or, when it takes
    // none itself (the direction picker), to the first of its own controls
    // that does.
    static void FocoInicial(QWidget& control);

    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    struct Anclado {
        QWidget* control;
        QRect geometria;
        Qt::Edges anclas;
    };

    QSize diseno_;
    std::vector<Anclado> anclados_;
};

}  // namespace ui
