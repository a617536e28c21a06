/*
 * The staircase window works in two modes, chosen by cbModoTriangulacion. In normal mode, clicks
 * go into lop, and "Calcular cierre" or "Generar cierre" run CalcularCierres into three results
 * that keep repeated points; Anterior and Siguiente step these results together. In triangulation
 * mode, clicks go into lop_triangulacion only while modo_delaunay is on, and the same button runs
 * CalcularTriangulacion into per-triangle vectors. Switching mode saves the three hull-kind ticks
 * of the mode being left and restores those of the mode being entered. Both modes paint through
 * DibujarContenido, and saving an image sets guardar_captura so that the next paint captures the
 * panel.
 */
#include "ui/windows/VentanaPrincipal.h"

#include <QAction>
#include <QMenu>

#include "geometry/GeneradorPuntos.h"
#include "ui/drawing/ListOfPointsDrawing.h"
#include "ui/platform/CursorOcupado.h"
#include "ui/platform/Dialogos.h"
#include "ui/platform/Manual.h"
#include "ui/platform/Menus.h"
#include "ui/platform/QPainterGraphics.h"
#include "ui/runs/Cierres.h"
#include "ui/windows/Mensajes.h"

namespace TrelkPrototipo {

namespace {

// The window's start size; the menu bar spans its full width.
constexpr int kAncho = 793;
constexpr int kAlto = 542;

// The eleven points the window starts with in normal mode, given as x, y pairs in the coordinates
// Add receives; each gets size 3.
constexpr float kMuestra[][2] = {{100, 180}, {110, 150}, {130, 220}, {140, 240},
                                 {160, 210}, {170, 130}, {180, 100}, {190, 200},
                                 {210, 140}, {250, 190}, {260, 170}};

}  // namespace

VentanaPrincipal::VentanaPrincipal(QWidget* owner)
    : ui::VentanaModal(
          owner,
          QStringLiteral("Cierre convexo y triangulaciones con direcciones restringidas - Método de las escaleras"),
          QSize(kAncho, kAlto))
{
    construirMenus();
    colocarControles();
    conectar();

    // The three normal-mode results take repeated points. This is set before any run fills them.
    resultado_ortogonal.setRepetidos(true);
    resultado_seleccion.setRepetidos(true);
    resultado_todas.setRepetidos(true);

    // The list is owned through a pointer, so the point generator can replace it whole.
    lop = std::make_unique<ListOfPoints>();
    for (const auto& p : kMuestra)
        lop->Add(p[0], p[1], 3.0f);
}

VentanaPrincipal::~VentanaPrincipal() = default;

void VentanaPrincipal::construirMenus()
{
    using ui::AgregarItem;
    using V = VentanaPrincipal;
    menuStrip1.setNativeMenuBar(false);

    // The & marks each menu's keyboard mnemonic.
    QMenu* archivo = menuStrip1.addMenu(QStringLiteral("&Archivo"));
    AgregarItem(*archivo, QStringLiteral("Guardar como imagen"), this, &V::guardarComoImágenToolStripMenuItem_Click);
    archivo->addSeparator();
    QMenu* preferencias = archivo->addMenu(QStringLiteral("Preferencias"));
    AgregarItem(*preferencias, QStringLiteral("Color del área de dibujo"), this,
                &V::colorDelÁreaDeDibujoToolStripMenuItem_Click);
    AgregarItem(*preferencias, QStringLiteral("Color de la envolvente convexa"), this,
                &V::colorDeLaEnvolventeConvexaToolStripMenuItem_Click);
    AgregarItem(*preferencias, QStringLiteral("Color de la envolvente con direcciones ortogonales"), this,
                &V::colorDeLaEnvolventeConDireccionesOrtogonalesToolStripMenuItem_Click);
    AgregarItem(*preferencias, QStringLiteral("Color de la envolvente con direcciones personalizadas"), this,
                &V::colorDeLaEnvolventeConDireccionesPersonalizadasToolStripMenuItem_Click);
    archivo->addSeparator();
    AgregarItem(*archivo, QStringLiteral("Salir"), this, &V::salirToolStripMenuItem_Click);

    QMenu* puntos = menuStrip1.addMenu(QStringLiteral("&Puntos"));
    // These items are kept so that mode changes can enable or disable them.
    guardarDistribuciónToolStripMenuItem = AgregarItem(*puntos, QStringLiteral("Guardar distribución"), this,
                                                        &V::guardarDistribuciónToolStripMenuItem_Click);
    cargarDistribuciónToolStripMenuItem = AgregarItem(*puntos, QStringLiteral("Cargar distribución"), this,
                                                       &V::cargarDistribuciónToolStripMenuItem_Click);
    generarToolStripMenuItem = puntos->addMenu(QStringLiteral("Generar..."));
    generarToolStripMenuItem->addAction(QStringLiteral("Uniforme en cuadrado"));
    generarToolStripMenuItem->addAction(QStringLiteral("Uniforme en disco"));
    AgregarItem(*generarToolStripMenuItem, QStringLiteral("Normal"), this, &V::normalToolStripMenuItem_Click);
    generarToolStripMenuItem->addAction(QStringLiteral("Constelación"));
    generarToolStripMenuItem->addAction(QStringLiteral("Linea"));
    // Hiding the submenu's action takes it out of the Puntos menu, so none of its five items can
    // be reached.
    generarToolStripMenuItem->menuAction()->setVisible(false);
    AgregarItem(*puntos, QStringLiteral("Limpiar pantalla"), this, &V::button2_Click);

    cierreConvexoToolStripMenuItem = menuStrip1.addMenu(QStringLiteral("&Cierre convexo"));
    // Before each opening, the check marks are set from the window's state, which other commands
    // change without touching the menu.
    connect(cierreConvexoToolStripMenuItem, &QMenu::aboutToShow, this,
            &V::cierreConvexoToolStripMenuItem_DropDownOpened);
    AgregarItem(*cierreConvexoToolStripMenuItem, QStringLiteral("Generar cierre"), this,
                &V::generarCierreToolStripMenuItem_Click);
    modoPasoAPasoToolStripMenuItem = AgregarItem(*cierreConvexoToolStripMenuItem, QStringLiteral("Modo paso a paso"),
                                                 this, &V::modoPasoAPasoToolStripMenuItem_Click);
    modoPasoAPasoToolStripMenuItem->setCheckable(true);
    modoTriangulaciónToolStripMenuItem =
        AgregarItem(*cierreConvexoToolStripMenuItem, QStringLiteral("Modo triangulación"), this,
                    &V::modoTriangulaciónToolStripMenuItem_Click);
    modoTriangulaciónToolStripMenuItem->setCheckable(true);

    triangulaciónToolStripMenuItem = menuStrip1.addMenu(QStringLiteral("&Triangulación"));
    // The same refresh applies to the Delaunay item, which also decides whether saving the
    // triangulation is enabled.
    connect(triangulaciónToolStripMenuItem, &QMenu::aboutToShow, this,
            &V::triangulaciónToolStripMenuItem_DropDownOpened);
    AgregarItem(*triangulaciónToolStripMenuItem, QStringLiteral("Leer de fichero"), this,
                &V::leerDeFicheroToolStripMenuItem_Click);
    generarTriangulaciónDeDelaunayToolStripMenuItem =
        AgregarItem(*triangulaciónToolStripMenuItem, QStringLiteral("Generar triangulación de Delaunay"), this,
                    &V::generarTriangulaciónDeDelaunayToolStripMenuItem_Click);
    generarTriangulaciónDeDelaunayToolStripMenuItem->setCheckable(true);
    guardarDelaunayEnFicheroToolStripMenuItem =
        AgregarItem(*triangulaciónToolStripMenuItem, QStringLiteral("Guardar Delaunay en fichero"), this,
                    &V::guardarDelaunayEnFicheroToolStripMenuItem_Click);

    AgregarItem(menuStrip1, QStringLiteral("A&yuda"), this, &V::ayudaToolStripMenuItem_Click);
}

void VentanaPrincipal::colocarControles()
{
    // The picker and the panel are parented here, before being placed, as in the inflation window.
    azimelControl1.setParent(this);
    panelDibujo.setParent(this);
    Colocar(menuStrip1, {0, 0, kAncho, 24}, Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge);
    Colocar(azimelControl1, {13, 55, 306, 419});
    Colocar(groupBox1, {338, 55, 161, 87});
    // The group box itself takes no focus; the tab stops go to its three boxes.
    groupBox1.setFocusPolicy(Qt::NoFocus);
    cbOrtogonal.setGeometry(7, 20, 72, 17);
    cbDireccionesControl.setGeometry(7, 43, 153, 17);
    cbTodas.setGeometry(7, 66, 129, 17);
    Colocar(btLimpiar, {587, 55, 75, 37});
    Colocar(btCierre, {691, 55, 75, 37});
    Colocar(cbModoTriangulacion, {650, 121, 116, 17});
    Colocar(panelDibujo, {338, 156, 443, 318}, Qt::TopEdge | Qt::BottomEdge | Qt::LeftEdge | Qt::RightEdge);
    panelDibujo.SetColorFondo(QColor(192, 255, 192));
    Colocar(btAnteriorPaso, {338, 495, 75, 35}, Qt::BottomEdge | Qt::RightEdge);
    Colocar(btSiguientePaso, {706, 495, 75, 35}, Qt::BottomEdge | Qt::RightEdge);
    for (QPushButton* b : {&btLimpiar, &btCierre, &btAnteriorPaso, &btSiguientePaso})
        b->setAutoDefault(false);

    // Keyboard order by the controls' tab indices; the three hull-kind boxes
    // come where their group box does, after "Calcular cierre", and the
    // picker's own controls, in their own order, where the picker does. The
    // panel takes no focus, so the window opens on "Limpiar".
    std::vector<QWidget*> orden = {&panelDibujo, &btLimpiar, &azimelControl1};
    // Collects the picker's descendants in their focus-chain order, stopping at the first widget
    // outside the picker, so they stay together in the window's chain.
    for (QWidget* w = azimelControl1.nextInFocusChain(); azimelControl1.isAncestorOf(w);
         w = w->nextInFocusChain())
        orden.push_back(w);
    orden.insert(orden.end(), {&btCierre, &cbOrtogonal, &cbDireccionesControl, &cbTodas, &btSiguientePaso,
                               &btAnteriorPaso, &cbModoTriangulacion});
    for (std::size_t i = 1; i < orden.size(); ++i)
        QWidget::setTabOrder(orden[i - 1], orden[i]);
    FocoInicial(btLimpiar);
}

void VentanaPrincipal::conectar()
{
    using V = VentanaPrincipal;
    panelDibujo.alPintar = [this](Graphics& g) { panelDibujo_Paint(g); };
    panelDibujo.alPulsar = [this](QPoint p) { panelDibujo_MouseDown(p.x(), p.y()); };
    panelDibujo.alRedimensionar = [this] { panelDibujo_Resize(); };
    connect(&btLimpiar, &QPushButton::clicked, this, &V::button2_Click);
    connect(&btCierre, &QPushButton::clicked, this, &V::button6_Click);
    connect(&btAnteriorPaso, &QPushButton::clicked, this, &V::btAnteriorPaso_Click);
    connect(&btSiguientePaso, &QPushButton::clicked, this, &V::btSiguientePaso_Click);
    connect(&cbOrtogonal, &QCheckBox::toggled, this, &V::cbOrtogonal_CheckedChanged);
    connect(&cbDireccionesControl, &QCheckBox::toggled, this, &V::cbDireccionesControl_CheckedChanged);
    connect(&cbTodas, &QCheckBox::toggled, this, &V::cbTodas_CheckedChanged);
    connect(&cbModoTriangulacion, &QCheckBox::toggled, this, &V::checkBox1_CheckedChanged);
}

// ---------------------------------------------------------------------------
// Points, clearing and simple commands

void VentanaPrincipal::panelDibujo_MouseDown(int x, int y)
{
    const _myPoint p = panelDibujo.PuntoDeDibujo(x, y);
    // In triangulation mode, only Delaunay mode takes clicks. With triangles read from a file, a
    // click adds nothing but still repaints.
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
    // flag is handed to PrepararPintura, and update schedules the paint instead of painting at
    // once during the resize.
    flag = true;
    panelDibujo.update();
}

void VentanaPrincipal::button2_Click()
{
    LimpiarPanel();
}

void VentanaPrincipal::LimpiarPanel()
{
    // Only the current mode's points and results are cleared; the other mode's survive for when it
    // is switched back.
    if (modo_triangulacion) {
        lop_triangulacion.Clear();
        // Triangles read from a file are discarded too.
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
    // Unticking runs each box's handler. In normal mode the results it would empty are already
    // empty here, and in triangulation mode it leaves them.
    cbDireccionesControl.setChecked(false);
    cbTodas.setChecked(false);
    cbOrtogonal.setChecked(false);
    flag = true;
    panelDibujo.repaint();
}

void VentanaPrincipal::ElegirColor(Color* destino)
{
    // The dialog always opens on the background colour, also when a hull colour is being chosen;
    // cancelling changes nothing.
    const auto elegido = ui::dialogos().ElegirColor(this, panelDibujo.ColorFondo());
    if (!elegido)
        return;
    // A null destination means the panel background.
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
    // The menu check follows the toggled flag, and DibujarContenido reads paso_a_paso on the
    // repaint.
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
    // Replaces lop with generated points; the three results keep whatever they held.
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
    // Cleared before the run, so any outcome without the question draws whole hulls; only a Sí
    // turns step mode back on.
    paso_a_paso = false;
    const ui::InformeCierre informe = ui::ConCursorOcupado([this] {
        return ui::CalcularCierres(*lop, TiposMarcados(), azimelControl1.lista_angulos,
                                   {resultado_todas, resultado_ortogonal, resultado_seleccion});
    });
    ui::MostrarMensajes(this, informe.mensajes);
    // Without points in any result, the panel is not repainted here.
    if (!informe.preguntarPasoAPaso)
        return;
    // Either answer repaints, with or without step mode.
    if (ui::dialogos().Pregunta(this, QStringLiteral("Pulse Sí para el modo paso a paso"), QStringLiteral("Modo")))
        paso_a_paso = true;
    panelDibujo.repaint();
}

ui::TiposDeCierre VentanaPrincipal::TiposMarcados() const
{
    // The order matches TiposDeCierre: ortogonal, seleccion, todas.
    return {cbOrtogonal.isChecked(), cbDireccionesControl.isChecked(), cbTodas.isChecked()};
}

// A box that has become unticked empties its kind's normal-mode hull (kept
// in triangulation mode) and repaints; ticking it does nothing.
void VentanaPrincipal::VaciarResultadoSiDesmarcado(const QCheckBox& caja, ListOfPoints& resultado)
{
    // Ticking a box repaints nothing; its hull only appears after the next run.
    if (caja.isChecked())
        return;
    // This also runs while CambioDeContexto restores ticks, with modo_triangulacion already
    // switched. The ticks restored on entering triangulation mode therefore leave the normal-mode
    // hulls as they are.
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
    // Each result has its own cursor. All non-empty results step together, and empty ones are
    // skipped.
    for (ListOfPoints* r : {&resultado_ortogonal, &resultado_seleccion, &resultado_todas})
        if (r->Count() > 0)
            r->Next();
    panelDibujo.repaint();
}

void VentanaPrincipal::btAnteriorPaso_Click()
{
    // Previous mirrors Next over the same non-empty results.
    for (ListOfPoints* r : {&resultado_ortogonal, &resultado_seleccion, &resultado_todas})
        if (r->Count() > 0)
            r->Previous();
    panelDibujo.repaint();
}

// ---------------------------------------------------------------------------
// Painting and the panel picture

void VentanaPrincipal::panelDibujo_Paint(Graphics& g)
{
    // The capture is taken after the content is drawn, so it holds this frame.
    panelDibujo.PrepararPintura(g, flag);
    DibujarContenido(g);
    if (guardar_captura)
        TomarCaptura();
}

void VentanaPrincipal::DibujarContenido(Graphics& g)
{
    if (!modo_triangulacion) {
        // Each hull, then the points once: they are opaque and drawn without
        // antialiasing, so the last drawing of them covers every earlier one
        // and the points lie on top of every hull.
        auto dibujar = [this, &g](const ListOfPoints& r, Color c, bool soloEjes) {
            if (r.Count() == 0)
                return;
            // Step mode draws each result with DrawStep, otherwise with DrawSegment; only the
            // orthogonal result passes soloEjes.
            if (paso_a_paso)
                r.DrawStep(g, c);
            else
                r.DrawSegment(g, c, soloEjes);
        };
        dibujar(resultado_ortogonal, color_ortogonal, true);
        dibujar(resultado_seleccion, color_seleccion, false);
        dibujar(resultado_todas, color_todas, false);
        lop->DrawPoints(g);
        return;
    }

    // Every triangle's points, then every hull of a kind, each in one batch.
    std::vector<RectanguloReal> puntos;
    // Delaunay mode draws the clicked points. Otherwise the vertices of every triangle held are
    // drawn, once per triangle that contains them.
    if (modo_delaunay) {
        dibujo::AnadirPuntos(lop_triangulacion, puntos);
    } else {
        // Reserves capacity for three vertices per triangle.
        puntos.reserve(3 * triangulos.size());
        for (const auto& t : triangulos)
            dibujo::AnadirPuntos(*t, puntos);
    }
    // FillEllipses gets a single batch for all points and is skipped when there are none.
    if (!puntos.empty())
        g.FillEllipses(Color::Black(), puntos);
    // The ordinary hulls, which are the triangles themselves, are drawn closed; the restricted
    // ones are drawn as open polylines.
    auto hulls = [&g](const std::vector<ListOfPoints>& resultados, Color c, bool cerradas) {
        std::vector<LineaEntera> lineas;
        if (cerradas)
            dibujo::AnadirCerradas(resultados, lineas);
        else
            dibujo::AnadirPoligonales(resultados, lineas);
        if (!lineas.empty())
            g.DrawLines(c, lineas);
    };
    // They are drawn in the order ordinary, orthogonal, picked directions, so later kinds lie over
    // earlier ones where they overlap.
    hulls(resultado_t_todas, color_todas, true);
    hulls(resultado_t_ortogonal, color_ortogonal, false);
    hulls(resultado_t_seleccion, color_seleccion, false);
}

// The picture is the panel's own drawing rendered into a bitmap of the
// panel's size, not a copy of the screen, so nothing that covers the window
// ends up in it.
void VentanaPrincipal::TomarCaptura()
{
    // Cleared first, because guardarComoImágen reads the flag afterwards to tell whether a paint
    // already took the capture.
    guardar_captura = false;
    // The panel's own rendering, converted to 24-bit RGB without alpha.
    captura = panelDibujo.Imagen().convertToFormat(QImage::Format_RGB888);
}

void VentanaPrincipal::guardarComoImágenToolStripMenuItem_Click()
{
    guardar_captura = true;
    captura = QImage();
    // repaint paints at once when the panel is visible, taking the capture inside the paint.
    panelDibujo.repaint();
    if (guardar_captura)  // the panel was not on screen: render it all the same
        TomarCaptura();

    ui::GuardarImagen(this, captura);
}

// ---------------------------------------------------------------------------
// Triangulation mode

void VentanaPrincipal::button6_Click()
{
    // In normal mode, the button does what "Generar cierre" does.
    if (!modo_triangulacion) {
        GenerarCierre();
        return;
    }
    const ui::InformeTriangulacion informe = ui::ConCursorOcupado([this] {
        return ui::CalcularTriangulacion(
            {modo_delaunay, lop_triangulacion, triangulos,
             {resultado_t_todas, resultado_t_ortogonal, resultado_t_seleccion}, numErroresTriang},
            TiposMarcados(), azimelControl1.lista_angulos);
    });
    // Step mode is turned off only when a triangle was computed; its menu mark catches up when the
    // menu next opens.
    if (informe.hayTriangulos)
        paso_a_paso = false;
    ui::MostrarMensajes(this, informe.mensajes);
    if (informe.calculada)
        panelDibujo.repaint();
}

void VentanaPrincipal::TriangulacionDelaunay()
{
    // Outside Delaunay mode, the triangles came from a file and are kept.
    if (!modo_delaunay)
        return;
    const auto mensajes =
        ui::ConCursorOcupado([this] { return ui::TriangularDelaunay(lop_triangulacion, triangulos); });
    ui::MostrarMensajes(this, mensajes);
}

void VentanaPrincipal::checkBox1_CheckedChanged()
{
    // The mode is set before the ticks are swapped, so the box handlers see the mode being
    // entered.
    modo_triangulacion = cbModoTriangulacion.isChecked();
    CambioDeContexto();
    const bool normal = !modo_triangulacion;
    // The step buttons, the point files and step mode belong to normal mode and are switched off
    // in triangulation mode.
    btAnteriorPaso.setEnabled(normal);
    btSiguientePaso.setEnabled(normal);
    cargarDistribuciónToolStripMenuItem->setEnabled(normal);
    guardarDistribuciónToolStripMenuItem->setEnabled(normal);
    modoPasoAPasoToolStripMenuItem->setEnabled(normal);
    panelDibujo.update();
}

void VentanaPrincipal::CambioDeContexto()
{
    // Example: leaving normal mode with only Ortogonal ticked saves {true, false, false} in
    // contextoCH and ticks the boxes as contextoT holds them.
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
    // Toggling the box fires toggled, so checkBox1_CheckedChanged has already updated
    // modo_triangulacion when the next line reads it.
    cbModoTriangulacion.setChecked(!cbModoTriangulacion.isChecked());
    modoTriangulaciónToolStripMenuItem->setChecked(modo_triangulacion);
    panelDibujo.update();
}

void VentanaPrincipal::triangulaciónToolStripMenuItem_DropDownOpened()
{
    generarTriangulaciónDeDelaunayToolStripMenuItem->setChecked(modo_delaunay);
    // Saving the triangulation is only offered for Delaunay triangles.
    guardarDelaunayEnFicheroToolStripMenuItem->setEnabled(modo_delaunay);
}

void VentanaPrincipal::generarTriangulaciónDeDelaunayToolStripMenuItem_Click()
{
    // Whichever way it is toggled, all triangulation points, triangles and per-triangle results
    // are discarded.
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
    // Clicks stop adding points, since the triangles now come from a file.
    modo_delaunay = false;
    modo_triangulacion = true;
    flag = true;
    // If the box was unticked, this runs the mode-change handler as a click would, swapping the
    // ticks; if it is already ticked, no signal fires.
    cbModoTriangulacion.setChecked(true);
    panelDibujo.update();
}

}  // namespace TrelkPrototipo
