// The batched painting lands on the very same pixels as painting every dot
// as a path of its own and every line with a pen of its own, on real images:
// over random dots and lines of every kind, through a cache kept across
// paints, and in the frames and painter states the cache leaves alone.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "geometry/ListOfPoints.h"
#include "tests/referencia/PinturaReferencia.h"
#include "tests/support/PixelesIguales.h"
#include "ui/platform/CacheDePintura.h"
#include "ui/platform/PanelDibujo.h"
#include "ui/platform/QPainterGraphics.h"

using ui::test::PixelesIguales;

namespace {

const QColor kFondo(192, 255, 192);
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

using Pintura = std::function<void(Graphics&)>;
using Preparar = std::function<void(QPainter&)>;

QImage lienzo(QSize tamano, QImage::Format formato)
{
    QImage imagen(tamano, formato);
    imagen.fill(kFondo);
    return imagen;
}

// `pintura` on an image of the background colour, painted as it was first
// painted: every call on its own. `preparar` runs once the Graphics is made.
QImage porPunto(QSize tamano, const Pintura& pintura, QImage::Format formato = QImage::Format_RGB32,
                const Preparar& preparar = {})
{
    QImage imagen = lienzo(tamano, formato);
    QPainter painter(&imagen);
    referencia::GraphicsPorPunto g(painter);
    if (preparar)
        preparar(painter);
    pintura(g);
    return imagen;
}

// The same through the program's painter, with `cache` kept by the caller
// (or one of the painter's own).
QImage porLotes(QSize tamano, const Pintura& pintura, ui::CacheDePintura* cache = nullptr,
                QImage::Format formato = QImage::Format_RGB32, const Preparar& preparar = {})
{
    QImage imagen = lienzo(tamano, formato);
    QPainter painter(&imagen);
    ui::QPainterGraphics g(painter, cache);
    if (preparar)
        preparar(painter);
    pintura(g);
    return imagen;
}

// ---------------------------------------------------------------------------
// Random dots

// How the dots of a case are spread: positions in a box, whole or not, and
// sizes drawn from a list.
struct Reparto {
    float x0, x1, y0, y1;
    enum class Posicion { Entera, Real, Fraccion128 } posicion;
    std::vector<float> tamanos;
};

std::vector<RectanguloReal> puntos(const Reparto& r, int n, unsigned semilla)
{
    std::mt19937 rng(semilla);
    std::uniform_real_distribution<float> ux(r.x0, r.x1), uy(r.y0, r.y1);
    std::uniform_int_distribution<int> fraccion(0, 127);
    std::uniform_int_distribution<std::size_t> tamano(0, r.tamanos.size() - 1);
    std::vector<RectanguloReal> v;
    for (int i = 0; i < n; ++i) {
        float x = ux(rng), y = uy(rng);
        if (r.posicion != Reparto::Posicion::Real) {
            x = std::floor(x);
            y = std::floor(y);
        }
        if (r.posicion == Reparto::Posicion::Fraccion128) {
            x += float(fraccion(rng)) / 128.0f;
            y += float(fraccion(rng)) / 128.0f;
        }
        const float t = r.tamanos[tamano(rng)];
        v.push_back({x, y, t, t});
    }
    return v;
}

// Red lines under the dots and blue ones over them, so that the dots must
// come out between the two.
Pintura dotsBetweenLines(int alto, std::vector<RectanguloReal> dots)
{
    return [alto, dots = std::move(dots)](Graphics& g) {
        g.SetTransform(Matrix::MarcoDibujo(float(alto)));
        for (int i = 0; i < 40; ++i)
            g.DrawLine(Color::Red(), i * 13 % 97, 0, i * 29 % 500, alto);
        g.FillEllipses(Color::Black(), dots);
        for (int i = 0; i < 20; ++i)
            g.DrawLine(Color::Blue(), 0.5f + float(i * 31 % 400), 2.25f, float(i * 7), float(alto) - 1.5f);
    };
}

struct CasoPuntos {
    std::string nombre;
    QSize panel;
    Reparto reparto;
    int n;
};

std::vector<float> kComunes = {3.0f, 4.0f};
std::vector<float> kVarios = {3.0f, 4.0f, 2.5f, 3.7f, 0.75f, 1.0f, 5.5f, 16.0f, 0.1f};

const CasoPuntos kCasosPuntos[] = {
    // Clicked points: whole pixels, all over the panel and past every edge.
    {"WholePixelsPastEveryEdge", {443, 318}, {-6, 449, -6, 324, Reparto::Posicion::Entera, kComunes}, 5000},
    {"FractionalPositionsAndSizes", {443, 318}, {-8, 451, -8, 326, Reparto::Posicion::Real, kVarios}, 5000},
    // Corners on exact ties of the rasteriser's 1/64 pixel grid.
    {"HalfSixtyFourths", {443, 318}, {-4, 447, -4, 322, Reparto::Posicion::Fraccion128, {3.0f, 4.0f, 3.5f}}, 5000},
    // Around the top-left corner: negative device coordinates.
    {"AroundTheTopLeftCorner", {120, 90}, {-20, 20, 70, 110, Reparto::Posicion::Real, kVarios}, 3000},
    {"WholePixelsAroundTheTopLeftCorner", {120, 90}, {-8, 8, 80, 98, Reparto::Posicion::Entera, kComunes}, 500},
    {"OverlappingCluster", {200, 150}, {50, 80, 40, 70, Reparto::Posicion::Real, {3.0f, 4.0f, 6.0f, 2.2f}}, 3000},
    {"ZeroLargeAndOddSizes", {300, 200},
     {-50, 350, -50, 250, Reparto::Posicion::Real, {0.0f, -3.0f, 16.5f, 17.0f, 40.0f, 100.0f, kNaN, kInf, -kInf, 3.0f}},
     400},
    // Far from the origin: large device coordinates, kept exact.
    {"TallPanel", {40, 12000}, {-4, 44, -4, 12004, Reparto::Posicion::Real, kVarios}, 5000},
    {"WidePanel", {12000, 30}, {-4, 12004, -4, 34, Reparto::Posicion::Fraccion128, kVarios}, 5000},
};

class PuntosPorLotes : public ::testing::TestWithParam<CasoPuntos> {};

}  // namespace

TEST_P(PuntosPorLotes, LandOnThePixelsOfEveryDotFilledOnItsOwn)
{
    const CasoPuntos& c = GetParam();
    for (QImage::Format formato : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(formato);
        const Pintura pintura = dotsBetweenLines(c.panel.height(), puntos(c.reparto, c.n, 7));
        EXPECT_TRUE(PixelesIguales(porLotes(c.panel, pintura, nullptr, formato), porPunto(c.panel, pintura, formato)));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PuntosPorLotes, ::testing::ValuesIn(kCasosPuntos),
                         [](const auto& info) { return info.param.nombre; });

TEST(PuntosPorLotes, NonFiniteAndFarAwayPositions)
{
    std::vector<RectanguloReal> dots;
    for (float x : {kNaN, kInf, -kInf, 1e6f, -1e6f, 3e9f, 20.0f})
        for (float y : {kNaN, kInf, -kInf, 1e6f, -1e6f, -3e9f, 30.0f})
            dots.push_back({x, y, 3.0f, 3.0f});
    dots.push_back({20, 30, kNaN, 3.0f});
    dots.push_back({20, 40, 3.0f, kInf});
    const Pintura pintura = dotsBetweenLines(60, dots);
    EXPECT_TRUE(PixelesIguales(porLotes({80, 60}, pintura), porPunto({80, 60}, pintura)));
}

// ---------------------------------------------------------------------------
// Random lines

namespace {

struct Lineas {
    std::vector<LineaEntera> enteras;
    std::vector<LineaReal> reales;
};

// Short and long lines, inside, on and across the edges of a panel, some
// of no length; and ends clamped to the integer range.
Lineas lineas(QSize panel, int n, unsigned semilla)
{
    std::mt19937 rng(semilla);
    const int w = panel.width(), h = panel.height();
    std::uniform_int_distribution<int> ux(-10, w + 10), uy(-10, h + 10), corto(-70, 70), tipo(0, 9);
    std::uniform_real_distribution<float> rx(-10.0f, float(w) + 10.0f), ry(-10.0f, float(h) + 10.0f);
    const int bordesX[] = {0, 1, w - 1, w, w + 1, -1};
    const int bordesY[] = {0, 1, h - 1, h, h + 1, -1};
    Lineas l;
    for (int i = 0; i < n; ++i) {
        const int x1 = ux(rng), y1 = uy(rng);
        switch (tipo(rng)) {
        case 0: l.enteras.push_back({x1, y1, ux(rng), uy(rng)}); break;
        case 1: l.enteras.push_back({x1, y1, x1, y1}); break;
        case 2: l.enteras.push_back({bordesX[i % 6], y1, bordesX[(i / 6) % 6], y1 + corto(rng) / 4}); break;
        case 3: l.enteras.push_back({x1, bordesY[i % 6], x1 + corto(rng) / 4, bordesY[(i / 7) % 6]}); break;
        default: l.enteras.push_back({x1, y1, x1 + corto(rng), y1 + corto(rng)}); break;
        }
        l.reales.push_back({rx(rng), ry(rng), rx(rng), ry(rng)});
    }
    const int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    l.enteras.push_back({kMax, kMin, kMax, kMin});
    l.enteras.push_back({kMin, 5, 5, kMax});
    return l;
}

}  // namespace

TEST(LineasPorLotes, LandOnThePixelsOfEveryLineDrawnWithItsOwnPen)
{
    const QSize panel(300, 200);
    const Lineas l = lineas(panel, 3000, 11);
    const Color translucido{200, 30, 30, 128};
    // Batches of several colours, single calls in between (the painter must
    // set the right pen again after them), and dots in between too.
    const Pintura pintura = [&](Graphics& g) {
        g.SetTransform(Matrix::MarcoDibujo(200));
        const std::span<const LineaEntera> e = l.enteras;
        g.DrawLines(Color::Red(), e.subspan(0, 1000));
        g.DrawLine(Color::Green(), 3, 4, 250, 190);
        g.DrawLines(Color::Red(), e.subspan(1000, 500));
        g.FillEllipses(Color::Black(), puntos({0, 300, 0, 200, Reparto::Posicion::Entera, kComunes}, 300, 3));
        g.DrawLines(Color::Blue(), e.subspan(1500));
        g.DrawLines(translucido, e.subspan(0, 300));
        g.DrawLines(Color::Green(), std::span<const LineaReal>(l.reales).subspan(0, 1500));
        g.DrawLine(Color::Red(), 10.5f, 3.25f, 100.75f, 150.0f);
        g.DrawLines(translucido, std::span<const LineaReal>(l.reales).subspan(1500));
    };
    for (QImage::Format formato : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(formato);
        EXPECT_TRUE(PixelesIguales(porLotes(panel, pintura, nullptr, formato), porPunto(panel, pintura, formato)));
    }
}

// ---------------------------------------------------------------------------
// The cache kept across paints

TEST(CacheDePintura, NeverShowsAStaleLayer)
{
    // Each state is painted through one cache, in this order, and must look
    // exactly as if painted afresh: the cache may only reuse what is equal.
    const std::vector<RectanguloReal> a = puntos({0, 200, 0, 150, Reparto::Posicion::Entera, kComunes}, 2000, 1);
    const std::vector<LineaEntera> lin = lineas({200, 150}, 1500, 2).enteras;
    std::vector<RectanguloReal> crecida = a;
    for (const RectanguloReal& r : puntos({0, 200, 0, 150, Reparto::Posicion::Real, kVarios}, 30, 3))
        crecida.push_back(r);
    std::vector<RectanguloReal> movida = a;
    movida[700].x += 9;
    const std::vector<RectanguloReal> menguada(a.begin(), a.end() - 5);

    struct Estado {
        const char* nombre;
        QSize panel;
        Matrix marco;
        const std::vector<RectanguloReal>* dots;
        Color colorLineas;
        bool lineasPrimero;
        bool lineasDebajo;  // other lines under everything
        bool sinLineas = false;
    };
    const Matrix marco = Matrix::MarcoDibujo(150);
    const Matrix desplazado{1, 0, 0, -1, 3, 147};
    const Estado estados[] = {
        {"first", {200, 150}, marco, &a, Color::Red(), false, false},
        {"again", {200, 150}, marco, &a, Color::Red(), false, false},
        {"other lines under it", {200, 150}, marco, &a, Color::Red(), false, true},
        {"one dot moved", {200, 150}, marco, &movida, Color::Red(), false, false},
        {"grown, but not from what was drawn", {200, 150}, marco, &crecida, Color::Red(), false, false},
        {"fewer again", {200, 150}, marco, &a, Color::Red(), false, false},
        {"grown", {200, 150}, marco, &crecida, Color::Red(), false, false},
        {"shrunk", {200, 150}, marco, &menguada, Color::Red(), false, false},
        {"larger panel", {230, 170}, marco, &menguada, Color::Red(), false, false},
        {"smaller panel", {190, 140}, marco, &menguada, Color::Red(), false, false},
        {"frame moved", {200, 150}, desplazado, &menguada, Color::Red(), false, false},
        {"other colour", {200, 150}, marco, &menguada, Color::Blue(), false, false},
        {"batches swapped", {200, 150}, marco, &menguada, Color::Blue(), true, false},
        {"dots only", {200, 150}, marco, &menguada, Color::Blue(), true, false, true},
        {"lines again", {200, 150}, marco, &menguada, Color::Blue(), true, false},
        {"back to the first", {200, 150}, marco, &a, Color::Red(), false, false},
    };
    ui::CacheDePintura cache;
    for (const Estado& e : estados) {
        SCOPED_TRACE(e.nombre);
        const Pintura pintura = [&](Graphics& g) {
            g.SetTransform(e.marco);
            if (e.lineasDebajo)
                for (int i = 0; i < 30; ++i)
                    g.DrawLine(Color::Green(), 0, i * 5, 199, 149 - i * 5);
            if (e.lineasPrimero && !e.sinLineas)
                g.DrawLines(e.colorLineas, lin);
            g.FillEllipses(Color::Black(), *e.dots);
            if (!e.lineasPrimero && !e.sinLineas)
                g.DrawLines(e.colorLineas, lin);
        };
        EXPECT_TRUE(PixelesIguales(porLotes(e.panel, pintura, &cache), porPunto(e.panel, pintura)));
    }
}

TEST(CacheDePintura, TakesThePanelFrameAndLeavesOtherStatesToThePainter)
{
    const std::vector<RectanguloReal> dots = {{10, 10, 3, 3}, {20.5f, 7.25f, 4, 4}, {30, 30, 40, 40}, {-2, 5, 3, 3}};
    const std::vector<LineaEntera> lin = {{5, 5, 60, 40}, {0, 0, 5, 5}, {10, 10, 150, 10}};
    QImage imagen = lienzo({100, 80}, QImage::Format_RGB32);
    QPainter painter(&imagen);
    painter.setTransform(QTransform(1, 0, 0, -1, 0, 80));
    ui::CacheDePintura cache;
    std::vector<int> aparte = {7};
    // Painting an image in the panel's frame, the layer is the image's twin:
    // nothing is left out, not even a large dot or a line off the edge.
    EXPECT_TRUE(cache.Elipses(painter, 0, qRgb(0, 0, 0), dots, aparte));
    EXPECT_TRUE(aparte.empty());
    EXPECT_TRUE(cache.Lineas(painter, 1, qRgb(255, 0, 0), lin, aparte));
    EXPECT_TRUE(aparte.empty());

    const std::vector<std::function<void(QPainter&)>> otros = {
        [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing, true); },
        [](QPainter& p) { p.setOpacity(0.5); },
        [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Xor); },
        [](QPainter& p) { p.setClipRect(QRect(5, 5, 50, 50)); },
        [](QPainter& p) { p.setTransform(QTransform(1, 0, 0, -1, 0.5, 80)); },
        [](QPainter& p) { p.setTransform(QTransform(1, 0, 0, 1, 0, 0)); },
        [](QPainter& p) { p.setTransform(QTransform(2, 0, 0, -2, 0, 80)); },
    };
    for (std::size_t i = 0; i < otros.size(); ++i) {
        SCOPED_TRACE(i);
        painter.save();
        otros[i](painter);
        EXPECT_FALSE(cache.Elipses(painter, 0, qRgb(0, 0, 0), dots, aparte));
        EXPECT_FALSE(cache.Lineas(painter, 1, qRgb(0, 0, 0), lin, aparte));
        painter.restore();
    }
    EXPECT_FALSE(cache.Elipses(painter, 0, qRgba(0, 0, 0, 128), dots, aparte)) << "a translucent colour";
}

TEST(CacheDePintura, OtherFramesAndStatesStillPaintTheSamePixels)
{
    const std::vector<RectanguloReal> dots = puntos({-5, 160, -5, 125, Reparto::Posicion::Real, kVarios}, 1500, 5);
    const std::vector<LineaEntera> lin = lineas({150, 120}, 800, 6).enteras;
    struct Caso {
        const char* nombre;
        Matrix marco;
        Preparar preparar;
        Color color;
    };
    const Caso casos[] = {
        {"moved by whole pixels", {1, 0, 0, -1, 7, 113}, {}, Color::Black()},
        {"moved by half a pixel", {1, 0, 0, -1, 0.5f, 120}, {}, Color::Black()},
        {"y down", {1, 0, 0, 1, 0, 0}, {}, Color::Black()},
        {"scaled", {2, 0, 0, -2, 0, 120}, {}, Color::Black()},
        {"antialiased", Matrix::MarcoDibujo(120), [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); },
         Color::Black()},
        {"half opaque painter", Matrix::MarcoDibujo(120), [](QPainter& p) { p.setOpacity(0.5); }, Color::Black()},
        {"clipped", Matrix::MarcoDibujo(120), [](QPainter& p) { p.setClipRect(QRect(10, 10, 90, 70)); },
         Color::Black()},
        {"translucent colour", Matrix::MarcoDibujo(120), {}, Color{0, 0, 200, 100}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Pintura pintura = [&](Graphics& g) {
            g.SetTransform(c.marco);
            g.DrawLines(c.color, lin);
            g.FillEllipses(c.color, dots);
        };
        EXPECT_TRUE(PixelesIguales(porLotes({150, 120}, pintura, nullptr, QImage::Format_RGB32, c.preparar),
                                   porPunto({150, 120}, pintura, QImage::Format_RGB32, c.preparar)));
    }
}

// ---------------------------------------------------------------------------
// Through the panel widget

namespace {

// A panel painted as it was first painted, for comparison on screen.
class PanelPorPunto : public QWidget {
public:
    PanelPorPunto(QWidget* padre, Pintura pintura) : QWidget(padre), pintura_(std::move(pintura))
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, kFondo);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        referencia::GraphicsPorPunto g(painter);
        pintura_(g);
    }

private:
    Pintura pintura_;
};

}  // namespace

TEST(CacheDePintura, APanelInsideAWindowPaintsTheSamePixels)
{
    // The panel sits inside its window as in the staircase window, so that
    // the painter's device is the window's and the panel lies away from its
    // origin; its paints go through the panel's own cache. Dots and lines
    // reach past every edge of the panel.
    ListOfPoints puntosPanel;
    for (const RectanguloReal& r : puntos({-5, 448, -5, 323, Reparto::Posicion::Entera, kComunes}, 3000, 9))
        puntosPanel.Add(r.x, r.y, r.width);
    for (const RectanguloReal& r : puntos({-5, 448, -5, 323, Reparto::Posicion::Real, kVarios}, 500, 10))
        puntosPanel.Add(r.x, r.y, r.width);
    ListOfPoints poligonal;
    poligonal.setRepetidos(true);
    for (const RectanguloReal& r : puntos({-5, 448, -5, 323, Reparto::Posicion::Entera, kComunes}, 400, 12))
        poligonal.Add(r.x, r.y, 3.0f);
    const Pintura pintura = [&](Graphics& g) {
        g.SetTransform(Matrix::MarcoDibujo(318));
        poligonal.DrawSegment(g, Color::Red());
        puntosPanel.DrawPoints(g);
    };
    const QRect sitio(38, 56, 443, 318);
    QWidget ventana, ventanaPorPunto;
    ui::PanelDibujo panel(&ventana);
    panel.setGeometry(sitio);
    panel.SetColorFondo(kFondo);
    panel.alPintar = pintura;
    PanelPorPunto porPuntoEnVentana(&ventanaPorPunto, pintura);
    porPuntoEnVentana.setGeometry(sitio);
    for (QWidget* v : {&ventana, &ventanaPorPunto}) {
        v->resize(500, 400);
        v->show();
    }

    for (int vez = 0; vez < 2; ++vez) {  // the second time from the cache
        SCOPED_TRACE(vez);
        EXPECT_TRUE(PixelesIguales(ventana.grab().toImage().copy(sitio), ventanaPorPunto.grab().toImage().copy(sitio)));
        EXPECT_TRUE(PixelesIguales(panel.grab().toImage(), porPuntoEnVentana.grab().toImage()));
        EXPECT_TRUE(PixelesIguales(panel.Imagen(), porPunto(sitio.size(), pintura)));
    }
    // A repaint of part of the panel only: the painter clips to that part.
    const QRegion parte = QRegion(100, 50, 200, 120) + QRegion(0, 300, 443, 18);
    QImage conCache = lienzo(sitio.size(), QImage::Format_ARGB32_Premultiplied);
    QImage sinCache = conCache;
    panel.render(&conCache, QPoint(), parte);
    porPuntoEnVentana.render(&sinCache, QPoint(), parte);
    EXPECT_TRUE(PixelesIguales(conCache, sinCache));
}
