// Layout of the entry window and the staircase window: sizes, positions,
// texts, keyboard order and menus; and that every text of the three windows
// fits its control with the application font.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tests/support/DialogosGuionados.h"
#include "ui/windows/FormularioEntrada.h"
#include "ui/windows/FormularioInflado.h"
#include "ui/windows/VentanaPrincipal.h"

using TrelkPrototipo::FormularioEntrada;
using TrelkPrototipo::VentanaPrincipal;

namespace {

// The menu tree as indented lines: "-" for a separator, with "[oculto]" for
// a hidden item and "[marca]" for one that can carry a check mark.
void describir(const QList<QAction*>& acciones, const QString& sangria, QStringList& lineas)
{
    // Writes one line per action, recursing into submenus with two more spaces of indent. Text is
    // shown as stored, ampersands included.
    for (const QAction* a : acciones) {
        QString linea = sangria + (a->isSeparator() ? QStringLiteral("-") : a->text());
        if (!a->isVisible())
            linea += QStringLiteral(" [oculto]");
        if (a->isCheckable())
            linea += QStringLiteral(" [marca]");
        lineas << linea;
        if (a->menu())
            describir(a->menu()->actions(), sangria + QStringLiteral("  "), lineas);
    }
}

QStringList arbol(const QMenuBar& barra)
{
    QStringList lineas;
    describir(barra.actions(), QString(), lineas);
    return lineas;
}

// The order in which Tab walks the given controls, starting at the first of
// them; a control with focusable children (the direction picker) counts once.
std::vector<QWidget*> ordenDeTabulacion(QWidget& ventana, const std::vector<QWidget*>& controles)
{
    std::vector<QWidget*> orden;
    // Walks the focus chain once round, from the widget after the window back to the window.
    for (QWidget* w = ventana.nextInFocusChain(); w != &ventana; w = w->nextInFocusChain()) {
        // Widgets that Tab cannot reach are skipped.
        if (!(w->focusPolicy() & Qt::TabFocus))
            continue;
        // Each reachable widget is counted as the listed control it is or lies inside. Consecutive
        // repeats are merged, so the picker's inner fields count once. Widgets outside the list
        // are ignored.
        for (QWidget* c : controles)
            if ((c == w || c->isAncestorOf(w)) && (orden.empty() || orden.back() != c))
                orden.push_back(c);
    }
    // A control spanning the chain's start and end shows up first and last. The trailing copy is
    // dropped.
    if (orden.size() > 1 && orden.front() == orden.back())
        orden.pop_back();
    const auto inicio = std::find(orden.begin(), orden.end(), controles.front());
    // Rotates the order to begin at the first listed control. For example, found Salir, Escalera,
    // Inflado becomes Inflado, Salir, Escalera. If that control is absent, `inicio` is the end and
    // nothing moves.
    std::rotate(orden.begin(), inicio, orden.end());
    return orden;
}

struct Control {
    QWidget* control;
    QString texto;
    QRect geometria;
};

// The text a control shows: a button's label or a group box's title. Anything else gives an empty
// string, as expected for the menu bar, the picker and the panel.
QString textoDe(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return QString();
}

// The application font for the length of a test.
class ConFuenteDeLasVentanas {
public:
    // Saves the current application font, then sets the windows' font. The destructor puts the
    // saved one back, so later tests keep their own font.
    ConFuenteDeLasVentanas() : anterior_(QApplication::font())
    {
        QApplication::setFont(TrelkPrototipo::FuenteDeLasVentanas());
    }
    ~ConFuenteDeLasVentanas() { QApplication::setFont(anterior_); }

private:
    QFont anterior_;
};

// Pixels a button's label keeps clear of the button's frame on each side.
constexpr int kHolgura = 2;

void compruebaQueCabe(const QPushButton& b)
{
    if (b.text().isEmpty())
        return;
    // The style option is filled as the button's own painting would fill it. This makes the
    // contents rectangle match the drawn one.
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    // The auto-default feature can change the contents rectangle in some styles, so it is set to
    // match the button.
    if (b.autoDefault())
        opt.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect dentro = b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b);
    // TextShowMnemonic keeps the '&' out of the measured width.
    const QSize texto = b.fontMetrics().size(Qt::TextShowMnemonic, b.text());
    // The label plus kHolgura on both sides must fit the contents width.
    EXPECT_LE(texto.width() + 2 * kHolgura, dentro.width()) << b.text().toStdString();
    EXPECT_LE(texto.height(), dentro.height()) << b.text().toStdString();
}

void compruebaQueCabe(const QCheckBox& c)
{
    QStyleOptionButton opt;
    opt.initFrom(&c);
    opt.text = c.text();
    const QRect dentro = c.style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, &c);
    // The check mark's rectangle must lie inside the box's own rectangle.
    const QRect marca = c.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, &c);
    const QSize texto = c.fontMetrics().size(Qt::TextShowMnemonic, c.text());
    EXPECT_LE(texto.width(), dentro.width()) << c.text().toStdString();
    EXPECT_LE(texto.height(), dentro.height()) << c.text().toStdString();
    EXPECT_TRUE(c.rect().contains(marca)) << c.text().toStdString();

    // The text ends inside whatever holds the box, within a group box's frame.
    const QWidget* padre = c.parentWidget();
    // Inside a group box, 2 pixels are set aside for its frame.
    const int marco = qobject_cast<const QGroupBox*>(padre) ? 2 : 0;
    // `dentro` is in the box's own coordinates, so the box's x is added. This places the end of
    // the text in the parent's coordinates.
    const int finDelTexto = c.x() + dentro.x() + texto.width();
    EXPECT_LE(finDelTexto, padre->width() - marco) << c.text().toStdString();
    EXPECT_LE(c.y() + c.height(), padre->height() - marco) << c.text().toStdString();
}

void compruebaQueCabe(const QGroupBox& g)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(&g);
    opt.text = g.title();
    // Frame and label are both requested, with a 1-pixel line, so the label rectangle is laid out
    // as the box draws it.
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.textAlignment = g.alignment();
    opt.lineWidth = 1;
    const QRect titulo = g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
    EXPECT_TRUE(g.rect().contains(titulo)) << g.title().toStdString();
    EXPECT_GE(titulo.width(), g.fontMetrics().horizontalAdvance(g.title())) << g.title().toStdString();
    // The boxes it holds sit below its title.
    for (const QWidget* hijo : g.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(hijo->geometry().intersects(titulo)) << textoDe(hijo).toStdString();
}

// Checks every push button, check box and group box in the window. Each menu bar must be at least
// as tall and as wide as its size hint.
void compruebaTextos(QWidget& ventana)
{
    for (const QPushButton* b : ventana.findChildren<QPushButton*>())
        compruebaQueCabe(*b);
    for (const QCheckBox* c : ventana.findChildren<QCheckBox*>())
        compruebaQueCabe(*c);
    for (const QGroupBox* g : ventana.findChildren<QGroupBox*>())
        compruebaQueCabe(*g);
    for (const QMenuBar* m : ventana.findChildren<QMenuBar*>()) {
        EXPECT_LE(m->sizeHint().height(), m->height()) << "menu bar";
        EXPECT_LE(m->sizeHint().width(), m->width()) << "menu bar";
    }
}

}  // namespace

TEST(DisposicionEntrada, FixedCentredWindowWithItsThreeButtons)
{
    FormularioEntrada e;
    e.show();
    EXPECT_EQ(e.windowTitle(), "Envolventes convexas y triangulaciones con direcciones restringidas");
    // A fixed 493 by 225 client area, with equal minimum and maximum sizes.
    EXPECT_EQ(e.size(), QSize(493, 225));
    EXPECT_EQ(e.minimumSize(), e.maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(e.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(e.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(e.windowIcon().isNull());
    // Centred on the screen, up to the frame that the platform draws around it.
    const QPoint centro = e.screen()->availableGeometry().center();
    const QSize marco = e.frameGeometry().size() - e.size();
    // The tolerance is half the platform's frame plus one pixel for rounding.
    EXPECT_LE(std::abs(e.frameGeometry().center().x() - centro.x()), marco.width() / 2 + 1);
    EXPECT_LE(std::abs(e.frameGeometry().center().y() - centro.y()), marco.height() / 2 + 1);

    // Each geometry is in its parent's coordinates.
    for (const Control& c : std::vector<Control>{{&e.menuStrip1, {}, {0, 0, 493, 24}},
                                                 {&e.btEscalera, "Método de las escaleras", {173, 50, 142, 38}},
                                                 {&e.btInflado, "Método de inflado", {173, 118, 142, 38}},
                                                 {&e.btSalir, "Salir", {211, 190, 75, 23}}}) {
        EXPECT_EQ(textoDe(c.control), c.texto);
        EXPECT_EQ(c.control->geometry(), c.geometria) << c.texto.toStdString();
    }
    // "Ayuda" has no items, and "Archivo" holds only "Salir".
    EXPECT_EQ(arbol(e.menuStrip1), (QStringList{"Archivo", "  Salir", "Ayuda"}));
    // Tab goes from "Método de inflado" to "Salir" and then to "Método de las escaleras".
    EXPECT_EQ(ordenDeTabulacion(e, {&e.btInflado, &e.btSalir, &e.btEscalera}),
              (std::vector<QWidget*>{&e.btInflado, &e.btSalir, &e.btEscalera}));
}

TEST(DisposicionVentana, ControlsWhereTheyBelongWithTheirTexts)
{
    ui::test::ConDialogosGuionados d;
    VentanaPrincipal v;
    v.show();
    EXPECT_EQ(v.windowTitle(),
              "Cierre convexo y triangulaciones con direcciones restringidas - Método de las escaleras");
    EXPECT_EQ(v.size(), QSize(793, 542));
    EXPECT_TRUE(v.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(v.windowFlags() & Qt::WindowMaximizeButtonHint);
    // A minimum width below the opening 793 shows the window can shrink.
    EXPECT_LT(v.minimumWidth(), 793) << "the window can be resized";
    EXPECT_FALSE(v.windowIcon().isNull());

    // The three hull-kind boxes use coordinates inside groupBox1, which is their parent (checked
    // at 938).
    for (const Control& c : std::vector<Control>{
             {&v.menuStrip1, {}, {0, 0, 793, 24}},
             {&v.azimelControl1, {}, {13, 55, 306, 419}},
             {&v.groupBox1, "Tipo de envolvente", {338, 55, 161, 87}},
             {&v.cbOrtogonal, "Ortogonal", {7, 20, 72, 17}},
             {&v.cbDireccionesControl, "Direcciones seleccionadas", {7, 43, 153, 17}},
             {&v.cbTodas, "Todas las direcciones", {7, 66, 129, 17}},
             {&v.btLimpiar, "Limpiar", {587, 55, 75, 37}},
             {&v.btCierre, "Calcular cierre", {691, 55, 75, 37}},
             {&v.cbModoTriangulacion, "Modo triangulación", {650, 121, 116, 17}},
             {&v.panelDibujo, {}, {338, 156, 443, 318}},
             {&v.btAnteriorPaso, "Paso Anterior", {338, 495, 75, 35}},
             {&v.btSiguientePaso, "Paso Siguiente", {706, 495, 75, 35}}}) {
        EXPECT_EQ(textoDe(c.control), c.texto);
        EXPECT_EQ(c.control->geometry(), c.geometria) << c.texto.toStdString();
        EXPECT_TRUE(c.control->isEnabled()) << c.texto.toStdString();
    }
    EXPECT_EQ(v.cbOrtogonal.parentWidget(), &v.groupBox1);
    EXPECT_EQ(v.panelDibujo.ColorFondo(), QColor(192, 255, 192));
    // The group box takes no focus, so Tab goes straight to its boxes.
    EXPECT_EQ(v.groupBox1.focusPolicy(), Qt::NoFocus);

    // Tab indices: "Limpiar" 2, the picker 4, "Calcular cierre" 8, the group
    // box 10 with its boxes 0 to 2, "Paso Siguiente" 11, "Paso Anterior" 12,
    // "Modo triangulación" 14.
    const std::vector<QWidget*> orden = {&v.btLimpiar, &v.azimelControl1, &v.btCierre,
                                         &v.cbOrtogonal, &v.cbDireccionesControl, &v.cbTodas,
                                         &v.btSiguientePaso, &v.btAnteriorPaso, &v.cbModoTriangulacion};
    EXPECT_EQ(ordenDeTabulacion(v, orden), orden);
}

TEST(DisposicionVentana, MenusWithAccessKeysSeparatorsAndTheHiddenGenerator)
{
    ui::test::ConDialogosGuionados d;
    VentanaPrincipal v;
    // Top-level menus carry their access-key ampersands. The hidden "Generar..." still lists its
    // submenu.
    EXPECT_EQ(arbol(v.menuStrip1), (QStringList{
                                       "&Archivo",
                                       "  Guardar como imagen",
                                       "  -",
                                       "  Preferencias",
                                       "    Color del área de dibujo",
                                       "    Color de la envolvente convexa",
                                       "    Color de la envolvente con direcciones ortogonales",
                                       "    Color de la envolvente con direcciones personalizadas",
                                       "  -",
                                       "  Salir",
                                       "&Puntos",
                                       "  Guardar distribución",
                                       "  Cargar distribución",
                                       "  Generar... [oculto]",
                                       "    Uniforme en cuadrado",
                                       "    Uniforme en disco",
                                       "    Normal",
                                       "    Constelación",
                                       "    Linea",
                                       "  Limpiar pantalla",
                                       "&Cierre convexo",
                                       "  Generar cierre",
                                       "  Modo paso a paso [marca]",
                                       "  Modo triangulación [marca]",
                                       "&Triangulación",
                                       "  Leer de fichero",
                                       "  Generar triangulación de Delaunay [marca]",
                                       "  Guardar Delaunay en fichero",
                                       "A&yuda",
                                   }));
    // Every visible action must be enabled. Hidden ones are not checked.
    for (const QAction* a : v.menuStrip1.findChildren<QAction*>())
        if (a->isVisible()) {
            EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        }
}

TEST(DisposicionVentana, EveryTextFitsItsControlWithTheApplicationFont)
{
    // The font is set before any window is built, so each window lays out with it. All three
    // windows are checked, including the inflation window.
    ConFuenteDeLasVentanas fuente;
    ui::test::ConDialogosGuionados d;
    FormularioEntrada e;
    e.show();
    compruebaTextos(e);
    VentanaPrincipal v;
    v.show();
    compruebaTextos(v);
    TrelkPrototipo::FormularioInflado f;
    f.show();
    compruebaTextos(f);
}
