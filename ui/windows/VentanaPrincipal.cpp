#include "ui/windows/VentanaPrincipal.h"

#include <QAction>
#include <QMenu>
#include <QResizeEvent>

#include <exception>

#include "staircase/Delaunay.h"
#include "ui/platform/Dialogos.h"
#include "geometry/GeneradorPuntos.h"
#include "staircase/CalcularEnvolvente.h"
#include "ui/platform/IconoVentana.h"
#include "geometry/ListOfDirections.h"
#include "ui/platform/Manual.h"
#include "ui/platform/QPainterGraphics.h"

namespace TrelkPrototipo {

namespace {

const QString kInformacion = QStringLiteral("Información");
const QString kError = QStringLiteral("Error");

// Client size and the panel's start geometry: the panel keeps its margins to
// the right and bottom edges, the step buttons their distance to both.
constexpr int kAncho = 793;
constexpr int kAlto = 542;
constexpr QRect kPanel{338, 156, 443, 318};
constexpr QPoint kAnterior{338, 495};
constexpr QPoint kSiguiente{706, 495};

constexpr float kMuestra[][2] = {{100, 180}, {110, 150}, {130, 220}, {140, 240},
                                 {160, 210}, {170, 130}, {180, 100}, {190, 200},
                                 {210, 140}, {250, 190}, {260, 170}};

void informar(QWidget* owner, const QString& texto)
{
    ui::dialogos().Mensaje(owner, texto, kInformacion, ui::Icono::Informacion);
}

void copiarPuntos(const ListOfPoints& origen, ListOfPoints& destino)
{
    for (const _myPoint& p : origen)
        destino.Add(p.punto.x(), p.punto.y(), p.r);
}

// The hull driver behind a guard: an exception from the geometry library is a
// failed hull, reported like the driver's own failure status.
std::unique_ptr<ListOfPoints> calcularEnvolvente(const ListOfPoints& puntos,
                                                 const ListOfDirections& direcciones, TCierre modo,
                                                 int* estado)
{
    try {
        return AuxiliarFunctions::CalcularEnvolvente(puntos, direcciones, modo, estado);
    } catch (const std::exception&) {
        *estado = AuxiliarFunctions::SALIDA_ERROR;
        return nullptr;
    }
}

}  // namespace

VentanaPrincipal::VentanaPrincipal(QWidget* owner) : ui::VentanaModal(owner)
{
    setWindowTitle(
        QStringLiteral("Cierre convexo y triangulaciones con direcciones restringidas - Método de las escaleras"));
    setWindowIcon(ui::IconoVentana());
    setSizeGripEnabled(false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(kAncho, kAlto);

    construirMenus();
    colocarControles();
    conectar();

    resultado_ortogonal.setRepetidos(true);
    resultado_seleccion.setRepetidos(true);
    resultado_todas.setRepetidos(true);

    lop = std::make_unique<ListOfPoints>();
    for (const auto& p : kMuestra)
        lop->Add(p[0], p[1], 3.0f);
}

VentanaPrincipal::~VentanaPrincipal() = default;

void VentanaPrincipal::construirMenus()
{
    menuStrip1.setNativeMenuBar(false);
    menuStrip1.setGeometry(0, 0, kAncho, 24);

    QMenu* archivo = menuStrip1.addMenu(QStringLiteral("&Archivo"));
    connect(archivo->addAction(QStringLiteral("Guardar como imagen")), &QAction::triggered, this,
            [this] { guardarComoImágenToolStripMenuItem_Click(); });
    archivo->addSeparator();
    QMenu* preferencias = archivo->addMenu(QStringLiteral("Preferencias"));
    connect(preferencias->addAction(QStringLiteral("Color del área de dibujo")), &QAction::triggered, this,
            [this] { colorDelÁreaDeDibujoToolStripMenuItem_Click(); });
    connect(preferencias->addAction(QStringLiteral("Color de la envolvente convexa")), &QAction::triggered,
            this, [this] { colorDeLaEnvolventeConvexaToolStripMenuItem_Click(); });
    connect(preferencias->addAction(QStringLiteral("Color de la envolvente con direcciones ortogonales")),
            &QAction::triggered, this,
            [this] { colorDeLaEnvolventeConDireccionesOrtogonalesToolStripMenuItem_Click(); });
    connect(preferencias->addAction(QStringLiteral("Color de la envolvente con direcciones personalizadas")),
            &QAction::triggered, this,
            [this] { colorDeLaEnvolventeConDireccionesPersonalizadasToolStripMenuItem_Click(); });
    archivo->addSeparator();
    connect(archivo->addAction(QStringLiteral("Salir")), &QAction::triggered, this,
            [this] { salirToolStripMenuItem_Click(); });

    QMenu* puntos = menuStrip1.addMenu(QStringLiteral("&Puntos"));
    guardarDistribuciónToolStripMenuItem = puntos->addAction(QStringLiteral("Guardar distribución"));
    connect(guardarDistribuciónToolStripMenuItem, &QAction::triggered, this,
            [this] { guardarDistribuciónToolStripMenuItem_Click(); });
    cargarDistribuciónToolStripMenuItem = puntos->addAction(QStringLiteral("Cargar distribución"));
    connect(cargarDistribuciónToolStripMenuItem, &QAction::triggered, this,
            [this] { cargarDistribuciónToolStripMenuItem_Click(); });
    generarToolStripMenuItem = puntos->addMenu(QStringLiteral("Generar..."));
    generarToolStripMenuItem->addAction(QStringLiteral("Uniforme en cuadrado"));
    generarToolStripMenuItem->addAction(QStringLiteral("Uniforme en disco"));
    connect(generarToolStripMenuItem->addAction(QStringLiteral("Normal")), &QAction::triggered, this,
            [this] { normalToolStripMenuItem_Click(); });
    generarToolStripMenuItem->addAction(QStringLiteral("Constelación"));
    generarToolStripMenuItem->addAction(QStringLiteral("Linea"));
    generarToolStripMenuItem->menuAction()->setVisible(false);
    connect(puntos->addAction(QStringLiteral("Limpiar pantalla")), &QAction::triggered, this,
            [this] { button2_Click(); });

    cierreConvexoToolStripMenuItem = menuStrip1.addMenu(QStringLiteral("&Cierre convexo"));
    connect(cierreConvexoToolStripMenuItem, &QMenu::aboutToShow, this,
            [this] { cierreConvexoToolStripMenuItem_DropDownOpened(); });
    connect(cierreConvexoToolStripMenuItem->addAction(QStringLiteral("Generar cierre")), &QAction::triggered,
            this, [this] { generarCierreToolStripMenuItem_Click(); });
    modoPasoAPasoToolStripMenuItem = cierreConvexoToolStripMenuItem->addAction(QStringLiteral("Modo paso a paso"));
    modoPasoAPasoToolStripMenuItem->setCheckable(true);
    connect(modoPasoAPasoToolStripMenuItem, &QAction::triggered, this,
            [this] { modoPasoAPasoToolStripMenuItem_Click(); });
    modoTriangulaciónToolStripMenuItem =
        cierreConvexoToolStripMenuItem->addAction(QStringLiteral("Modo triangulación"));
    modoTriangulaciónToolStripMenuItem->setCheckable(true);
    connect(modoTriangulaciónToolStripMenuItem, &QAction::triggered, this,
            [this] { modoTriangulaciónToolStripMenuItem_Click(); });

    triangulaciónToolStripMenuItem = menuStrip1.addMenu(QStringLiteral("&Triangulación"));
    connect(triangulaciónToolStripMenuItem, &QMenu::aboutToShow, this,
            [this] { triangulaciónToolStripMenuItem_DropDownOpened(); });
    connect(triangulaciónToolStripMenuItem->addAction(QStringLiteral("Leer de fichero")), &QAction::triggered,
            this, [this] { leerDeFicheroToolStripMenuItem_Click(); });
    generarTriangulaciónDeDelaunayToolStripMenuItem =
        triangulaciónToolStripMenuItem->addAction(QStringLiteral("Generar triangulación de Delaunay"));
    generarTriangulaciónDeDelaunayToolStripMenuItem->setCheckable(true);
    connect(generarTriangulaciónDeDelaunayToolStripMenuItem, &QAction::triggered, this,
            [this] { generarTriangulaciónDeDelaunayToolStripMenuItem_Click(); });
    guardarDelaunayEnFicheroToolStripMenuItem =
        triangulaciónToolStripMenuItem->addAction(QStringLiteral("Guardar Delaunay en fichero"));
    connect(guardarDelaunayEnFicheroToolStripMenuItem, &QAction::triggered, this,
            [this] { guardarDelaunayEnFicheroToolStripMenuItem_Click(); });

    QAction* ayuda = menuStrip1.addAction(QStringLiteral("A&yuda"));
    connect(ayuda, &QAction::triggered, this, [this] { ayudaToolStripMenuItem_Click(); });
}

void VentanaPrincipal::colocarControles()
{
    azimelControl1.setParent(this);
    azimelControl1.setGeometry(13, 55, 306, 419);
    groupBox1.setGeometry(338, 55, 161, 87);
    groupBox1.setFocusPolicy(Qt::NoFocus);
    cbOrtogonal.setGeometry(7, 20, 72, 17);
    cbDireccionesControl.setGeometry(7, 43, 153, 17);
    cbTodas.setGeometry(7, 66, 129, 17);
    btLimpiar.setGeometry(587, 55, 75, 37);
    btCierre.setGeometry(691, 55, 75, 37);
    cbModoTriangulacion.setGeometry(650, 121, 116, 17);
    panelDibujo.setParent(this);
    panelDibujo.setGeometry(kPanel);
    panelDibujo.SetColorFondo(QColor(192, 255, 192));
    btAnteriorPaso.setGeometry(QRect(kAnterior, QSize(75, 35)));
    btSiguientePaso.setGeometry(QRect(kSiguiente, QSize(75, 35)));
    for (QPushButton* b : {&btLimpiar, &btCierre, &btAnteriorPaso, &btSiguientePaso})
        b->setAutoDefault(false);

    // Keyboard order by the controls' tab indices; the three hull-kind boxes
    // come where their group box does, after "Calcular cierre", and the
    // picker's own controls, in their own order, where the picker does.
    std::vector<QWidget*> orden = {&panelDibujo, &btLimpiar, &azimelControl1};
    for (QWidget* w = azimelControl1.nextInFocusChain(); azimelControl1.isAncestorOf(w);
         w = w->nextInFocusChain())
        orden.push_back(w);
    orden.insert(orden.end(), {&btCierre, &cbOrtogonal, &cbDireccionesControl, &cbTodas, &btSiguientePaso,
                               &btAnteriorPaso, &cbModoTriangulacion});
    for (std::size_t i = 1; i < orden.size(); ++i)
        QWidget::setTabOrder(orden[i - 1], orden[i]);
}

void VentanaPrincipal::conectar()
{
    panelDibujo.alPintar = [this](Graphics& g) { panelDibujo_Paint(g); };
    panelDibujo.alPulsar = [this](QPoint p) { panelDibujo_MouseDown(p.x(), p.y()); };
    panelDibujo.alRedimensionar = [this] { panelDibujo_Resize(); };
    connect(&btLimpiar, &QPushButton::clicked, this, [this] { button2_Click(); });
    connect(&btCierre, &QPushButton::clicked, this, [this] { button6_Click(); });
    connect(&btAnteriorPaso, &QPushButton::clicked, this, [this] { btAnteriorPaso_Click(); });
    connect(&btSiguientePaso, &QPushButton::clicked, this, [this] { btSiguientePaso_Click(); });
    connect(&cbOrtogonal, &QCheckBox::toggled, this, [this] { cbOrtogonal_CheckedChanged(); });
    connect(&cbDireccionesControl, &QCheckBox::toggled, this,
            [this] { cbDireccionesControl_CheckedChanged(); });
    connect(&cbTodas, &QCheckBox::toggled, this, [this] { cbTodas_CheckedChanged(); });
    connect(&cbModoTriangulacion, &QCheckBox::toggled, this, [this] { checkBox1_CheckedChanged(); });
}

void VentanaPrincipal::resizeEvent(QResizeEvent* e)
{
    ui::VentanaModal::resizeEvent(e);
    const int w = width();
    const int h = height();
    menuStrip1.setGeometry(0, 0, w, 24);
    panelDibujo.setGeometry(kPanel.x(), kPanel.y(), std::max(0, w - kPanel.x() - (kAncho - kPanel.right() - 1)),
                            std::max(0, h - kPanel.y() - (kAlto - kPanel.bottom() - 1)));
    btAnteriorPaso.move(w - (kAncho - kAnterior.x()), h - (kAlto - kAnterior.y()));
    btSiguientePaso.move(w - (kAncho - kSiguiente.x()), h - (kAlto - kSiguiente.y()));
}

// ---------------------------------------------------------------------------
// Points, clearing and simple commands

void VentanaPrincipal::panelDibujo_MouseDown(int x, int y)
{
    const _myPoint p = panelDibujo.PuntoDeDibujo(x, y);
    if (modo_triangulacion) {
        if (modo_delaunay)
            lop_triangulacion.Add(p.punto.x(), p.punto.y(), 3.0f);
    } else {
        lop->Add(p.punto.x(), p.punto.y(), 3.0f);
    }
    panelDibujo.repaint();
}

void VentanaPrincipal::panelDibujo_Resize()
{
    flag = true;
    panelDibujo.update();
}

void VentanaPrincipal::button2_Click()
{
    LimpiarPanel();
}

void VentanaPrincipal::LimpiarPanel()
{
    if (modo_triangulacion) {
        lop_triangulacion.Clear();
        triangulos.clear();
        resultado_t_ortogonal.clear();
        resultado_t_seleccion.clear();
        resultado_t_todas.clear();
    } else {
        lop->Clear();
        resultado_ortogonal.Clear();
        resultado_seleccion.Clear();
        resultado_todas.Clear();
    }
    cbDireccionesControl.setChecked(false);
    cbTodas.setChecked(false);
    cbOrtogonal.setChecked(false);
    flag = true;
    panelDibujo.repaint();
}

void VentanaPrincipal::ElegirColor(Color* destino)
{
    const auto elegido = ui::dialogos().ElegirColor(this, panelDibujo.ColorFondo());
    if (!elegido)
        return;
    if (destino)
        *destino = ui::DeQColor(*elegido);
    else
        panelDibujo.SetColorFondo(*elegido);
    panelDibujo.repaint();
}

void VentanaPrincipal::colorDelÁreaDeDibujoToolStripMenuItem_Click()
{
    ElegirColor(nullptr);
}

void VentanaPrincipal::colorDeLaEnvolventeConvexaToolStripMenuItem_Click()
{
    ElegirColor(&color_todas);
}

void VentanaPrincipal::colorDeLaEnvolventeConDireccionesOrtogonalesToolStripMenuItem_Click()
{
    ElegirColor(&color_ortogonal);
}

void VentanaPrincipal::colorDeLaEnvolventeConDireccionesPersonalizadasToolStripMenuItem_Click()
{
    ElegirColor(&color_seleccion);
}

void VentanaPrincipal::modoPasoAPasoToolStripMenuItem_Click()
{
    paso_a_paso = !paso_a_paso;
    modoPasoAPasoToolStripMenuItem->setChecked(paso_a_paso);
    panelDibujo.repaint();
}

void VentanaPrincipal::cierreConvexoToolStripMenuItem_DropDownOpened()
{
    modoPasoAPasoToolStripMenuItem->setChecked(paso_a_paso);
    modoTriangulaciónToolStripMenuItem->setChecked(modo_triangulacion);
}

void VentanaPrincipal::generarCierreToolStripMenuItem_Click()
{
    GenerarCierre();
}

void VentanaPrincipal::salirToolStripMenuItem_Click()
{
    close();
}

void VentanaPrincipal::normalToolStripMenuItem_Click()
{
    lop = GeneradorPuntos::GenerarPuntos(3);
    panelDibujo.repaint();
}

void VentanaPrincipal::ayudaToolStripMenuItem_Click()
{
    ui::AbrirManualUsuario(this);
}

// ---------------------------------------------------------------------------
// Normal-mode hulls

void VentanaPrincipal::GenerarCierre()
{
    paso_a_paso = false;
    if (lop->Count() == 0) {
        informar(this, QStringLiteral("No hay ningún punto en el panel"));
        return;
    }

    ListOfDirections direcciones;
    resultado_todas.ResetAnimation();
    resultado_ortogonal.ResetAnimation();
    resultado_seleccion.ResetAnimation();

    if (!cbTodas.isChecked() && !cbOrtogonal.isChecked() && !cbDireccionesControl.isChecked()) {
        informar(this, QStringLiteral("No hay ningún tipo de envolvente seleccionada"));
        return;
    }
    if (lop->Count() < 3) {
        informar(this, QStringLiteral("Debe introducir al menos 3 puntos"));
        return;
    }

    // Runs one hull kind into `destino`; false when the hull failed, after
    // which the computation stops at once.
    auto calcular = [this, &direcciones](TCierre modo, ListOfPoints& destino, const QString& avisoCruce) {
        int estado = AuxiliarFunctions::SALIDA_CORRECTA;
        auxiliar = calcularEnvolvente(*lop, direcciones, modo, &estado);
        destino.Clear();
        if (estado == AuxiliarFunctions::SALIDA_ERROR || !auxiliar) {
            auxiliar.reset();
            ui::dialogos().Mensaje(this, QStringLiteral("Error al realizar la envolvente"), kError,
                                   ui::Icono::Informacion);
            return false;
        }
        copiarPuntos(*auxiliar, destino);
        if (modo != CIERRE_TODAS) {
            destino.interseccionRealizada = auxiliar->interseccionRealizada;
            if (!destino.interseccionRealizada)
                informar(this, avisoCruce);
        }
        auxiliar.reset();
        return true;
    };

    if (cbTodas.isChecked() && !calcular(CIERRE_TODAS, resultado_todas, {}))
        return;

    if (cbOrtogonal.isChecked()) {
        direcciones.Add(0.0f);
        direcciones.Add(90.0f);
        if (!calcular(CIERRE_ORTOGONAL, resultado_ortogonal,
                      QStringLiteral("Para este conjunto no ha sido posible realizar la intersección")))
            return;
        direcciones.Clear();
    }

    if (cbDireccionesControl.isChecked()) {
        const auto& angulos = azimelControl1.lista_angulos;
        const int n = static_cast<int>(angulos.size());
        if (n <= 0) {
            informar(this, QStringLiteral("No hay ninguna dirección seleccionada"));
        } else if (n == 1) {
            informar(this, QStringLiteral(
                               "Para una única dirección la solución es el mismo conjunto de puntos con "
                               "direcciones ortogonales"));
        } else {
            for (int a : angulos)
                direcciones.Add(static_cast<float>(a));
            if (!calcular(CIERRE_SELECCION, resultado_seleccion,
                          QStringLiteral("Para este conjunto no ha sido posible realizar la intersección "
                                         "con direcciones seleccionadas")))
                return;
        }
    }

    if (resultado_todas.Count() == 0 && resultado_ortogonal.Count() == 0 && resultado_seleccion.Count() == 0)
        return;
    if (ui::dialogos().Pregunta(this, QStringLiteral("Pulse Sí para el modo paso a paso"), QStringLiteral("Modo")))
        paso_a_paso = true;
    panelDibujo.repaint();
}

// A box that has become unticked empties its kind's normal-mode hull (kept
// in triangulation mode) and repaints; ticking it does nothing.
void VentanaPrincipal::VaciarResultadoSiDesmarcado(const QCheckBox& caja, ListOfPoints& resultado)
{
    if (caja.isChecked())
        return;
    if (!modo_triangulacion)
        resultado.Clear();
    panelDibujo.repaint();
}

void VentanaPrincipal::cbOrtogonal_CheckedChanged()
{
    VaciarResultadoSiDesmarcado(cbOrtogonal, resultado_ortogonal);
}

void VentanaPrincipal::cbDireccionesControl_CheckedChanged()
{
    VaciarResultadoSiDesmarcado(cbDireccionesControl, resultado_seleccion);
}

void VentanaPrincipal::cbTodas_CheckedChanged()
{
    VaciarResultadoSiDesmarcado(cbTodas, resultado_todas);
}

void VentanaPrincipal::btSiguientePaso_Click()
{
    for (ListOfPoints* r : {&resultado_ortogonal, &resultado_seleccion, &resultado_todas})
        if (r->Count() > 0)
            r->Next();
    panelDibujo.repaint();
}

void VentanaPrincipal::btAnteriorPaso_Click()
{
    for (ListOfPoints* r : {&resultado_ortogonal, &resultado_seleccion, &resultado_todas})
        if (r->Count() > 0)
            r->Previous();
    panelDibujo.repaint();
}

// ---------------------------------------------------------------------------
// Painting and the panel picture

void VentanaPrincipal::panelDibujo_Paint(Graphics& g)
{
    panelDibujo.PrepararPintura(g, flag);
    DibujarContenido(g);
    if (guardar_captura)
        TomarCaptura();
}

void VentanaPrincipal::DibujarContenido(Graphics& g)
{
    if (!modo_triangulacion) {
        auto dibujar = [this, &g](const ListOfPoints& r, Color c, bool soloEjes) {
            if (r.Count() > 0) {
                if (paso_a_paso)
                    r.DrawStep(g, c);
                else if (soloEjes)
                    r.DrawSegment(g, c, true);
                else
                    r.DrawSegment(g, c);
            }
            lop->DrawPoints(g);
        };
        dibujar(resultado_ortogonal, color_ortogonal, true);
        dibujar(resultado_seleccion, color_seleccion, false);
        dibujar(resultado_todas, color_todas, false);
        return;
    }

    if (modo_delaunay) {
        if (lop_triangulacion.Count() > 0)
            lop_triangulacion.DrawPoints(g);
    } else {
        for (const auto& t : triangulos)
            t->DrawPoints(g);
    }
    for (const ListOfPoints& r : resultado_t_todas)
        r.DrawClosedSegment(g, color_todas);
    for (const ListOfPoints& r : resultado_t_ortogonal)
        r.DrawSegment(g, color_ortogonal);
    for (const ListOfPoints& r : resultado_t_seleccion)
        r.DrawSegment(g, color_seleccion);
}

// The picture is the panel's own drawing rendered into a bitmap of the
// panel's size, not a copy of the screen, so nothing that covers the window
// ends up in it.
void VentanaPrincipal::TomarCaptura()
{
    guardar_captura = false;
    captura = panelDibujo.Imagen().convertToFormat(QImage::Format_RGB888);
}

void VentanaPrincipal::guardarComoImágenToolStripMenuItem_Click()
{
    guardar_captura = true;
    captura = QImage();
    panelDibujo.repaint();
    if (guardar_captura)  // the panel was not on screen: render it all the same
        TomarCaptura();

    ui::GuardarImagen(this, captura);
}

// ---------------------------------------------------------------------------
// Triangulation mode

void VentanaPrincipal::button6_Click()
{
    if (!modo_triangulacion) {
        GenerarCierre();
        return;
    }

    if ((!modo_delaunay && triangulos.empty()) || (modo_delaunay && lop_triangulacion.Count() == 0)) {
        informar(this, QStringLiteral("No hay ningún punto en el panel"));
        return;
    }
    if (!cbTodas.isChecked() && !cbOrtogonal.isChecked() && !cbDireccionesControl.isChecked()) {
        informar(this, QStringLiteral("No hay ningún tipo de envolvente seleccionada"));
        return;
    }
    if (cbDireccionesControl.isChecked()) {
        const std::size_t n = azimelControl1.lista_angulos.size();
        if (n == 0) {
            informar(this, QStringLiteral("No hay ninguna dirección seleccionada"));
            return;
        }
        if (n == 1) {
            informar(this, QStringLiteral("Para una única dirección la solución es el mismo conjunto de puntos"));
            return;
        }
    }

    if (modo_delaunay)
        TriangulacionDelaunay();
    resultado_t_ortogonal.clear();
    resultado_t_seleccion.clear();
    resultado_t_todas.clear();
    numErroresTriang = 0;
    for (const auto& t : triangulos)
        GenerarCierre(t.get());
    if (numErroresTriang > 0)
        ui::dialogos().Mensaje(this,
                               QStringLiteral("Error al realizar la envolvente en alguno de los triangulos\n"
                                              "(Existen triángulos con puntos alineados)"),
                               kError, ui::Icono::Informacion);
    panelDibujo.repaint();
}

void VentanaPrincipal::GenerarCierre(ListOfPoints* lop_t)
{
    paso_a_paso = false;
    if (!lop_t || lop_t->Count() == 0)
        return;

    ListOfDirections direcciones;
    ListOfPoints ortogonal;
    ortogonal.setRepetidos(true);
    ListOfPoints seleccion;
    seleccion.setRepetidos(true);

    if (!cbTodas.isChecked() && !cbOrtogonal.isChecked() && !cbDireccionesControl.isChecked())
        return;

    if (cbTodas.isChecked())
        resultado_t_todas.push_back(*lop_t);

    // One restricted hull of the triangle; false when it failed (the triangle
    // then counts once and gets no later hull).
    auto calcular = [this, lop_t, &direcciones](TCierre modo, ListOfPoints& destino) {
        int estado = AuxiliarFunctions::SALIDA_CORRECTA;
        auxiliar = calcularEnvolvente(*lop_t, direcciones, modo, &estado);
        if (estado == AuxiliarFunctions::SALIDA_ERROR) {
            auxiliar.reset();
            ++numErroresTriang;
            return false;
        }
        copiarPuntos(*auxiliar, destino);
        auxiliar.reset();
        return true;
    };

    if (cbOrtogonal.isChecked()) {
        direcciones.Add(0.0f);
        direcciones.Add(90.0f);
        if (!calcular(CIERRE_ORTOGONAL, ortogonal))
            return;
        direcciones.Clear();
        resultado_t_ortogonal.push_back(std::move(ortogonal));
    }

    if (cbDireccionesControl.isChecked() && azimelControl1.lista_angulos.size() >= 2) {
        for (int a : azimelControl1.lista_angulos)
            direcciones.Add(static_cast<float>(a));
        if (!calcular(CIERRE_SELECCION, seleccion))
            return;
        resultado_t_seleccion.push_back(std::move(seleccion));
    }
}

void VentanaPrincipal::TriangulacionDelaunay()
{
    if (!modo_delaunay)
        return;
    if (lop_triangulacion.Count() < 3)
        ui::dialogos().Mensaje(this, QStringLiteral("Una triangulación debe constar al menos de 3 puntos"),
                               kInformacion, ui::Icono::Advertencia);
    triangulos.clear();
    try {
        AuxiliarFunctions::Delaunay(lop_triangulacion, &triangulos);
    } catch (const std::exception&) {
        triangulos.clear();
        ui::dialogos().Mensaje(this, QStringLiteral("Error al realizar la triangulación"), kError,
                               ui::Icono::Error);
    }
}

void VentanaPrincipal::checkBox1_CheckedChanged()
{
    modo_triangulacion = cbModoTriangulacion.isChecked();
    CambioDeContexto();
    const bool normal = !modo_triangulacion;
    btAnteriorPaso.setEnabled(normal);
    btSiguientePaso.setEnabled(normal);
    cargarDistribuciónToolStripMenuItem->setEnabled(normal);
    guardarDistribuciónToolStripMenuItem->setEnabled(normal);
    modoPasoAPasoToolStripMenuItem->setEnabled(normal);
    panelDibujo.update();
}

void VentanaPrincipal::CambioDeContexto()
{
    std::array<bool, 3>& guardar = modo_triangulacion ? contextoCH : contextoT;
    const std::array<bool, 3>& restaurar = modo_triangulacion ? contextoT : contextoCH;
    guardar = {cbOrtogonal.isChecked(), cbDireccionesControl.isChecked(), cbTodas.isChecked()};
    // Copy first: the boxes' handlers run as each one changes.
    const std::array<bool, 3> ticks = restaurar;
    cbOrtogonal.setChecked(ticks[0]);
    cbDireccionesControl.setChecked(ticks[1]);
    cbTodas.setChecked(ticks[2]);
}

void VentanaPrincipal::modoTriangulaciónToolStripMenuItem_Click()
{
    cbModoTriangulacion.setChecked(!cbModoTriangulacion.isChecked());
    modoTriangulaciónToolStripMenuItem->setChecked(modo_triangulacion);
    panelDibujo.update();
}

void VentanaPrincipal::triangulaciónToolStripMenuItem_DropDownOpened()
{
    generarTriangulaciónDeDelaunayToolStripMenuItem->setChecked(modo_delaunay);
    guardarDelaunayEnFicheroToolStripMenuItem->setEnabled(modo_delaunay);
}

void VentanaPrincipal::generarTriangulaciónDeDelaunayToolStripMenuItem_Click()
{
    modo_delaunay = !modo_delaunay;
    generarTriangulaciónDeDelaunayToolStripMenuItem->setChecked(modo_delaunay);
    lop_triangulacion.Clear();
    triangulos.clear();
    resultado_t_ortogonal.clear();
    resultado_t_seleccion.clear();
    resultado_t_todas.clear();
    panelDibujo.repaint();
}

// ---------------------------------------------------------------------------
// Files

void VentanaPrincipal::guardarDistribuciónToolStripMenuItem_Click()
{
    ui::GuardarDistribucion(*this);
}

void VentanaPrincipal::cargarDistribuciónToolStripMenuItem_Click()
{
    ui::CargarDistribucion(*this);
}

void VentanaPrincipal::leerDeFicheroToolStripMenuItem_Click()
{
    ui::LeerTriangulacion(*this);
}

void VentanaPrincipal::guardarDelaunayEnFicheroToolStripMenuItem_Click()
{
    ui::GuardarDelaunay(*this);
}

void VentanaPrincipal::MostrarTriangulosDeFichero()
{
    modo_delaunay = false;
    modo_triangulacion = true;
    flag = true;
    cbModoTriangulacion.setChecked(true);
    panelDibujo.update();
}

}  // namespace TrelkPrototipo
