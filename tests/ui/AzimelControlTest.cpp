/*
 * Tests the AzimelControl angle picker: picking by clicking the dial, typing into the field and
 * pressing add, removing one angle or all of them, the drawn directions, and pressing Enter inside
 * a dialog. The fixture finds the child widgets by object name. The tests pin whole degrees in [0,
 * 180), with a direction and its opposite counted once. They also check that lista_angulos and the
 * list widget stay in step.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>
#include <numbers>
#include <vector>

#include "ui/platform/AzimelControl.h"

using Azimel::AzimelControl;
using Azimel::DialDirecciones;

namespace {

struct Picker : ::testing::Test {
    // Members are initialised in declaration order, so control exists before the findChild lookups
    // below use it.
    AzimelControl control;
    DialDirecciones* dial = control.findChild<DialDirecciones*>("dial");
    QSpinBox* campo = control.findChild<QSpinBox*>("campoAngulo");
    QPushButton* anadir = control.findChild<QPushButton*>("botonAnadir");
    QListWidget* lista = control.findChild<QListWidget*>("listaAngulos");
    QPushButton* quitar = control.findChild<QPushButton*>("botonQuitar");
    QPushButton* quitarTodos = control.findChild<QPushButton*>("botonQuitarTodos");

    void SetUp() override
    {
        // Stops the test if any child is missing, before a null pointer is dereferenced.
        ASSERT_TRUE(dial && campo && anadir && lista && quitar && quitarTodos);
        control.show();  // lays the dial out at its size
    }

    // A press on the dial in the direction `grados`, `fraccion` of the radius
    // away from the centre.
    void pulsarDial(double grados, double fraccion = 0.8, Qt::MouseButton boton = Qt::LeftButton)
    {
        const double a = grados * std::numbers::pi / 180.0;
        const double r = dial->Radio() * fraccion;
        // Widget y grows downward, so the sine is subtracted. For example, 90° at fraction 0.8
        // lands 0.8·Radio straight above Centro.
        const QPointF p(dial->Centro().x() + r * std::cos(a), dial->Centro().y() - r * std::sin(a));
        QMouseEvent e(QEvent::MouseButtonPress, p, dial->mapToGlobal(p), boton, boton,
                      Qt::NoModifier);
        // sendEvent delivers the press synchronously, so the pick is visible as soon as this
        // returns.
        QCoreApplication::sendEvent(dial, &e);
    }

    void teclear(int grados)
    {
        campo->setValue(grados);
        // The click goes through the button as a user's would.
        anadir->click();
    }

    std::vector<QString> textosLista() const
    {
        std::vector<QString> t;
        for (int i = 0; i < lista->count(); ++i)
            t.push_back(lista->item(i)->text());
        return t;
    }
};

}  // namespace

TEST_F(Picker, StartsEmptyAtItsSize)
{
    // The control keeps a fixed size of 306×419.
    EXPECT_EQ(control.size(), QSize(306, 419));
    EXPECT_TRUE(control.lista_angulos.empty());
    EXPECT_EQ(lista->count(), 0);
    EXPECT_FALSE(quitar->isEnabled());
    EXPECT_FALSE(quitarTodos->isEnabled());
}

TEST_F(Picker, ClickingTheDialPicksWholeDegreesInOrder)
{
    pulsarDial(45);
    pulsarDial(120.4);
    // Each angle rounds to a whole degree: 120.4 gives 120 and 0.3 gives 0. A press at 0.3 of the
    // radius still counts as away from the centre.
    pulsarDial(0.3, 0.95);
    pulsarDial(90, 0.3);
    EXPECT_EQ(control.lista_angulos, (std::vector<int>{45, 120, 0, 90}));
    EXPECT_EQ(textosLista(), (std::vector<QString>{"45°", "120°", "0°", "90°"}));
}

TEST_F(Picker, ADirectionAndItsOppositeAreOne)
{
    pulsarDial(200);     // below the diameter: the opposite, 20°
    pulsarDial(20);      // the same direction again
    pulsarDial(179.7);   // rounds to 180, which is 0°
    // -0.2 rounds to 0, which is already picked, so the list stays {20, 0}.
    pulsarDial(-0.2);
    EXPECT_EQ(control.lista_angulos, (std::vector<int>{20, 0}));
}

TEST_F(Picker, OnlyALeftPressAwayFromTheCentrePicks)
{
    // Fraction 0 is the exact centre, where no direction is defined.
    pulsarDial(30, 0.0);
    pulsarDial(30, 0.8, Qt::RightButton);
    EXPECT_TRUE(control.lista_angulos.empty());
}

TEST_F(Picker, TypingAnAngleAddsItOnce)
{
    teclear(90);
    teclear(0);
    teclear(90);
    EXPECT_EQ(control.lista_angulos, (std::vector<int>{90, 0}));
    EXPECT_EQ(textosLista(), (std::vector<QString>{"90°", "0°"}));
    // The repeat points at the angle already picked.
    EXPECT_EQ(lista->currentRow(), 0);

    campo->setValue(250);  // the field holds only angles the picker takes
    // setValue clamps to the spin box's maximum, here 179.
    EXPECT_EQ(campo->value(), 179);
}

TEST_F(Picker, AnglesOutsideTheHalfTurnAreRefused)
{
    // The accepted range is 0 to 179. Unlike a dial press, 180 is refused rather than folded to 0,
    // and a repeat also returns false.
    for (int g : {-1, 180, 270, 360, -90})
        EXPECT_FALSE(control.AgregarAngulo(g)) << g;
    EXPECT_TRUE(control.AgregarAngulo(179));
    EXPECT_FALSE(control.AgregarAngulo(179));
    EXPECT_EQ(control.lista_angulos, (std::vector<int>{179}));
}

TEST_F(Picker, RemovesTheSelectedAngleThenAll)
{
    for (int g : {10, 20, 30, 40})
        control.AgregarAngulo(g);
    // Row 1 holds 20°.
    lista->setCurrentRow(1);
    quitar->click();
    EXPECT_EQ(control.lista_angulos, (std::vector<int>{10, 30, 40}));
    EXPECT_EQ(textosLista(), (std::vector<QString>{"10°", "30°", "40°"}));

    // Nothing selected: nothing removed.
    lista->clearSelection();
    // Called directly because the remove button is disabled when nothing is selected.
    control.QuitarSeleccionado();
    EXPECT_EQ(control.lista_angulos.size(), 3u);
    EXPECT_FALSE(quitar->isEnabled());

    quitarTodos->click();
    EXPECT_TRUE(control.lista_angulos.empty());
    EXPECT_EQ(lista->count(), 0);
    EXPECT_FALSE(quitarTodos->isEnabled());
}

TEST_F(Picker, EachPickedDirectionIsDrawnThroughTheCentre)
{
    const QPoint c = dial->Centro().toPoint();
    const int medio = static_cast<int>(dial->Radio() / 2);
    // A pixel counts as the line colour when its blue channel exceeds both red and green by more
    // than 80.
    auto azulado = [](QRgb p) { return qBlue(p) > qRed(p) + 80 && qBlue(p) > qGreen(p) + 80; };
    // Samples five pixels at offsets -2 to 2 along paso, across the expected line, so the line may
    // sit up to two pixels off.
    auto hayLinea = [&](QPoint desde, QPoint paso) {
        const QImage im = dial->grab().toImage();
        int n = 0;
        for (int i = -2; i <= 2; ++i)
            n += azulado(im.pixel(desde + paso * i)) ? 1 : 0;
        return n > 0;
    };
    const QPoint arriba(c.x(), c.y() - medio);   // 90°: straight up from the centre
    // Stepping vertically from here crosses the horizontal 0° line near the diameter.
    const QPoint izquierda(c.x() - medio, c.y() - 1);  // 0°: along the diameter
    EXPECT_FALSE(hayLinea(arriba, {1, 0}));
    control.AgregarAngulo(90);
    control.AgregarAngulo(0);
    lista->clearSelection();
    EXPECT_TRUE(hayLinea(arriba, {1, 0}));
    EXPECT_TRUE(hayLinea(izquierda, {0, 1}));
    control.QuitarTodos();
    EXPECT_FALSE(hayLinea(arriba, {1, 0}));
}

TEST(PickerInADialog, EnterDoesNotAddAnAngle)
{
    QDialog dialogo;
    Azimel::AzimelControl control;
    control.setParent(&dialogo);
    dialogo.show();
    control.findChild<QSpinBox*>("campoAngulo")->setValue(30);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // QDialog presses a default or auto-default button on Return, so the loop below checks that no
    // button in the control is either.
    QCoreApplication::sendEvent(&dialogo, &enter);
    EXPECT_TRUE(control.lista_angulos.empty());
    for (QPushButton* b : control.findChildren<QPushButton*>())
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->objectName().toStdString();
}
