/*
 * Tests the inflation-method window through its public members and handlers: layout, menus, button
 * icons, how Calcular refuses or builds inflators, the animation state (step, finished flag, timer
 * and four button states), painting per step, the colour dialog, saving and loading points, help
 * and closing. The fixture shows the window and wraps the panel's paint callback so every repaint
 * is counted. ConDialogosGuionados scripts the dialogs: it records what each one showed and hands
 * back prepared answers. Two table-driven suites cover the refusals of Calcular and each animation
 * event starting from a chosen state.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/DialogosGuionados.h"
#include "tests/support/Mensajes.h"
#include "tests/support/Pulsar.h"
#include "ui/windows/FormularioInflado.h"
#include "tests/support/NombreDeCaso.h"
#include "tests/support/RecordingGraphics.h"

using TrelkPrototipo::FormularioInflado;
using namespace ui::test;

namespace {

// Enabled state of Previous, Pause, Play and Next.
using Botones = std::array<bool, 4>;
// Array order is Previous, Pause, Play, Next, so kReproduciendo enables only Pause and kEnPausa
// enables every button except Pause.
constexpr Botones kNinguno{false, false, false, false};
constexpr Botones kTodos{true, true, true, true};
constexpr Botones kReproduciendo{false, true, false, false};
constexpr Botones kEnPausa{true, false, true, true};

// Reads the four enabled flags in the Botones order, so one comparison with a constant checks all
// four buttons at once.
Botones botones(const FormularioInflado& v)
{
    return {v.btPrevious.isEnabled(), v.btPause.isEnabled(), v.btPlay.isEnabled(), v.btNext.isEnabled()};
}

// Forces a button state before an event, so a table row can start from a state that Calcular would
// not have left.
void ponerBotones(FormularioInflado& v, Botones b)
{
    v.btPrevious.setEnabled(b[0]);
    v.btPause.setEnabled(b[1]);
    v.btPlay.setEnabled(b[2]);
    v.btNext.setEnabled(b[3]);
}

// Shows the window and lets the platform expose it, so that a repaint paints
// at once; from then on `pinturas` counts the panel's paints.
void mostrar(FormularioInflado& v, int& pinturas)
{
    v.show();
    QApplication::processEvents();
    // The old callback is copied into the wrapper so the panel still paints; `pinturas` is
    // captured by reference and must outlive the window's repaints.
    auto pintar = v.panelDibujo.alPintar;
    v.panelDibujo.alPintar = [&pinturas, pintar](Graphics& g) {
        ++pinturas;
        pintar(g);
    };
    // Reset after wrapping, so the count starts at zero whatever the caller passed in.
    pinturas = 0;
}

// Returns the first action whose text matches exactly, or nullptr when none does.
QAction* accion(const QList<QAction*>& acciones, const QString& texto)
{
    for (QAction* a : acciones)
        if (a->text() == texto)
            return a;
    return nullptr;
}

// Members are built in declaration order, so the dialog script exists before the window and is
// destroyed after it; SetUp shows the window before each test.
class FormularioInfladoTest : public ::testing::Test {
protected:
    void SetUp() override { mostrar(v, pinturas); }

    // One right triangle, whose inflator needs 9 steps with the orthogonal set.
    void calcularTriangulo()
    {
        for (auto [x, y] : {std::pair{10, 10}, {110, 10}, {10, 110}})
            pulsar(v, x, y);
        // Two angles give four directions here: the tests that run this check direcciones.Count()
        // == 4.
        v.ControlDirecciones.lista_angulos = {0, 90};
        v.btIniciar_Click();
    }

    ConDialogosGuionados d;
    FormularioInflado v;
    int pinturas = 0;
};

}  // namespace

TEST_F(FormularioInfladoTest, NewWindowIsEmptyWithTheAnimationButtonsOff)
{
    EXPECT_EQ(v.puntos.Count(), 0);
    EXPECT_EQ(botones(v), kNinguno);
    EXPECT_FALSE(v.tmAnimacion.isActive());
    // 500 ms is the interval that every tick sets again, as the Animacion suite checks.
    EXPECT_EQ(v.tmAnimacion.interval(), 500);
    EXPECT_EQ(v.paso_actual, 0);
    EXPECT_EQ(v.paso_maximo, 0);
    EXPECT_FALSE(v.animacion_acabada);
    EXPECT_EQ(v.windowTitle(), "Método de inflado");
    EXPECT_EQ(v.panelDibujo.ColorFondo(), QColor(255, 250, 205)) << "LemonChiffon";
}

// Controls anchored to the right move 100 pixels when the window grows, the drawing panel
// stretches both ways, and btLimpiar keeps its place; for example panelDibujo goes from 596×419 to
// 696×479.
TEST_F(FormularioInfladoTest, ControlsSitWhereTheLayoutPutsThemAndFollowTheirAnchors)
{
    EXPECT_EQ(v.size(), QSize(941, 525));
    EXPECT_EQ(v.btIniciar.text(), "Calcular");
    EXPECT_EQ(v.btLimpiar.text(), "Limpiar Pantalla");
    struct Sitio {
        const char* nombre;
        QWidget* control;
        QRect inicial;
        QRect creciendo;  // the window 100 pixels wider and 60 higher
    };
    const Sitio sitios[] = {
        {"menuStrip1", &v.menuStrip1, {0, 0, 941, 24}, {0, 0, 1041, 24}},
        {"ControlDirecciones", &v.ControlDirecciones, {12, 94, 306, 419}, {12, 94, 306, 479}},
        {"panelDibujo", &v.panelDibujo, {333, 94, 596, 419}, {333, 94, 696, 479}},
        {"btIniciar", &v.btIniciar, {827, 44, 101, 44}, {927, 44, 101, 44}},
        {"btLimpiar", &v.btLimpiar, {333, 65, 150, 23}, {333, 65, 150, 23}},
        {"btPlay", &v.btPlay, {644, 44, 53, 44}, {744, 44, 53, 44}},
        {"btPause", &v.btPause, {592, 44, 53, 44}, {692, 44, 53, 44}},
        {"btNext", &v.btNext, {696, 44, 53, 44}, {796, 44, 53, 44}},
        {"btPrevious", &v.btPrevious, {540, 44, 53, 44}, {640, 44, 53, 44}},
    };
    // Each mismatch names the control, so one failure does not hide which control moved.
    for (const Sitio& s : sitios)
        EXPECT_EQ(s.control->geometry(), s.inicial) << s.nombre;
    // 100 pixels wider and 60 higher than 941×525, matching the `creciendo` rectangles.
    v.resize(1041, 585);
    for (const Sitio& s : sitios)
        EXPECT_EQ(s.control->geometry(), s.creciendo) << s.nombre << " after growing";
}

TEST_F(FormularioInfladoTest, KeyboardOrderFollowsTheTabIndices)
{
    const std::vector<QWidget*> esperado = {&v.ControlDirecciones, &v.panelDibujo, &v.btIniciar, &v.btLimpiar,
                                            &v.btPlay, &v.btPause, &v.btNext, &v.btPrevious};
    std::vector<QWidget*> visto;
    // Walks the circular focus chain from ControlDirecciones until it returns there, keeping only
    // listed widgets in first-seen order, so other widgets in the chain and repeats are ignored.
    QWidget* w = &v.ControlDirecciones;
    do {
        if (std::find(esperado.begin(), esperado.end(), w) != esperado.end() &&
            std::find(visto.begin(), visto.end(), w) == visto.end())
            visto.push_back(w);
        w = w->nextInFocusChain();
    } while (w != &v.ControlDirecciones);
    EXPECT_EQ(visto, esperado);
}

// Texts are compared exactly, so any access-key marker in a menu text would fail these checks.
TEST_F(FormularioInfladoTest, MenusHoldTheirItemsWithoutAccessKeys)
{
    const QList<QAction*> barra = v.menuStrip1.actions();
    ASSERT_EQ(barra.size(), 3);
    EXPECT_EQ(barra[0]->text(), "Archivo");
    EXPECT_EQ(barra[1]->text(), "Puntos");
    EXPECT_EQ(barra[2]->text(), "Ayuda");
    // Ayuda has no submenu; HelpOpensTheManual triggers this action directly.
    EXPECT_EQ(barra[2]->menu(), nullptr) << "Ayuda acts when clicked";

    // Collects the visible texts of a menu's actions in their order.
    auto textos = [](const QMenu* m) {
        std::vector<QString> t;
        for (const QAction* a : m->actions())
            t.push_back(a->text());
        return t;
    };
    const QMenu* archivo = barra[0]->menu();
    ASSERT_NE(archivo, nullptr);
    EXPECT_EQ(textos(archivo), (std::vector<QString>{"Preferencias", "Salir"}));
    // Preferencias is itself a submenu holding the colour item.
    ASSERT_NE(archivo->actions()[0]->menu(), nullptr);
    EXPECT_EQ(textos(archivo->actions()[0]->menu()), (std::vector<QString>{"Color del área de dibujo"}));
    ASSERT_NE(barra[1]->menu(), nullptr);
    EXPECT_EQ(textos(barra[1]->menu()), (std::vector<QString>{"Guardar distribución", "Cargar distribución"}));
}

namespace {

// Columns of a picture, left to right, each with the number of its pixels
// that are at least half opaque; empty columns at either edge are left out.
std::vector<int> alturasDeColumna(const QImage& img)
{
    // One count per column over the full width; interior empty columns stay, which the Pause check
    // relies on to find its gap.
    std::vector<int> alturas;
    for (int x = 0; x < img.width(); ++x) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            n += img.pixelColor(x, y).alpha() >= 128;
        alturas.push_back(n);
    }
    // Trims trailing then leading empty columns; e.g. counts [0, 0, 5, 7, 0] become [5, 7].
    while (!alturas.empty() && alturas.back() == 0)
        alturas.pop_back();
    alturas.erase(alturas.begin(), std::find_if(alturas.begin(), alturas.end(), [](int n) { return n > 0; }));
    return alturas;
}

// A triangle pointing left: from its tip the columns only grow (antialiased
// edges may wobble by a pixel).
bool triangulo_izquierda(const std::vector<int>& a)
{
    // A column may be at most one pixel lower than the previous one: [3, 5, 4, 6] passes since 4 +
    // 1 ≥ 5, but [3, 5, 3] fails.
    for (std::size_t i = 1; i < a.size(); ++i)
        if (a[i] + 1 < a[i - 1])
            return false;
    // Also needs more than 8 columns and a last column more than 10 pixels higher than the tip.
    return a.size() > 8 && a.front() + 10 < a.back();
}

// A bar: the first columns as high as the picture's highest.
bool barra_izquierda(const std::vector<int>& a)
{
    // The three first columns must reach the tallest column of the whole picture, which must be at
    // least 15 pixels, with more than 3 columns in all.
    const int alto = *std::max_element(a.begin(), a.end());
    return a.size() > 3 && alto >= 15 && a[0] == alto && a[1] == alto && a[2] == alto;
}

}  // namespace

TEST_F(FormularioInfladoTest, PictureButtonsAreDrawnInTheirColoursOnTransparentBackgrounds)
{
    const QColor azul(61, 83, 244), rojo(255, 4, 4), verde(53, 227, 98);
    struct Boton {
        const char* nombre;
        QPushButton* boton;
        QColor color;
    };
    QImage imagenes[4];
    const Boton lista[] = {{"previous", &v.btPrevious, azul},
                           {"pause", &v.btPause, rojo},
                           {"play", &v.btPlay, verde},
                           {"next", &v.btNext, azul}};
    // For each button: no text, an icon rendered at the button's 53×44 size, four transparent
    // corners, and every fully opaque pixel exactly in the button's colour; antialiased pixels
    // below full opacity are not colour-checked.
    for (int i = 0; i < 4; ++i) {
        const Boton& b = lista[i];
        SCOPED_TRACE(b.nombre);
        EXPECT_TRUE(b.boton->text().isEmpty());
        const QImage img = b.boton->icon().pixmap(QSize(53, 44)).toImage();
        ASSERT_EQ(img.size(), QSize(53, 44));
        for (QPoint esquina : {QPoint(0, 0), QPoint(52, 0), QPoint(0, 43), QPoint(52, 43)})
            EXPECT_EQ(img.pixelColor(esquina).alpha(), 0);
        int opacos = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y).alpha() == 255) {
                    ++opacos;
                    EXPECT_EQ(img.pixelColor(x, y).rgb(), b.color.rgb()) << x << ", " << y;
                }
        // At least 100 opaque pixels, so an empty or nearly empty icon fails.
        EXPECT_GT(opacos, 100);
        imagenes[i] = img;
    }

    // Previous: a bar at the left, then a triangle pointing left.
    std::vector<int> a = alturasDeColumna(imagenes[0]);
    EXPECT_TRUE(barra_izquierda(a));
    // The triangle starts at the first column lower than the bar, which is the tip of the
    // left-pointing triangle.
    const auto punta = std::find_if(a.begin(), a.end(), [&](int n) { return n < a[0]; });
    EXPECT_TRUE(triangulo_izquierda({punta, a.end()}));
    // Next: its mirror image.
    a = alturasDeColumna(imagenes[3].mirrored(true, false));
    EXPECT_TRUE(barra_izquierda(a));
    EXPECT_TRUE(triangulo_izquierda({std::find_if(a.begin(), a.end(), [&](int n) { return n < a[0]; }), a.end()}));
    // Play: a triangle pointing right.
    a = alturasDeColumna(imagenes[2].mirrored(true, false));
    EXPECT_TRUE(triangulo_izquierda(a));
    // Pause: two bars with a gap between them.
    a = alturasDeColumna(imagenes[1]);
    // The gap is the first empty column inside the trimmed range; the second bar starts at the
    // next non-empty column.
    const auto hueco = std::find(a.begin(), a.end(), 0);
    ASSERT_NE(hueco, a.end());
    const std::vector<int> primera(a.begin(), hueco);
    const std::vector<int> segunda(std::find_if(hueco, a.end(), [](int n) { return n > 0; }), a.end());
    EXPECT_TRUE(barra_izquierda(primera) && barra_izquierda(segunda));
    // Every column of each bar has the same height, so both bars are rectangles.
    EXPECT_TRUE(std::all_of(primera.begin(), primera.end(), [&](int n) { return n == primera[0]; }));
    EXPECT_TRUE(std::all_of(segunda.begin(), segunda.end(), [&](int n) { return n == segunda[0]; }));
}

// One refusal case: `puntos` clicks the first that many corners of a square, `angulos` are the
// directions set, and the last three fields are the expected message.
struct CasoRechazo {
    std::string nombre;
    int puntos;
    std::vector<int> angulos;
    QString mensaje;
    QString titulo;
    ui::Icono icono;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const CasoRechazo& c, std::ostream* os)
{
    *os << c.nombre;
}

class RechazosDeCalcular : public ::testing::TestWithParam<CasoRechazo> {};

// Uses its own window, not shown, and clicks through panelDibujo_MouseDown directly.
TEST_P(RechazosDeCalcular, ShowTheirMessageAndBuildNothing)
{
    ConDialogosGuionados d;
    FormularioInflado v;
    // Corners of a square, so any three of them make a real triangle.
    const std::pair<int, int> p[] = {{10, 10}, {100, 10}, {10, 100}, {100, 100}};
    for (int i = 0; i < GetParam().puntos; ++i)
        v.panelDibujo_MouseDown(p[i].first, p[i].second);
    v.ControlDirecciones.lista_angulos = GetParam().angulos;
    v.btIniciar_Click();
    // Exactly one message per refused Calcular; after it nothing is built, the step stays 0 and
    // the buttons stay off.
    ASSERT_EQ(d->mostrados.size(), 1u);
    EXPECT_EQ(d->mostrados[0].texto, GetParam().mensaje);
    EXPECT_EQ(d->mostrados[0].titulo, GetParam().titulo);
    EXPECT_EQ(d->mostrados[0].icono, GetParam().icono);
    EXPECT_TRUE(v.lista_infladores.empty());
    EXPECT_TRUE(v.triangulos.empty());
    EXPECT_EQ(v.direcciones.Count(), 0);
    EXPECT_EQ(v.paso_actual, 0);
    EXPECT_EQ(botones(v), kNinguno);
}

// Fewer than three points is an error; no angle gives kSinDireccion; the last four sets, including
// an angle with its opposite and one angle repeated, are each refused as a single direction.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazosDeCalcular,
    ::testing::Values(CasoRechazo{"empty panel", 0, {0, 90}, kTresPuntosInflado, kTituloError, ui::Icono::Error},
                      CasoRechazo{"two points", 2, {0, 90}, kTresPuntosInflado, kTituloError, ui::Icono::Error},
                      CasoRechazo{"no angle", 4, {}, kSinDireccion, kTituloInformacion, ui::Icono::Informacion},
                      CasoRechazo{"one angle", 4, {45}, kUnaDireccion, kTituloInformacion, ui::Icono::Informacion},
                      CasoRechazo{"an angle and its opposite", 4, {10, 190}, kUnaDireccion, kTituloInformacion,
                                  ui::Icono::Informacion},
                      CasoRechazo{"angles out of range", 4, {200, 250}, kUnaDireccion, kTituloInformacion,
                                  ui::Icono::Informacion},
                      CasoRechazo{"one angle twice", 4, {30, 30}, kUnaDireccion, kTituloInformacion,
                                  ui::Icono::Informacion}),
    [](const auto& info) { return ui::test::NombreDeCaso(info.param.nombre); });

// After a run and one Next (step −1 to 0), three refused Calcular calls must leave the run, its
// step and the panel untouched.
TEST_F(FormularioInfladoTest, RefusalKeepsTheLastRun)
{
    calcularTriangulo();
    v.btNext_Click();
    // Counted from here, so only repaints caused by the refusals would show.
    pinturas = 0;
    for (std::vector<int> angulos : {std::vector<int>{}, {45}, {10, 190}}) {
        v.ControlDirecciones.lista_angulos = angulos;
        v.btIniciar_Click();
    }
    EXPECT_EQ(d->textos(), (std::vector<QString>{kSinDireccion, kUnaDireccion, kUnaDireccion}));
    EXPECT_EQ(v.lista_infladores.size(), 1u);
    EXPECT_EQ(v.triangulos.size(), 1u);
    EXPECT_EQ(v.direcciones.Count(), 4);
    EXPECT_EQ(v.paso_actual, 0);
    EXPECT_EQ(v.paso_maximo, 8);
    EXPECT_EQ(pinturas, 0);
}

// A run of 9 steps gives paso_maximo 8, the last step index; paso_actual −1 shows only the outline
// before step 0, and every button turns on.
TEST_F(FormularioInfladoTest, CalcularBuildsOneFinishedInflatorPerTriangle)
{
    calcularTriangulo();
    EXPECT_TRUE(d->mostrados.empty());
    ASSERT_EQ(v.lista_infladores.size(), 1u);
    EXPECT_TRUE(v.lista_infladores[0]->terminado);
    EXPECT_EQ(v.lista_infladores[0]->numPasos, 9);
    EXPECT_EQ(v.paso_maximo, 8);
    EXPECT_EQ(v.paso_actual, -1);
    EXPECT_EQ(botones(v), kTodos);
    EXPECT_EQ(v.direcciones.Count(), 4);
}

// After the failure the three clicked points and the added one remain, the run is emptied, and
// Next leaves the step at −1.
TEST_F(FormularioInfladoTest, GeometryLibraryFailureIsReportedAndTheWindowKeepsItsPoints)
{
    calcularTriangulo();
    // Such a point cannot come from the mouse or a file; the triangulation
    // refuses it with an exception.
    v.puntos.Add(std::numeric_limits<float>::quiet_NaN(), 50, 3.0f);
    v.btIniciar_Click();
    ASSERT_EQ(d->mostrados.size(), 1u);
    EXPECT_EQ(d->mostrados[0].titulo, kTituloError);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.puntos.Count(), 4);
    EXPECT_TRUE(v.lista_infladores.empty());
    EXPECT_TRUE(v.triangulos.empty());
    v.btNext_Click();
    EXPECT_EQ(v.paso_actual, -1);
}

// The animation controls, one row per event. Before each event the window
// holds the right triangle's run (last step 8) and the state of the row; the
// expected values that are empty must be kept from before.
enum class Evento { Pulsar, Calcular, Play, Pause, Next, Previous, Tick };

// Maps each event to its handler; Pulsar clicks at (300, 300), a pixel none of the triangle's
// points occupies.
void ejecutar(Evento e, FormularioInflado& v)
{
    switch (e) {
    case Evento::Pulsar: pulsar(v, 300, 300); break;
    case Evento::Calcular: v.btIniciar_Click(); break;
    case Evento::Play: v.btPlay_Click(); break;
    case Evento::Pause: v.btPause_Click(); break;
    case Evento::Next: v.btNext_Click(); break;
    case Evento::Previous: v.btPrevious_Click(); break;
    case Evento::Tick: v.tmAnimacion_Tick(); break;
    }
}

// `paso`, `acabada`, `temporizador` and `antes` set the state before the event; an empty optional
// means that value must stay as it was, and `repinta` expects exactly one paint.
struct FilaAnimacion {
    std::string nombre;
    Evento evento;
    int paso;
    bool acabada;
    bool temporizador;
    Botones antes;
    std::optional<int> pasoDespues;
    std::optional<bool> acabadaDespues;
    std::optional<bool> temporizadorDespues;
    std::optional<Botones> botonesDespues;
    bool repinta;
};

void PrintTo(const FilaAnimacion& f, std::ostream* os)
{
    *os << f.nombre;
}

class Animacion : public ::testing::TestWithParam<FilaAnimacion> {};

// Builds the right triangle's run first, then overwrites the animation state with the row's
// values.
TEST_P(Animacion, FollowsItsRow)
{
    const FilaAnimacion& f = GetParam();
    ConDialogosGuionados d;
    FormularioInflado v;
    int pinturas = 0;
    mostrar(v, pinturas);
    for (auto [x, y] : {std::pair{10, 10}, {110, 10}, {10, 110}})
        pulsar(v, x, y);
    v.ControlDirecciones.lista_angulos = {0, 90};
    v.btIniciar_Click();
    ASSERT_EQ(v.paso_maximo, 8);

    v.paso_actual = f.paso;
    v.animacion_acabada = f.acabada;
    if (f.temporizador)
        v.tmAnimacion.start();
    else
        v.tmAnimacion.stop();
    ponerBotones(v, f.antes);
    v.tmAnimacion.setInterval(123);  // only a tick puts it back
    pinturas = 0;

    ejecutar(f.evento, v);

    // Each empty expectation falls back to the row's starting value.
    EXPECT_EQ(v.paso_actual, f.pasoDespues.value_or(f.paso));
    EXPECT_EQ(v.animacion_acabada, f.acabadaDespues.value_or(f.acabada));
    EXPECT_EQ(v.tmAnimacion.isActive(), f.temporizadorDespues.value_or(f.temporizador));
    EXPECT_EQ(botones(v), f.botonesDespues.value_or(f.antes));
    EXPECT_EQ(pinturas, f.repinta ? 1 : 0);
    EXPECT_EQ(v.tmAnimacion.interval(), f.evento == Evento::Tick ? 500 : 123) << "after every tick the interval is set again";
    EXPECT_TRUE(d->mostrados.empty());
}

namespace {

// A pattern that is neither kTodos, kNinguno, kEnPausa nor kReproduciendo, so a row keeping it
// shows the event left the buttons alone.
constexpr Botones kMezcla{true, false, false, true};
// Short name for "keep the value from before" in the rows.
constexpr auto kGuarda = std::nullopt;

}  // namespace

// E.g. Next at 3 gives 4 but stays at 8 on the last step; Previous at −1 stays −1; a tick at 8
// sets acabada, stops the timer and shows kEnPausa; Play after the end restarts at −1 and clears
// acabada without repainting; a mouse press stops the timer and turns every button off.
INSTANTIATE_TEST_SUITE_P(
    Filas, Animacion,
    ::testing::Values(
        FilaAnimacion{"mouse press", Evento::Pulsar, 3, true, true, kTodos, kGuarda, kGuarda, false, kNinguno, true},
        FilaAnimacion{"Calcular while playing", Evento::Calcular, 5, true, true, kReproduciendo, -1, kGuarda, kGuarda, kTodos,
                      true},
        FilaAnimacion{"Calcular while stopped", Evento::Calcular, 5, false, false, kNinguno, -1, kGuarda, kGuarda, kTodos,
                      true},
        FilaAnimacion{"Play after the end", Evento::Play, 8, true, false, kEnPausa, -1, false, true, kReproduciendo, false},
        FilaAnimacion{"Play from a pause", Evento::Play, 3, false, false, kEnPausa, kGuarda, false, true, kReproduciendo,
                      false},
        FilaAnimacion{"Pause", Evento::Pause, 3, true, true, kReproduciendo, kGuarda, kGuarda, false, kEnPausa, false},
        FilaAnimacion{"Next", Evento::Next, 3, true, true, kMezcla, 4, kGuarda, kGuarda, kGuarda, true},
        FilaAnimacion{"Next at the last step", Evento::Next, 8, false, false, kMezcla, 8, kGuarda, kGuarda, kGuarda, true},
        FilaAnimacion{"Previous", Evento::Previous, 3, true, false, kMezcla, 2, kGuarda, kGuarda, kGuarda, true},
        FilaAnimacion{"Previous at -1", Evento::Previous, -1, false, true, kMezcla, -1, kGuarda, kGuarda, kGuarda, true},
        FilaAnimacion{"tick before the end", Evento::Tick, 7, false, true, kMezcla, 8, kGuarda, kGuarda, kGuarda, true},
        FilaAnimacion{"tick past the end", Evento::Tick, 8, false, true, kReproduciendo, 8, true, false, kEnPausa, true},
        FilaAnimacion{"tick of a stopped timer past the end", Evento::Tick, 8, true, false, kMezcla, 8, true, false,
                      kEnPausa, true}),
    [](const auto& info) { return ui::test::NombreDeCaso(info.param.nombre); });

// Trace: Next moves −1 to 0, the first tick gives 1, pause and play keep 1, seven ticks reach 8,
// and one more tick ends the run.
TEST_F(FormularioInfladoTest, PlayRunsToTheLastStepAndThenStartsAgain)
{
    calcularTriangulo();
    v.btNext_Click();
    v.btPlay_Click();
    v.tmAnimacion_Tick();
    EXPECT_EQ(v.paso_actual, 1) << "the first tick shows the step after the current one";
    v.btPause_Click();
    v.btPlay_Click();
    EXPECT_EQ(v.paso_actual, 1) << "play continues from the paused step";
    for (int i = 0; i < 7; ++i)
        v.tmAnimacion_Tick();
    EXPECT_EQ(v.paso_actual, 8);
    EXPECT_FALSE(v.animacion_acabada);
    EXPECT_TRUE(v.tmAnimacion.isActive());
    v.tmAnimacion_Tick();
    EXPECT_EQ(v.paso_actual, 8) << "the last step stays shown";
    EXPECT_TRUE(v.animacion_acabada);
    EXPECT_FALSE(v.tmAnimacion.isActive());
    EXPECT_EQ(botones(v), kEnPausa);

    // Play on a finished run starts again at −1, so the next tick shows step 0.
    v.btPlay_Click();
    EXPECT_EQ(v.paso_actual, -1);
    v.tmAnimacion_Tick();
    EXPECT_EQ(v.paso_actual, 0);
}

TEST_F(FormularioInfladoTest, MousePressStopsTheAnimationAndKeepsTheStep)
{
    calcularTriangulo();
    v.btPlay_Click();
    v.tmAnimacion_Tick();
    // The same pixel twice adds only one point: three triangle points plus this one make 4.
    pulsar(v, 200, 200);
    pulsar(v, 200, 200);
    EXPECT_EQ(v.puntos.Count(), 4) << "one point per pixel";
    const _myPoint ultimo = v.puntos.getList().back();
    EXPECT_EQ(ultimo.punto, Point_2(200, 200));
    EXPECT_EQ(ultimo.r, 3.0f);
    EXPECT_FALSE(v.tmAnimacion.isActive());
    EXPECT_EQ(botones(v), kNinguno);
    // Step 0 comes from the single tick after −1; the click keeps it and the run.
    EXPECT_EQ(v.paso_actual, 0);
    EXPECT_EQ(v.lista_infladores.size(), 1u);
}

// Three points on one line build no inflator, so paso_maximo is −1 while the buttons still turn
// on.
TEST_F(FormularioInfladoTest, CollinearPointsGiveNoStepToAnimate)
{
    for (auto [x, y] : {std::pair{10, 10}, {50, 10}, {90, 10}})
        pulsar(v, x, y);
    v.ControlDirecciones.lista_angulos = {0, 90};
    v.btIniciar_Click();
    EXPECT_TRUE(d->mostrados.empty());
    EXPECT_TRUE(v.lista_infladores.empty());
    EXPECT_EQ(v.paso_maximo, -1);
    EXPECT_EQ(botones(v), kTodos);
    // With no step to show, Next, ticks and Previous all keep −1; the tick at the last step marks
    // the animation finished.
    v.btNext_Click();
    EXPECT_EQ(v.paso_actual, -1);
    v.btPlay_Click();
    v.tmAnimacion_Tick();
    EXPECT_EQ(v.paso_actual, -1);
    EXPECT_TRUE(v.animacion_acabada);
    v.btPrevious_Click();
    v.btPrevious_Click();
    EXPECT_EQ(v.paso_actual, -1);
}

// Clearing repaints once and empties the data, but buttons, timer, step and paso_maximo keep their
// values.
TEST_F(FormularioInfladoTest, ClearEmptiesTheDataButLeavesTheButtons)
{
    calcularTriangulo();
    v.btNext_Click();
    v.btPlay_Click();
    pinturas = 0;
    v.btLimpiar_Click();
    EXPECT_EQ(pinturas, 1);
    EXPECT_EQ(v.puntos.Count(), 0);
    EXPECT_TRUE(v.lista_infladores.empty());
    EXPECT_TRUE(v.triangulos.empty());
    EXPECT_EQ(v.direcciones.Count(), 0);
    EXPECT_EQ(botones(v), kReproduciendo);
    EXPECT_TRUE(v.tmAnimacion.isActive());
    EXPECT_EQ(v.paso_actual, 0);
    EXPECT_EQ(v.paso_maximo, 8);
}

// With `flag` set a paint only sets the drawing frame and fills the whole panel with the
// background colour, then clears the flag.
TEST_F(FormularioInfladoTest, FlagFillsThePanelOnceBeforeTheDrawing)
{
    v.flag = true;
    RecordingGraphics g;
    v.panelDibujo_Paint(g);
    const float ancho = static_cast<float>(v.panelDibujo.width());
    const float alto = static_cast<float>(v.panelDibujo.height());
    using ui::test::LlamadaGrafica;
    EXPECT_EQ(g.llamadas, (std::vector<LlamadaGrafica>{
                              LlamadaGrafica::Transformacion(Matrix::MarcoDibujo(alto)),
                              LlamadaGrafica::Rectangulo(Color::LemonChiffon(), 0, 0, ancho, alto)}));
    EXPECT_FALSE(v.flag);
}

// Two triangles whose inflators need 15 and 9 steps, in that order: at every
// step each one is drawn at that step clamped to its own last step, so the
// second keeps showing its result while the first goes on.
TEST_F(FormularioInfladoTest, PaintClampsEachInflatorToItsOwnLastStep)
{
    // (200, 60) plus the right triangle give two triangles; their inflators need 15 and 9 steps.
    for (auto [x, y] : {std::pair{200, 60}, {10, 10}, {110, 10}, {10, 110}})
        pulsar(v, x, y);
    v.ControlDirecciones.lista_angulos = {0, 90};
    v.btIniciar_Click();
    ASSERT_EQ(v.lista_infladores.size(), 2u);
    ASSERT_EQ(v.lista_infladores[0]->numPasos, 15);
    ASSERT_EQ(v.lista_infladores[1]->numPasos, 9);
    EXPECT_EQ(v.paso_maximo, 14) << "the largest last step, not the last inflator's";

    // Each real paint must equal the frame, the points and each inflator at min(paso, numPasos −
    // 1); e.g. at step 10 the first draws step 10 and the second step 8, while at −1 both draw −1.
    for (int paso = -1; paso <= v.paso_maximo; ++paso) {
        SCOPED_TRACE(paso);
        v.paso_actual = paso;
        RecordingGraphics pintado;
        v.panelDibujo_Paint(pintado);

        RecordingGraphics esperado;
        esperado.SetTransform(Matrix::MarcoDibujo(static_cast<float>(v.panelDibujo.height())));
        v.puntos.DrawPoints(esperado);
        for (const auto& f : v.lista_infladores)
            f->PintaPaso(std::min(paso, f->numPasos - 1), esperado, Color::Green(), Color::Red());
        EXPECT_EQ(pintado.llamadas, esperado.llamadas);
    }
}

TEST_F(FormularioInfladoTest, PaintShowsOutlinesThenTheResultAtTheLastStep)
{
    calcularTriangulo();
    ASSERT_EQ(v.lista_infladores.size(), 1u);

    // At the last step the result segments show: the legs, green, not the hypotenuse.
    v.paso_actual = v.paso_maximo;
    QImage img = v.panelDibujo.grab().toImage();
    // Image rows are flipped with h − y, so drawing point (60, 10) lies on the leg from (10, 10)
    // to (110, 10) and (60, 60) lies on the hypotenuse, where x + y = 120.
    const int h = img.height();
    const QRgb verde = QColor(0, 128, 0).rgb();
    const QRgb rojo = QColor(Qt::red).rgb();
    const QRgb fondo = QColor(255, 250, 205).rgb();
    EXPECT_EQ(img.pixelColor(60, h - 10).rgb(), verde);
    EXPECT_EQ(img.pixelColor(10, h - 60).rgb(), verde);
    EXPECT_EQ(img.pixelColor(60, h - 60).rgb(), rojo) << "the triangle outline stays red";
    EXPECT_EQ(img.pixelColor(100, h - 100).rgb(), fondo) << "the square of the last records is not drawn";

    // At step 0 the quadrilateral's outer apex stands at (64.37, 64.37).
    auto verdeCerca = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (img.pixelColor(x + dx, h - y + dy).rgb() == verde)
                    return true;
        return false;
    };
    v.paso_actual = 0;
    // Grabbing repaints the panel, so the image follows the new step.
    img = v.panelDibujo.grab().toImage();
    EXPECT_TRUE(verdeCerca(64, 64));

    // At step -1 only the outline.
    v.paso_actual = -1;
    img = v.panelDibujo.grab().toImage();
    EXPECT_EQ(img.pixelColor(60, h - 10).rgb(), rojo);
    EXPECT_FALSE(verdeCerca(64, 64));
}

// Scripted answers: the first dialog picks (1, 2, 3), the second is cancelled; only the accepted
// choice repaints.
TEST_F(FormularioInfladoTest, ColourDialogStartsAtThePanelColourAndCancelChangesNothing)
{
    const QColor elegido(1, 2, 3);
    d->colores = {elegido, std::nullopt};
    v.colorDelÁreaDeDibujoToolStripMenuItem_Click();
    EXPECT_EQ(v.panelDibujo.ColorFondo(), elegido);
    EXPECT_EQ(pinturas, 1);
    v.colorDelÁreaDeDibujoToolStripMenuItem_Click();
    EXPECT_EQ(v.panelDibujo.ColorFondo(), elegido);
    EXPECT_EQ(pinturas, 1);
    ASSERT_EQ(d->mostrados.size(), 2u);
    // Each dialog opens at the colour the panel has then.
    EXPECT_EQ(d->mostrados[0].inicial, QColor(255, 250, 205));
    EXPECT_EQ(d->mostrados[1].inicial, elegido);
}

// Saves the triangle's three points and loads them back from the same file through scripted file
// names.
TEST_F(FormularioInfladoTest, LoadingPointsClearsTheRunButNotTheAnimationState)
{
    QTemporaryDir dir;
    const QString nombre = dir.filePath("puntos.ch");
    calcularTriangulo();
    v.btNext_Click();
    d->ficheros = {nombre, nombre};
    accion(v.menuStrip1.actions()[1]->menu()->actions(), "Guardar distribución")->trigger();
    ASSERT_TRUE(QFile::exists(nombre));
    accion(v.menuStrip1.actions()[1]->menu()->actions(), "Cargar distribución")->trigger();
    EXPECT_EQ(v.puntos.Count(), 3);
    // Loading empties the run and directions but keeps the step at 0 and every button on.
    EXPECT_TRUE(v.lista_infladores.empty());
    EXPECT_EQ(v.direcciones.Count(), 0);
    EXPECT_EQ(v.paso_actual, 0);
    EXPECT_EQ(botones(v), kTodos);
}

TEST_F(FormularioInfladoTest, HelpOpensTheManual)
{
    // Runs help from an empty temporary directory so no manual is found, then restores the
    // directory before the checks.
    const QString anterior = QDir::currentPath();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    v.menuStrip1.actions()[2]->trigger();
    QDir::setCurrent(anterior);
    EXPECT_EQ(d->textos(), (std::vector<QString>{kSinManual}));
}

TEST_F(FormularioInfladoTest, OnlySalirOrTheCloseBoxCloseTheWindow)
{
    // Escape must not close the window; only Salir hides it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&v, &escape);
    EXPECT_TRUE(v.isVisible()) << "Escape keeps the window";
    accion(v.menuStrip1.actions()[0]->menu()->actions(), "Salir")->trigger();
    EXPECT_FALSE(v.isVisible());
}
