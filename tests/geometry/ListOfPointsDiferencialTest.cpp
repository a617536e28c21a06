// The point list with its counted duplicate rule against the list that walks
// its points: random sequences of every operation that changes the points,
// with copies along the way, must leave both with the same points (bit for
// bit, dot sizes included) and the same answers to every query.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "geometry/ListOfPoints.h"
#include "tests/referencia/ListaLineal.h"
#include "tests/support/Listas.h"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

using prueba::puntosExactos;

// The coordinates the sequences draw from: few enough that repeats are
// common, with both zeros, NaN, infinities and whole numbers that isAligned
// can name.
struct Paleta {
    std::vector<float> valores;

    explicit Paleta(int cuantos)
    {
        valores = {0.0f, -0.0f, kNaN, std::numeric_limits<float>::infinity(), -1.0f, 3.0f, 3.5f};
        for (int i = 0; i < cuantos; ++i)
            valores.push_back(static_cast<float>(i * 7 % 23));
    }
};

class Pareja {
public:
    ListOfPoints rapida;
    referencia::ListaLineal lenta;

    void Comparar(const std::string& donde, const Paleta& paleta) const
    {
        ASSERT_EQ(puntosExactos(rapida), puntosExactos(lenta.puntos())) << donde;
        ASSERT_EQ(rapida.Count(), lenta.Count()) << donde;
        for (float x : paleta.valores)
            for (float y : paleta.valores) {
                ASSERT_EQ(rapida.Contains(x, y), lenta.Contains(x, y)) << donde << " Contains " << x << ", " << y;
                ASSERT_EQ(rapida.Align(x, y), lenta.Align(x, y)) << donde << " Align " << x << ", " << y;
            }
        for (int x = -1; x < 24; ++x)
            for (int y = -1; y < 24; y += 3)
                ASSERT_EQ(rapida.isAligned(x, y), lenta.isAligned(x, y)) << donde << " isAligned " << x << ", " << y;
    }
};

// One random step on both lists; returns what it did.
std::string Paso(Pareja& par, std::mt19937& azar, const Paleta& paleta)
{
    std::uniform_int_distribution<std::size_t> valor(0, paleta.valores.size() - 1);
    std::uniform_int_distribution<int> tirada(0, 99);
    const float x = paleta.valores[valor(azar)];
    const float y = paleta.valores[valor(azar)];
    const int t = tirada(azar);
    if (t < 60) {
        const float r = static_cast<float>(tirada(azar));
        par.rapida.Add(x, y, r);
        par.lenta.Add(x, y, r);
        return "Add";
    }
    if (t < 75) {
        // Mostly a point that is held, so that something goes.
        _myPoint p{Point_2(x, y), 1.0f};
        if (par.lenta.Count() > 0 && tirada(azar) < 70) {
            const auto& puntos = par.lenta.puntos();
            p = puntos[std::uniform_int_distribution<std::size_t>(0, puntos.size() - 1)(azar)];
        }
        par.rapida.Delete(p);
        par.lenta.Delete(p);
        return "Delete";
    }
    if (t < 80) {
        const bool repe = tirada(azar) < 50;
        par.rapida.setRepetidos(repe);
        par.lenta.setRepetidos(repe);
        return "setRepetidos";
    }
    if (t < 84) {
        const int c = 1 + tirada(azar) % 4;
        par.rapida.Sort(c);
        par.lenta.Sort(c);
        return "Sort";
    }
    if (t < 86) {
        const int c = 1 + tirada(azar) % 4;
        par.rapida.MonotonoCreciente(c);
        par.lenta.MonotonoCreciente(c);
        return "MonotonoCreciente";
    }
    if (t < 87) {
        par.rapida.Clear();
        par.lenta.Clear();
        return "Clear";
    }
    // Copies: the list goes on as a copy, an assigned list or a moved one,
    // and the source, changed afterwards, must not disturb it.
    if (t < 92) {
        ListOfPoints copia(par.rapida);
        par.rapida.Add(x, y, 99.0f);
        par.rapida = copia;
        return "copia";
    }
    if (t < 96) {
        ListOfPoints asignada;
        asignada.Add(1.0f, 1.0f, 1.0f);
        asignada = par.rapida;
        par.rapida.Clear();
        par.rapida = std::move(asignada);
        return "asignada";
    }
    ListOfPoints movida(std::move(par.rapida));
    par.rapida = ListOfPoints(movida);
    return "movida";
}

struct CasoSecuencia {
    const char* nombre;
    int semilla;
    int paleta;  // how many whole values besides the special ones
    int pasos;
};

class ListaDiferencial : public ::testing::TestWithParam<CasoSecuencia> {};

}  // namespace

TEST_P(ListaDiferencial, SameResultsAsTheWalkingList)
{
    const CasoSecuencia& c = GetParam();
    const Paleta paleta(c.paleta);
    std::mt19937 azar(static_cast<unsigned>(c.semilla));
    Pareja par;
    for (int i = 0; i < c.pasos; ++i) {
        const std::string hecho = Paso(par, azar, paleta);
        if (i % 7 == 0 || hecho != "Add")
            par.Comparar("step " + std::to_string(i) + " (" + hecho + ")", paleta);
        if (::testing::Test::HasFatalFailure())
            return;
    }
    par.Comparar("end", paleta);
}

// A small palette keeps lists short and full of repeats; a larger one grows
// them well past the size at which the list starts counting its points.
INSTANTIATE_TEST_SUITE_P(Secuencias, ListaDiferencial,
                         ::testing::Values(CasoSecuencia{"pocos_valores", 1, 4, 1500},
                                           CasoSecuencia{"muchos_valores", 2, 23, 2500},
                                           CasoSecuencia{"muchos_valores_otra", 3, 23, 2500}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Long lists built by Add alone, then emptied point by point: the count must
// follow every Add refused or taken and every Delete, for many equal points.
TEST(ListaDiferencial, ManyEqualPointsAddedAndDeleted)
{
    for (bool repetidos : {false, true}) {
        ListOfPoints rapida;
        referencia::ListaLineal lenta;
        rapida.setRepetidos(repetidos);
        lenta.setRepetidos(repetidos);
        for (int i = 0; i < 400; ++i) {
            const float x = static_cast<float>(i % 5);
            const float y = i % 2 == 0 ? 0.0f : -0.0f;
            rapida.Add(x, y, static_cast<float>(i));
            lenta.Add(x, y, static_cast<float>(i));
            rapida.Add(kNaN, y, 1.0f);
            lenta.Add(kNaN, y, 1.0f);
        }
        ASSERT_EQ(puntosExactos(rapida), puntosExactos(lenta.puntos()));
        // Delete from the back; a NaN point is never found, so it stays.
        for (std::size_t i = lenta.puntos().size(); i-- > 0;) {
            const _myPoint p = lenta.puntos()[i];
            rapida.Delete(p);
            lenta.Delete(p);
            ASSERT_EQ(puntosExactos(rapida), puntosExactos(lenta.puntos()));
            ASSERT_EQ(rapida.Contains(p.punto.x(), p.punto.y()), lenta.Contains(p.punto.x(), p.punto.y()));
        }
        ASSERT_EQ(rapida.Count(), 400);
        rapida.Clear();
        EXPECT_EQ(rapida.Count(), 0);
        EXPECT_FALSE(rapida.Contains(0.0f, 0.0f));
    }
}

// A copy of a list that had counted its points answers from its own points:
// changing either list afterwards leaves the other's answers alone.
TEST(ListaDiferencial, CopiesAnswerForThemselves)
{
    ListOfPoints original;
    for (int i = 0; i < 100; ++i)
        original.Add(static_cast<float>(i), 0.0f, 3.0f);
    ASSERT_TRUE(original.Contains(50.0f, 0.0f));

    ListOfPoints copia(original);
    original.Delete(_myPoint{Point_2(50.0f, 0.0f), 3.0f});
    copia.Add(200.0f, 0.0f, 3.0f);
    copia.Add(200.0f, 0.0f, 3.0f);
    EXPECT_FALSE(original.Contains(50.0f, 0.0f));
    EXPECT_TRUE(copia.Contains(50.0f, 0.0f));
    EXPECT_FALSE(original.Contains(200.0f, 0.0f));
    EXPECT_EQ(copia.Count(), 101);

    ListOfPoints asignada;
    asignada = copia;
    copia.Clear();
    EXPECT_FALSE(copia.Contains(0.0f, 0.0f));
    EXPECT_TRUE(asignada.Contains(0.0f, 0.0f));
    asignada.Add(-0.0f, 0.0f, 3.0f);
    EXPECT_EQ(asignada.Count(), 101);
}
