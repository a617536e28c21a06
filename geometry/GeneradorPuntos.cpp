/*
 * Builds the random point sets that GenerarPuntos returns. One CGAL::Random, seeded from the
 * clock, feeds one of three samplers. Each sampler appends kNumPuntos points to a vector. The
 * points are then shifted by (100, 100) into a new list with dot size 4.
 */
#include "geometry/GeneradorPuntos.h"

#include <CGAL/Random.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <vector>

namespace {

constexpr int kNumPuntos = 15;

void normal(CGAL::Random& rnd, std::vector<Point_2>& puntos)
{
    for (int i = 0; i < kNumPuntos; ++i) {
        // This is the polar method. It keeps a pair (a, b) only if it falls strictly inside the
        // unit disc and is not the origin, because log(s) fails at s = 0. The scale sqrt(-2 ln s /
        // s) then makes both coordinates normally distributed.
        double a, b, s;
        do {
            a = 2.0 * rnd.get_double(0.0, 1.0) - 1.0;
            b = 2.0 * rnd.get_double(0.0, 1.0) - 1.0;
            s = b * b + a * a;
        } while (s >= 1.0 || s == 0.0);
        const double f = std::sqrt((std::log(s) * -2.0) / s);
        puntos.emplace_back(static_cast<float>(a * f), static_cast<float>(b * f));
    }
}

void radial(CGAL::Random& rnd, std::vector<Point_2>& puntos)
{
    for (int i = 0; i < kNumPuntos; ++i) {
        double a, b, t;
        do {
            a = 2.0 * rnd.get_double(0.0, 1.0) - 1.0;
            b = 2.0 * rnd.get_double(0.0, 1.0) - 1.0;
            t = b * b + a * a;
            // A pair at the origin has no direction to normalise: draw again.
        } while (!(a >= 0.0 && b >= 0.0 && t < 1.0 && t > 0.0));
        const double q = std::sqrt(t);
        a = a / q;
        b = b / q;
        // The pair is normalised to a unit direction, and its radius grows without bound as t
        // nears 1. For example, t = 0.75 gives k = sqrt(1/0.25² − 1) = sqrt(15) ≈ 3.87.
        const double k = std::sqrt(((1.0 / (1.0 - t)) / (1.0 - t)) - 1.0);
        puntos.emplace_back(static_cast<float>(a * k), static_cast<float>(b * k));
    }
}

void franja(CGAL::Random& rnd, std::vector<Point_2>& puntos)
{
    for (int i = 0; i < kNumPuntos; ++i) {
        const double s = rnd.get_double(0.0, 1.0);
        // s = 0 gives x = 0.002/0.001 − 1 = 1, s = 0.5 gives x ≈ −0.996, and s = 1 gives x =
        // −0.998. So most points crowd near x = −1, while y is spread evenly.
        const double x = 0.002 / ((s - s * 0.001) + 0.001) - 1.0;
        const double y = 2.0 * rnd.get_double(0.0, 1.0) - 1.0;
        puntos.emplace_back(static_cast<float>(x), static_cast<float>(y));
    }
}

}  // namespace

std::unique_ptr<ListOfPoints> GeneradorPuntos::GenerarPuntos(int distr)
{
    const auto semilla = static_cast<unsigned int>(static_cast<std::uint64_t>(std::time(nullptr)));
    CGAL::Random rnd(semilla);
    std::vector<Point_2> puntos;
    puntos.reserve(kNumPuntos);

    switch (distr) {
    case 3: normal(rnd, puntos); break;
    case 4: radial(rnd, puntos); break;
    case 5: franja(rnd, puntos); break;
    default: break;  // no law: an empty list
    }

    auto resultado = std::make_unique<ListOfPoints>();
    for (const Point_2& p : puntos)
        resultado->Add(static_cast<float>(p.x() + 100.0), static_cast<float>(p.y() + 100.0), 4.0f);
    return resultado;
}
