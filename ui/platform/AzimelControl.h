#pragma once
// The direction picker: the user picks allowed directions, in whole degrees,
// on a half-circle dial or by typing them, and the windows read the picked
// angles from `lista_angulos` when a computation starts. A direction and its
// opposite are one, so every angle lies in 0..179 and none appears twice.
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointF>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace Azimel {

// The half-circle dial: 0° to the right, 90° up, angles counter-clockwise.
// Every picked direction shows as a line through the centre.
class DialDirecciones : public QWidget {
    Q_OBJECT

public:
    explicit DialDirecciones(QWidget* parent = nullptr);

    // Called with the direction of a left-button press, in 0..179.
    std::function<void(int)> alElegir;

    // The directions drawn, and the index of the one drawn highlighted (-1: none).
    void SetAngulos(const std::vector<int>& angulos, int resaltado);

    QPointF Centro() const;
    double Radio() const;
    // The direction from the centre to p, rounded to whole degrees and taken
    // to 0..179 (a press below the diameter gives its opposite); nothing
    // right at the centre.
    std::optional<int> AnguloEn(QPointF p) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointF Punto(double grados, double radio) const;

    std::vector<int> angulos_;
    int resaltado_ = -1;
};

class AzimelControl : public QFrame {
    Q_OBJECT

public:
    // 306 x 419 with a sunken three-dimensional border.
    explicit AzimelControl(QWidget* parent = nullptr);

    // The picked angles in whole degrees, in the order picked, as the windows
    // read them. The members below change it and keep the dial and the list
    // in step; assigning it directly (as tests do to set up a case) changes
    // what the windows read but not what the control shows.
    std::vector<int> lista_angulos;

    // Appends an angle; false, changing nothing, for one outside 0..179 or
    // one already picked.
    bool AgregarAngulo(int grados);
    // Removes the angle selected in the list, if any.
    void QuitarSeleccionado();
    void QuitarTodos();

    QSize sizeHint() const override;

protected:
    // Return or Enter typed in the angle field adds that angle, as "Añadir"
    // does, and goes no further.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // "Añadir": the angle in the field.
    void AnadirDelCampo();
    void Actualizar(int seleccionado);
    void AlCambiarSeleccion();

    QGridLayout rejilla_;
    QLabel titulo_;
    DialDirecciones dial_;
    QLabel pista_;
    QLabel etiquetaAngulo_;
    QSpinBox campoAngulo_;
    QPushButton botonAnadir_;
    QListWidget lista_;
    QPushButton botonQuitar_;
    QPushButton botonQuitarTodos_;
};

}  // namespace Azimel
