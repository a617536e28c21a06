#pragma once
// A method window shown modally over the entry window. It closes only through
// its own "Salir" or the title bar's close box: Escape, which would close a
// plain dialog and lose everything the window holds, does nothing.
#include <QDialog>

namespace ui {

class VentanaModal : public QDialog {
    Q_OBJECT

public:
    explicit VentanaModal(QWidget* owner = nullptr) : QDialog(owner) {}

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace ui
