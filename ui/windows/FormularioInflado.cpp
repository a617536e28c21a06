#include "ui/windows/FormularioInflado.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <exception>

#include "staircase/Delaunay.h"
#include "ui/platform/Dialogos.h"
#include "ui/platform/IconoVentana.h"
#include "ui/platform/Manual.h"
#include "ui/platform/QPainterGraphics.h"

namespace TrelkPrototipo {

namespace {

const QString kInformacion = QStringLiteral("Información");

// The pictures of the animation buttons, 53 × 44 on a transparent background.
enum class Figura { Anterior, Pausa, Reproducir, Siguiente };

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

FormularioInflado::FormularioInflado(QWidget* owner) : ui::VentanaModal(owner)
{
    setWindowTitle(QStringLiteral("Método de inflado"));
    setWindowIcon(ui::IconoVentana());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(941, 525);
    construirMenus();
    colocarControles();
    tmAnimacion.setInterval(tiempo_animacion);
    connect(&tmAnimacion, &QTimer::timeout, this, [this] { tmAnimacion_Tick(); });
}

FormularioInflado::~FormularioInflado() = default;

void FormularioInflado::construirMenus()
{
    menuStrip1.setGeometry(0, 0, 941, 24);
    QMenu* archivo = menuStrip1.addMenu(QStringLiteral("Archivo"));
    QMenu* preferencias = archivo->addMenu(QStringLiteral("Preferencias"));
    connect(preferencias->addAction(QStringLiteral("Color del área de dibujo")), &QAction::triggered, this,
            [this] { colorDelÁreaDeDibujoToolStripMenuItem_Click(); });
    connect(archivo->addAction(QStringLiteral("Salir")), &QAction::triggered, this,
            [this] { salirToolStripMenuItem_Click(); });
    QMenu* puntosMenu = menuStrip1.addMenu(QStringLiteral("Puntos"));
    connect(puntosMenu->addAction(QStringLiteral("Guardar distribución")), &QAction::triggered, this,
            [this] { guardarDistribuciónToolStripMenuItem_Click(); });
    connect(puntosMenu->addAction(QStringLiteral("Cargar distribución")), &QAction::triggered, this,
            [this] { cargarDistribuciónToolStripMenuItem_Click(); });
    connect(menuStrip1.addAction(QStringLiteral("Ayuda")), &QAction::triggered, this,
            [this] { ayudaToolStripMenuItem_Click(); });
}

void FormularioInflado::colocarControles()
{
    ControlDirecciones.setParent(this);
    ControlDirecciones.setGeometry(12, 94, 306, 419);
    panelDibujo.setParent(this);
    panelDibujo.setGeometry(333, 94, 596, 419);
    panelDibujo.SetColorFondo(ui::AQColor(Color::LemonChiffon()));
    panelDibujo.alPintar = [this](Graphics& g) { panelDibujo_Paint(g); };
    panelDibujo.alPulsar = [this](QPoint p) { panelDibujo_MouseDown(p.x(), p.y()); };
    btIniciar.setGeometry(827, 44, 101, 44);
    btLimpiar.setGeometry(333, 65, 150, 23);
    btPlay.setGeometry(644, 44, 53, 44);
    btPause.setGeometry(592, 44, 53, 44);
    btNext.setGeometry(696, 44, 53, 44);
    btPrevious.setGeometry(540, 44, 53, 44);
    btPlay.setIcon(dibujarBoton(Figura::Reproducir));
    btPause.setIcon(dibujarBoton(Figura::Pausa));
    btNext.setIcon(dibujarBoton(Figura::Siguiente));
    btPrevious.setIcon(dibujarBoton(Figura::Anterior));
    for (QPushButton* b : {&btPlay, &btPause, &btNext, &btPrevious}) {
        b->setIconSize(QSize(53, 44));
        b->setEnabled(false);
    }
    for (QPushButton* b : {&btIniciar, &btLimpiar, &btPlay, &btPause, &btNext, &btPrevious})
        b->setAutoDefault(false);

    connect(&btIniciar, &QPushButton::clicked, this, [this] { btIniciar_Click(); });
    connect(&btLimpiar, &QPushButton::clicked, this, [this] { btLimpiar_Click(); });
    connect(&btPlay, &QPushButton::clicked, this, [this] { btPlay_Click(); });
    connect(&btPause, &QPushButton::clicked, this, [this] { btPause_Click(); });
    connect(&btNext, &QPushButton::clicked, this, [this] { btNext_Click(); });
    connect(&btPrevious, &QPushButton::clicked, this, [this] { btPrevious_Click(); });

    QWidget* orden[] = {&ControlDirecciones, &panelDibujo, &btIniciar, &btLimpiar,
                        &btPlay, &btPause, &btNext, &btPrevious};
    for (std::size_t i = 1; i < std::size(orden); ++i)
        QWidget::setTabOrder(orden[i - 1], orden[i]);
}

void FormularioInflado::resizeEvent(QResizeEvent* e)
{
    ui::VentanaModal::resizeEvent(e);
    const int dw = width() - 941;
    const int dh = height() - 525;
    menuStrip1.setGeometry(0, 0, width(), 24);
    ControlDirecciones.setGeometry(12, 94, 306, std::max(0, 419 + dh));
    panelDibujo.setGeometry(333, 94, std::max(0, 596 + dw), std::max(0, 419 + dh));
    btIniciar.move(827 + dw, 44);
    btPlay.move(644 + dw, 44);
    btPause.move(592 + dw, 44);
    btNext.move(696 + dw, 44);
    btPrevious.move(540 + dw, 44);
}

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
    tmAnimacion.stop();
    botones(false, false, false, false);
    panelDibujo.repaint();
}

void FormularioInflado::btIniciar_Click()
{
    if (puntos.Count() < 3) {
        ui::dialogos().Mensaje(this, QStringLiteral("Debe haber al menos 3 puntos en el panel"),
                               QStringLiteral("Error"), ui::Icono::Error);
        return;
    }
    const auto& angulos = ControlDirecciones.lista_angulos;
    const QString unaDireccion = QStringLiteral(
        "Para una única dirección la solución es el mismo conjunto de puntos con direcciones ortogonales");
    if (angulos.empty()) {
        ui::dialogos().Mensaje(this, QStringLiteral("No hay ninguna dirección seleccionada"), kInformacion,
                               ui::Icono::Informacion);
        return;
    }
    // Angles of which the set keeps fewer than two (one angle, an angle and
    // its opposite, angles out of range) would turn the sides of every
    // quadrilateral parallel: refused like a single angle.
    ListOfDirections nuevas;
    for (int a : angulos)
        nuevas.Add(static_cast<float>(a));
    if (nuevas.Count() < 4) {
        ui::dialogos().Mensaje(this, unaDireccion, kInformacion, ui::Icono::Informacion);
        return;
    }

    nuevas.Sort();
    direcciones = nuevas;
    triangulos.clear();
    lista_infladores.clear();
    // No triangle (all points on one line) leaves the last step at -1.
    paso_maximo = -1;
    try {
        AuxiliarFunctions::Delaunay(puntos, &triangulos);
        for (const auto& t : triangulos) {
            auto inflador = std::make_unique<Inflador>(direcciones, *t);
            while (!inflador->terminado)
                inflador->Inflar();
            paso_maximo = std::max(paso_maximo, inflador->numPasos - 1);
            lista_infladores.push_back(std::move(inflador));
        }
    } catch (const std::exception&) {
        triangulos.clear();
        lista_infladores.clear();
        paso_maximo = -1;
        ui::dialogos().Mensaje(this, QStringLiteral("Error al realizar el inflado"), QStringLiteral("Error"),
                               ui::Icono::Error);
        panelDibujo.repaint();
        return;
    }
    paso_actual = -1;
    botones(true, true, true, true);
    panelDibujo.repaint();
}

void FormularioInflado::btLimpiar_Click()
{
    LimpiarPanel();
}

void FormularioInflado::LimpiarPanel()
{
    puntos.Clear();
    triangulos.clear();
    direcciones.Clear();
    lista_infladores.clear();
    flag = true;
    panelDibujo.repaint();
}

void FormularioInflado::btPlay_Click()
{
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
    if (puntos.Count() == 0)
        return;
    puntos.DrawPoints(g);
    for (const auto& inflador : lista_infladores)
        inflador->PintaPaso(std::min(paso_actual, inflador->numPasos - 1), g, color_CH_dr, color_CH);
}

void FormularioInflado::colorDelÁreaDeDibujoToolStripMenuItem_Click()
{
    if (const auto elegido = ui::dialogos().ElegirColor(this, panelDibujo.ColorFondo())) {
        panelDibujo.SetColorFondo(*elegido);
        panelDibujo.repaint();
    }
}

void FormularioInflado::guardarDistribuciónToolStripMenuItem_Click()
{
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
