// The Delaunay triangulation that locates each point from a vertex near it
// against the one that locates every point from the infinite vertex: the
// triangles, the order of their corners and the order of the triangles must
// be the very same, bit for bit, on random and degenerate input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "staircase/Delaunay.h"
#include "tests/referencia/DelaunayReferencia.h"
#include "tests/support/Listas.h"
#include "tests/support/Nubes.h"

using namespace prueba;

namespace {

using Triangulos = std::vector<std::unique_ptr<ListOfPoints>>;

// Every triangle's corners in order, bit for bit with their dot sizes, and
// its fields; or the error the call raised.
struct Resultado {
    std::vector<std::vector<PuntoExacto>> triangulos;
    std::vector<std::tuple<bool, int, int, bool>> campos;
    std::optional<std::string> error;
};

Resultado Triangular(const ListOfPoints& l,
                     const std::function<void(ListOfPoints, Triangulos*)>& delaunay)
{
    Resultado r;
    Triangulos t;
    t.push_back(std::make_unique<ListOfPoints>());
    try {
        delaunay(l, &t);
    } catch (const std::exception& e) {
        r.error = e.what();
    }
    for (const auto& tri : t) {
        r.triangulos.push_back(puntosExactos(*tri));
        r.campos.emplace_back(tri->getRepetidos(), tri->getPasoAnimacion(), tri->getEstadoSalida(),
                              tri->interseccionRealizada);
    }
    return r;
}

void ExpectIgual(const Coords& puntos, bool repetidos = false)
{
    const ListOfPoints l = lista(puntos, 4.0f, repetidos);
    const Resultado rapido = Triangular(l, AuxiliarFunctions::Delaunay);
    const Resultado referencia = Triangular(l, referencia::Delaunay);
    EXPECT_EQ(rapido.error, referencia.error);
    ASSERT_EQ(rapido.triangulos.size(), referencia.triangulos.size());
    for (std::size_t i = 0; i < rapido.triangulos.size(); ++i)
        ASSERT_EQ(rapido.triangulos[i], referencia.triangulos[i]) << "triangle " << i;
    EXPECT_EQ(rapido.campos, referencia.campos);
}

Coords Uniformes(int n, float desde, float hasta, unsigned semilla)
{
    std::mt19937 azar(semilla);
    std::uniform_real_distribution<float> c(desde, hasta);
    Coords p;
    for (int i = 0; i < n; ++i) {
        const float x = c(azar);
        p.emplace_back(x, c(azar));
    }
    return p;
}

// Whole numbers over the panel's drawing area, as clicks give them.
Coords Panel(int n, unsigned semilla)
{
    std::mt19937 azar(semilla);
    std::uniform_int_distribution<int> x(0, 443);
    std::uniform_int_distribution<int> y(0, 318);
    Coords p;
    for (int i = 0; i < n; ++i) {
        const int a = x(azar);
        p.emplace_back(static_cast<float>(a), static_cast<float>(y(azar)));
    }
    return p;
}

Coords Rejilla(int columnas, int filas, float paso)
{
    Coords p;
    for (int j = 0; j < filas; ++j)
        for (int i = 0; i < columnas; ++i)
            p.emplace_back(static_cast<float>(i) * paso, static_cast<float>(j) * paso);
    return p;
}

Coords Barajados(Coords p, unsigned semilla)
{
    std::mt19937 azar(semilla);
    std::shuffle(p.begin(), p.end(), azar);
    return p;
}

Coords Escalados(Coords p, float factor)
{
    for (auto& [x, y] : p) {
        x *= factor;
        y *= factor;
    }
    return p;
}

struct Caso {
    std::string nombre;
    std::function<Coords()> puntos;
    bool repetidos = false;
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nombre;
}

class DelaunayDiferencial : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(DelaunayDiferencial, SameTrianglesInTheSameOrder)
{
    ExpectIgual(GetParam().puntos(), GetParam().repetidos);
}

INSTANTIATE_TEST_SUITE_P(
    Entradas, DelaunayDiferencial,
    ::testing::Values(
        Caso{"vacia", [] { return Coords{}; }},
        Caso{"un_punto", [] { return Coords{{1, 1}}; }},
        Caso{"dos_puntos", [] { return Coords{{1, 1}, {5, 2}}; }},
        Caso{"triangulo", [] { return Coords{{0, 0}, {10, 0}, {0, 10}}; }},
        // Clicks: whole numbers, many on common lines and circles, and (with
        // repeats allowed) the same point more than once.
        Caso{"panel", [] { return Panel(3000, 11); }},
        Caso{"panel_con_repetidos", [] { return Panel(3000, 12); }, true},
        Caso{"dispersos", [] { return Uniformes(4000, 0.0f, 1000.0f, 13); }},
        // Grids: every cell's four corners on one circle, rows on one line,
        // and in the shuffled order points that fall exactly on edges and
        // vertices already there.
        Caso{"rejilla_por_filas", [] { return Rejilla(40, 30, 10.0f); }},
        Caso{"rejilla_barajada", [] { return Barajados(Rejilla(40, 30, 10.0f), 14); }},
        Caso{"rejilla_y_centros_barajada",
             [] {
                 Coords p = Rejilla(25, 25, 2.0f);
                 for (const auto& [x, y] : Rejilla(24, 24, 2.0f))
                     p.emplace_back(x + 1.0f, y + 1.0f);
                 for (const auto& [x, y] : Rejilla(24, 25, 2.0f))
                     p.emplace_back(x + 1.0f, y);
                 return Barajados(p, 15);
             }},
        Caso{"rejilla_repetida",
             [] {
                 Coords p = Rejilla(20, 20, 3.0f);
                 const Coords otra = Barajados(p, 16);
                 p.insert(p.end(), otra.begin(), otra.end());
                 return Barajados(p, 17);
             },
             true},
        Caso{"ceros_de_signo_distinto",
             [] {
                 Coords p = Barajados(Rejilla(9, 9, 1.0f), 18);
                 for (const auto& [x, y] : Rejilla(9, 9, 1.0f))
                     p.emplace_back(-x, -y);
                 return p;
             },
             true},
        // All on one line, then one point off it; one line only.
        Caso{"alineados_y_uno_fuera",
             [] {
                 Coords p;
                 for (int i = 0; i < 300; ++i)
                     p.emplace_back(static_cast<float>((i * 37) % 300), static_cast<float>((i * 37) % 300) * 0.5f);
                 p.emplace_back(7.0f, 100.0f);
                 for (int i = 0; i < 300; ++i)
                     p.emplace_back(static_cast<float>(i) + 0.5f, static_cast<float>(i % 17));
                 return p;
             }},
        Caso{"solo_alineados",
             [] {
                 Coords p;
                 for (int i = 0; i < 200; ++i)
                     p.emplace_back(static_cast<float>((i * 71) % 200), 3.0f);
                 return p;
             }},
        Caso{"enormes", [] { return Escalados(Uniformes(2000, -1.0f, 1.0f, 19), 3.0e38f); }},
        Caso{"diminutos", [] { return Escalados(Uniformes(2000, -1.0f, 1.0f, 20), 1.0e-40f); }},
        Caso{"enormes_y_diminutos",
             [] {
                 Coords p = Escalados(Uniformes(500, -1.0f, 1.0f, 21), 1.0e30f);
                 const Coords q = Escalados(Uniformes(500, -1.0f, 1.0f, 22), 1.0e-30f);
                 p.insert(p.end(), q.begin(), q.end());
                 return Barajados(p, 23);
             }},
        // Tight clusters far apart: nearly every cell of a grid over the
        // whole box is empty.
        Caso{"racimos",
             [] {
                 Coords p;
                 for (int k = 0; k < 6; ++k) {
                     const Coords r = Uniformes(400, 0.0f, 0.01f, 24 + static_cast<unsigned>(k));
                     for (const auto& [x, y] : r)
                         p.emplace_back(x + 1000.0f * static_cast<float>(k % 3), y + 7000.0f * static_cast<float>(k / 3));
                 }
                 return Barajados(p, 30);
             }},
        Caso{"circulo_y_centro", [] { return Barajados(CirculoYCentro(360), 31); }},
        Caso{"ulps", [] { return Barajados(RejillaDeUlps(20), 32); }},
        // A point the exact tests cannot take: both raise the same error, or
        // both give the same triangles.
        Caso{"nan",
             [] {
                 Coords p = Rejilla(5, 5, 1.0f);
                 p.insert(p.begin() + 7, {std::numeric_limits<float>::quiet_NaN(), 1.0f});
                 return p;
             }},
        Caso{"infinito_al_final",
             [] {
                 Coords p = Rejilla(5, 5, 1.0f);
                 p.emplace_back(std::numeric_limits<float>::infinity(), 2.0f);
                 return p;
             }},
        Caso{"nan_solo", [] { return Coords{{std::numeric_limits<float>::quiet_NaN(), 0.0f}}; }}),
    [](const auto& info) { return info.param.nombre; });
