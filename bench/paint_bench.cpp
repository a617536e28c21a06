// Time of a repaint of the staircase window's panel with 100,000 points,
// beside the painting as it was first written (a path per dot, a pen per
// line, the points drawn after each of the three hulls) on the same state.
//
// Normal mode: the points and their three hulls. Triangulation mode: the
// points, every Delaunay triangle of them closed and every triangle's
// orthogonal hull. Each mode is timed
//   - repainting unchanged contents, as every repaint but the first after a
//     change does (`repintado`);
//   - repainting after a change of everything in one batch: other points in
//     normal mode, the hulls' colours swapped in triangulation mode
//     (`trasUnCambio`);
//   - painting with nothing kept from before, as the very first paint
//     (`primeraPintura`);
// and in normal mode after a click that adds a point (`trasUnClic`).
// Every paint fills an image of the panel's size, 1200 x 800 pixels.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <memory>
#include <random>
#include <unordered_set>
#include <utility>
#include <vector>

#include "staircase/CalcularEnvolvente.h"
#include "tests/referencia/PinturaReferencia.h"
#include "ui/platform/QPainterGraphics.h"
#include "ui/runs/Cierres.h"
#include "ui/windows/VentanaPrincipal.h"

using TrelkPrototipo::VentanaPrincipal;

namespace {

constexpr int kPuntos = 100000;
// The window enlarged so that its panel, 1200 x 800 pixels, holds 100,000
// distinct whole-pixel points with room to spare.
constexpr QSize kVentana(1550, 1024);

// Distinct whole-pixel points, as clicks would add them (the list refuses
// repeats; they are weeded out here first, which is quicker).
std::unique_ptr<ListOfPoints> aleatorios(QSize panel, unsigned semilla)
{
    std::mt19937 rng(semilla);
    std::uniform_int_distribution<int> x(0, panel.width() - 1), y(1, panel.height());
    std::unordered_set<long long> vistos;
    auto lista = std::make_unique<ListOfPoints>();
    lista->setRepetidos(true);
    while (lista->Count() < kPuntos) {
        const int px = x(rng), py = y(rng);
        if (vistos.insert((long long)px << 32 | py).second)
            lista->Add(float(px), float(py), 3.0f);
    }
    lista->setRepetidos(false);
    return lista;
}

std::unique_ptr<VentanaPrincipal> ventana()
{
    auto v = std::make_unique<VentanaPrincipal>();
    v->resize(kVentana);
    v->show();
    QApplication::processEvents();
    v->LimpiarPanel();
    return v;
}

// The windows of the two states, made on first use and closed before the
// application object goes; and the other points of the normal mode.
std::unique_ptr<VentanaPrincipal> ventanaNormal, ventanaTriangulacion;
std::unique_ptr<ListOfPoints> otrosPuntos;

// Normal mode: the three hulls of the points, shown whole.
VentanaPrincipal& normal()
{
    if (ventanaNormal)
        return *ventanaNormal;
    ventanaNormal = ventana();
    VentanaPrincipal& v = *ventanaNormal;
    v.lop = aleatorios(v.panelDibujo.size(), 1);
    otrosPuntos = aleatorios(v.panelDibujo.size(), 4);
    const auto calcular = [&v](TCierre modo, std::vector<float> angulos, ListOfPoints& destino) {
        ListOfDirections direcciones;
        for (float a : angulos)
            direcciones.Add(a);
        int estado = 0;
        destino = *AuxiliarFunctions::CalcularEnvolvente(*v.lop, direcciones, modo, &estado);
    };
    calcular(CIERRE_ORTOGONAL, {0, 90}, v.resultado_ortogonal);
    calcular(CIERRE_SELECCION, {0, 30, 75, 120}, v.resultado_seleccion);
    calcular(CIERRE_TODAS, {}, v.resultado_todas);
    return v;
}

// Triangulation mode: the Delaunay triangles of the points, each drawn
// closed, and each one's orthogonal hull.
VentanaPrincipal& triangulacion()
{
    if (ventanaTriangulacion)
        return *ventanaTriangulacion;
    ventanaTriangulacion = ventana();
    VentanaPrincipal& v = *ventanaTriangulacion;
    v.cbModoTriangulacion.setChecked(true);
    v.generarTriangulaciónDeDelaunayToolStripMenuItem_Click();
    v.lop_triangulacion = *aleatorios(v.panelDibujo.size(), 2);
    v.TriangulacionDelaunay();
    for (const auto& t : v.triangulos)
        ui::CalcularCierresDeTriangulo(t.get(), {.ortogonal = true, .todas = true}, {},
                                       {v.resultado_t_todas, v.resultado_t_ortogonal, v.resultado_t_seleccion});
    return v;
}

QImage lienzo(const VentanaPrincipal& v)
{
    QImage imagen(v.panelDibujo.size(), QImage::Format_RGB32);
    imagen.fill(v.panelDibujo.ColorFondo());
    return imagen;
}

// The painting as it was first written, `pintar`, on the same state.
template <typename Pintar>
void comoAntes(benchmark::State& state, VentanaPrincipal& v, Pintar pintar)
{
    for (auto _ : state) {
        QImage imagen = lienzo(v);
        QPainter painter(&imagen);
        referencia::GraphicsPorPunto g(painter);
        g.SetTransform(Matrix::MarcoDibujo(float(imagen.height())));
        pintar(g);
        benchmark::DoNotOptimize(imagen.constBits());
    }
}

void referenciaNormal(benchmark::State& state)
{
    VentanaPrincipal& v = normal();
    comoAntes(state, v, [&v](Graphics& g) {
        referencia::PintarEscalerasNormal(g, *v.lop, v.resultado_ortogonal, v.color_ortogonal, v.resultado_seleccion,
                                          v.color_seleccion, v.resultado_todas, v.color_todas, v.paso_a_paso);
    });
    state.counters["puntos"] = v.lop->Count();
}

void referenciaTriangulacion(benchmark::State& state)
{
    VentanaPrincipal& v = triangulacion();
    comoAntes(state, v, [&v](Graphics& g) {
        referencia::PintarEscalerasTriangulacion(g, {&v.lop_triangulacion}, v.resultado_t_todas, v.color_todas,
                                                 v.resultado_t_ortogonal, v.color_ortogonal,
                                                 v.resultado_t_seleccion, v.color_seleccion);
    });
    state.counters["triangulos"] = double(v.triangulos.size());
}

// A repaint through the panel, which keeps what it drew the time before.
void repintado(benchmark::State& state, VentanaPrincipal& (*estado)())
{
    VentanaPrincipal& v = estado();
    benchmark::DoNotOptimize(v.panelDibujo.Imagen().constBits());
    for (auto _ : state)
        benchmark::DoNotOptimize(v.panelDibujo.Imagen().constBits());
}

// A repaint through the panel after the change `cambiar` made.
template <typename Cambiar>
void trasUnCambio(benchmark::State& state, VentanaPrincipal& v, Cambiar cambiar)
{
    benchmark::DoNotOptimize(v.panelDibujo.Imagen().constBits());
    for (auto _ : state) {
        cambiar(v);
        benchmark::DoNotOptimize(v.panelDibujo.Imagen().constBits());
    }
}

void trasUnCambioNormal(benchmark::State& state)
{
    VentanaPrincipal& v = normal();
    trasUnCambio(state, v, [](VentanaPrincipal& w) { std::swap(w.lop, otrosPuntos); });
}

void trasUnCambioTriangulacion(benchmark::State& state)
{
    VentanaPrincipal& v = triangulacion();
    trasUnCambio(state, v, [](VentanaPrincipal& w) { std::swap(w.color_todas, w.color_ortogonal); });
}

// A click that adds a point, and the repaint it brings.
void trasUnClic(benchmark::State& state)
{
    VentanaPrincipal& v = normal();
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> x(0, v.panelDibujo.width() - 1), y(1, v.panelDibujo.height());
    trasUnCambio(state, v, [&](VentanaPrincipal& w) {
        const int antes = w.lop->Count();
        while (w.lop->Count() == antes)
            w.lop->Add(float(x(rng)), float(y(rng)), 3.0f);
    });
}

// A paint with nothing kept from before.
void primeraPintura(benchmark::State& state, VentanaPrincipal& (*estado)())
{
    VentanaPrincipal& v = estado();
    for (auto _ : state) {
        QImage imagen = lienzo(v);
        QPainter painter(&imagen);
        ui::QPainterGraphics g(painter);
        v.panelDibujo_Paint(g);
        benchmark::DoNotOptimize(imagen.constBits());
    }
}

}  // namespace

BENCHMARK(referenciaNormal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(repintado, normal, normal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(trasUnCambioNormal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(trasUnClic)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(primeraPintura, normal, normal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(referenciaTriangulacion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(repintado, triangulacion, triangulacion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(trasUnCambioTriangulacion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(primeraPintura, triangulacion, triangulacion)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt needs its application object, on the offscreen platform unless another
// one is asked for.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    QApplication app(argcQt, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ventanaNormal.reset();
    ventanaTriangulacion.reset();
    return 0;
}
