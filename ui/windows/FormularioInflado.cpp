/*
 * In the inflation-method window, clicks on the panel add points. Calcular hands the points and
 * the picker's angles to CalcularInflado, which writes the triangles, inflators, direction set and
 * paso_maximo straight into the window's members. The animation then moves paso_actual between -1
 * and paso_maximo, either by hand with Next and Previous or one step per timer tick with Play.
 * Each paint draws every inflator at that step, or at its own last step when it has fewer. A new
 * point stops the animation and switches its four buttons off until the next completed Calcular.
 */
#include "ui/windows/FormularioInflado.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "ui/platform/CursorOcupado.h"
#include "ui/platform/Dialogos.h"
#include "ui/platform/Manual.h"
#include "ui/platform/Menus.h"
#include "ui/platform/QPainterGraphics.h"
#include "ui/runs/Inflado.h"
#include "ui/windows/Mensajes.h"

namespace TrelkPrototipo {

namespace {

constexpr int kAncho = 941;
constexpr int kAlto = 525;

// The pictures of the animation buttons, 53 × 44 on a transparent background.
enum class Figura { Anterior, Pausa, Reproducir, Siguiente };

// Shapes are filled without an outline. Anterior puts its bar to the left of a left-pointing
// triangle, and Siguiente mirrors it.
QIcon dibujarBoton(Figura figura)
{
    const QColor azul(61, 83, 244), rojo(255, 4, 4), verde(53, 227, 98);
    QPixmap imagen(53, 44);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    auto triangulo = [&p](QPointF a, QPointF b, QPointF c, const QColor& color) {
        QPainterPath camino(a);
        camino.lineTo(b);
        camino.lineTo(c);
        camino.closeSubpath();
        p.fillPath(camino, color);
    };
    switch (figura) {
    case Figura::Anterior:
        p.fillRect(QRectF(14, 12, 4, 20), azul);
        triangulo({38, 12}, {38, 32}, {19, 22}, azul);
        break;
    case Figura::Pausa:
        p.fillRect(QRectF(19, 12, 5, 20), rojo);
        p.fillRect(QRectF(29, 12, 5, 20), rojo);
        break;
    case Figura::Reproducir:
        triangulo({19, 11}, {19, 33}, {37, 22}, verde);
        break;
    case Figura::Siguiente:
        triangulo({15, 12}, {15, 32}, {34, 22}, azul);
        p.fillRect(QRectF(35, 12, 4, 20), azul);
        break;
    }
    return QIcon(imagen);
}

}  // namespace

FormularioInflado::FormularioInflado(QWidget* owner)
    : ui::VentanaModal(owner, QStringLiteral("Método de inflado"), QSize(kAncho, kAlto))
{
    construirMenus();
    colocarControles();
    // Every tick reapplies the same interval, so a changed tiempo_animacion takes effect from the
    // next tick on.
    tmAnimacion.setInterval(tiempo_animacion);
    connect(&tmAnimacion, &QTimer::timeout, this, &FormularioInflado::tmAnimacion_Tick);
}

FormularioInflado::~FormularioInflado() = default;

void FormularioInflado::construirMenus()
{
    using ui::AgregarItem;
    using F = FormularioInflado;
    // Inside the window, like the other two, never a desktop's global menu.
    menuStrip1.setNativeMenuBar(false);
    QMenu* archivo = menuStrip1.addMenu(QStringLiteral("Archivo"));
    QMenu* preferencias = archivo->addMenu(QStringLiteral("Preferencias"));
    AgregarItem(*preferencias, QStringLiteral("Color del área de dibujo"), this,
                &F::colorDelÁreaDeDibujoToolStripMenuItem_Click);
    AgregarItem(*archivo, QStringLiteral("Salir"), this, &F::salirToolStripMenuItem_Click);
    QMenu* puntosMenu = menuStrip1.addMenu(QStringLiteral("Puntos"));
    AgregarItem(*puntosMenu, QStringLiteral("Guardar distribución"), this,
                &F::guardarDistribuciónToolStripMenuItem_Click);
    AgregarItem(*puntosMenu, QStringLiteral("Cargar distribución"), this,
                &F::cargarDistribuciónToolStripMenuItem_Click);
    AgregarItem(menuStrip1, QStringLiteral("Ayuda"), this, &F::ayudaToolStripMenuItem_Click);
}

void FormularioInflado::colocarControles()
{
    using F = FormularioInflado;
    constexpr Qt::Edges arribaDerecha = Qt::TopEdge | Qt::RightEdge;
    // Unlike the buttons and the menu bar, these two are not built with the window as parent, so
    // they get it here before being placed.
    ControlDirecciones.setParent(this);
    panelDibujo.setParent(this);
    Colocar(menuStrip1, {0, 0, kAncho, 24}, Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge);
    Colocar(ControlDirecciones, {12, 94, 306, 419}, Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge);
    Colocar(panelDibujo, {333, 94, 596, 419}, Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge);
    panelDibujo.SetColorFondo(ui::AQColor(Color::LemonChiffon()));
    // The panel reports painting and clicks through these callbacks. Each click arrives in panel
    // pixels and is converted by the handler.
    panelDibujo.alPintar = [this](Graphics& g) { panelDibujo_Paint(g); };
    panelDibujo.alPulsar = [this](QPoint p) { panelDibujo_MouseDown(p.x(), p.y()); };
    Colocar(btIniciar, {827, 44, 101, 44}, arribaDerecha);
    Colocar(btLimpiar, {333, 65, 150, 23});
    Colocar(btPlay, {644, 44, 53, 44}, arribaDerecha);
    Colocar(btPause, {592, 44, 53, 44}, arribaDerecha);
    Colocar(btNext, {696, 44, 53, 44}, arribaDerecha);
    Colocar(btPrevious, {540, 44, 53, 44}, arribaDerecha);
    btPlay.setIcon(dibujarBoton(Figura::Reproducir));
    btPause.setIcon(dibujarBoton(Figura::Pausa));
    btNext.setIcon(dibujarBoton(Figura::Siguiente));
    btPrevious.setIcon(dibujarBoton(Figura::Anterior));
    // The animation buttons start off, since there are no inflators to step through until a
    // Calcular completes.
    for (QPushButton* b : {&btPlay, &btPause, &btNext, &btPrevious}) {
        b->setIconSize(QSize(53, 44));
        b->setEnabled(false);
    }
    // Keeps every button out of Qt's auto-default handling, so focusing one does not make Return
    // press it.
    for (QPushButton* b : {&btIniciar, &btLimpiar, &btPlay, &btPause, &btNext, &btPrevious})
        b->setAutoDefault(false);

    connect(&btIniciar, &QPushButton::clicked, this, &F::btIniciar_Click);
    connect(&btLimpiar, &QPushButton::clicked, this, &F::btLimpiar_Click);
    connect(&btPlay, &QPushButton::clicked, this, &F::btPlay_Click);
    connect(&btPause, &QPushButton::clicked, this, &F::btPause_Click);
    connect(&btNext, &QPushButton::clicked, this, &F::btNext_Click);
    connect(&btPrevious, &QPushButton::clicked, this, &F::btPrevious_Click);

    // Keyboard order by tab index; the window opens in the picker, on the
    // first of its controls that takes the focus.
    QWidget* orden[] = {&ControlDirecciones, &panelDibujo, &btIniciar, &btLimpiar,
                        &btPlay, &btPause, &btNext, &btPrevious};
    for (std::size_t i = 1; i < std::size(orden); ++i)
        QWidget::setTabOrder(orden[i - 1], orden[i]);
    FocoInicial(ControlDirecciones);
}

// The arguments follow the buttons' left-to-right order on screen, not the order in which they are
// declared.
void FormularioInflado::botones(bool previous, bool pause, bool play, bool next)
{
    btPrevious.setEnabled(previous);
    btPause.setEnabled(pause);
    btPlay.setEnabled(play);
    btNext.setEnabled(next);
}

void FormularioInflado::panelDibujo_MouseDown(int x, int y)
{
    const _myPoint p = panelDibujo.PuntoDeDibujo(x, y);
    puntos.Add(p.punto.x(), p.punto.y(), 3.0f);
    // Stopping the timer and switching the animation buttons off leaves the current inflators
    // painted at the current step until the next Calcular replaces them.
    tmAnimacion.stop();
    botones(false, false, false, false);
    panelDibujo.repaint();
}

void FormularioInflado::btIniciar_Click()
{
    // The run receives references to the window's members and replaces them in place;
    // ConCursorOcupado hands back the lambda's report.
    const ui::InformeInflado informe = ui::ConCursorOcupado([this] {
        return ui::CalcularInflado(puntos, ControlDirecciones.lista_angulos,
                                   {direcciones, triangulos, lista_infladores, paso_maximo});
    });
    // Only a completed run restarts the animation at step -1 with all four buttons on. A refused
    // or failed run leaves both the step and the buttons as they were.
    if (informe.completo) {
        paso_actual = -1;
        botones(true, true, true, true);
    }
    // The messages are shown before the repaint. A refused run leaves the panel as drawn, whereas
    // a library failure counts as accepted and repaints the emptied panel.
    ui::MostrarMensajes(this, informe.mensajes);
    if (informe.aceptado)
        panelDibujo.repaint();
}

void FormularioInflado::btLimpiar_Click()
{
    LimpiarPanel();
}

void FormularioInflado::LimpiarPanel()
{
    // All four lists are emptied, and flag is handed to PrepararPintura on the repaint that
    // follows.
    puntos.Clear();
    triangulos.clear();
    direcciones.Clear();
    lista_infladores.clear();
    flag = true;
    panelDibujo.repaint();
}

void FormularioInflado::btPlay_Click()
{
    // After the animation has ended, Play starts again from -1; after a pause, it goes on from the
    // current step.
    if (animacion_acabada)
        paso_actual = -1;
    animacion_acabada = false;
    // A timer already running keeps its count.
    if (!tmAnimacion.isActive())
        tmAnimacion.start();
    botones(false, true, false, false);
}

void FormularioInflado::btPause_Click()
{
    tmAnimacion.stop();
    botones(true, false, true, true);
}

void FormularioInflado::btNext_Click()
{
    // Next is clamped at paso_maximo: with paso_maximo 7, step 7 stays 7.
    paso_actual = std::min(paso_actual + 1, paso_maximo);
    panelDibujo.repaint();
}

void FormularioInflado::btPrevious_Click()
{
    paso_actual = std::max(paso_actual - 1, -1);
    panelDibujo.repaint();
}

void FormularioInflado::tmAnimacion_Tick()
{
    // Example with paso_maximo 2, starting from -1: the ticks show 0, 1 and 2. The next tick finds
    // 3 > 2, marks the end, stops the timer and leaves the buttons as they are after a pause.
    if (paso_actual + 1 <= paso_maximo) {
        ++paso_actual;
    } else {
        paso_actual = paso_maximo;
        animacion_acabada = true;
        tmAnimacion.stop();
        botones(true, false, true, true);
    }
    panelDibujo.repaint();
    tmAnimacion.setInterval(tiempo_animacion);
}

void FormularioInflado::panelDibujo_Paint(Graphics& g)
{
    panelDibujo.PrepararPintura(g, flag);
    // With no points, nothing else is drawn, even if inflators remain.
    if (puntos.Count() == 0)
        return;
    puntos.DrawPoints(g);
    for (const auto& inflador : lista_infladores)
        inflador->PintaPaso(std::min(paso_actual, inflador->numPasos - 1), g, color_CH_dr, color_CH);
}

void FormularioInflado::colorDelÁreaDeDibujoToolStripMenuItem_Click()
{
    // The dialog opens on the current background colour; cancelling returns nothing and changes
    // nothing.
    if (const auto elegido = ui::dialogos().ElegirColor(this, panelDibujo.ColorFondo())) {
        panelDibujo.SetColorFondo(*elegido);
        panelDibujo.repaint();
    }
}

void FormularioInflado::guardarDistribuciónToolStripMenuItem_Click()
{
    // The file commands reach the window through the VentanaConPuntos overrides in the header: the
    // owner, the point list and the repaint.
    ui::GuardarDistribucion(*this);
}

void FormularioInflado::cargarDistribuciónToolStripMenuItem_Click()
{
    ui::CargarDistribucion(*this);
}

void FormularioInflado::salirToolStripMenuItem_Click()
{
    close();
}

void FormularioInflado::ayudaToolStripMenuItem_Click()
{
    ui::AbrirManualUsuario(this);
}

}  // namespace TrelkPrototipo
