/*
 * Keeps each direction as its Direction_2 together with an angle label. Every Add stores a
 * direction and its opposite, labelled angle + 180. Contains and Delete match labels exactly, Sort
 * orders entries by label through compare_dir, and CalcularConjuntoN derives the normal set from
 * the stored pairs.
 */
#include "geometry/ListOfDirections.h"

#include <algorithm>
#include <cmath>

#include "geometry/Primitivas.h"

namespace {

// The accepted range of a direction's own angle; NaN fails both tests.
bool enRango(float deg)
{
    return deg >= 0.0f && deg < 180.0f;
}

}  // namespace

Direction_2 DireccionDeAngulo(double deg)
{
    // Degrees become radians here. Sines and cosines below 1e-10 are snapped to zero, so 90 gives
    // exactly (0, 1).
    const double r = ((deg * 2.0) * kPi) / 360.0;
    float c = static_cast<float>(std::cos(r));
    float s = static_cast<float>(std::sin(r));
    if (std::fabs(static_cast<double>(c)) < 1e-10)
        c = 0.0f;
    if (std::fabs(static_cast<double>(s)) < 1e-10)
        s = 0.0f;
    return Line_2(Point_2(0.0f, 0.0f), Point_2(c, s)).direction();
}

void ListOfDirections::Add(float deg)
{
    // Add(30) stores 30 and 210, and a second Add(30) stops at the Contains check. Add(210) is
    // already refused by the range test.
    if (!enRango(deg))
        return;
    const float opuesto = static_cast<float>(deg + 180.0f);
    if (Contains(deg) || Contains(opuesto))
        return;
    const Direction_2 d = DireccionDeAngulo(static_cast<double>(deg));
    lista.push_back(_direction{d, deg});
    lista.push_back(_direction{-d, opuesto});
}

void ListOfDirections::Add(float x1, float y1, float deg)
{
    if (!enRango(deg))
        return;
    // Each half is checked on its own. A label that is already present is skipped, but its missing
    // opposite is still added.
    if (!Contains(deg))
        lista.push_back(_direction{Direction_2(x1, y1), deg});
    const float opuesto = static_cast<float>(deg + 180.0f);
    if (!Contains(opuesto))
        lista.push_back(_direction{Direction_2(-x1, -y1), opuesto});
}

bool ListOfDirections::Contains(float deg) const
{
    return std::any_of(lista.begin(), lista.end(),
                       [deg](const _direction& d) { return d.angulo == deg; });
}

bool ListOfDirections::Contains(Direction_2 dir) const
{
    return std::any_of(lista.begin(), lista.end(),
                       [&dir](const _direction& d) { return d.direccion == dir; });
}

void ListOfDirections::Delete(_direction d)
{
    // Only the first entry with an equal label is removed; its opposite stays.
    auto it = std::find_if(lista.begin(), lista.end(),
                           [&d](const _direction& e) { return e.angulo == d.angulo; });
    if (it != lista.end())
        lista.erase(it);
}

void ListOfDirections::Clear()
{
    lista.clear();
}

int ListOfDirections::Count() const
{
    return static_cast<int>(lista.size());
}

void ListOfDirections::Sort()
{
    // Stable, so entries with equal labels keep the order they were added in.
    std::stable_sort(lista.begin(), lista.end(), compare_dir);
}

ListOfDirections ListOfDirections::CalcularConjuntoN() const
{
    ListOfDirections normales;
    for (const _direction& e : lista) {
        const Direction_2 n = CuartoDeVuelta(e.direccion);
        // Labels are truncated to whole degrees: 30 → 120, 210 → 300, 270 → 0. Add refuses 300,
        // but 120 brings its opposite 300 with it.
        const int etiqueta = static_cast<int>(static_cast<double>(e.angulo) + 90.0) % 360;
        normales.Add(n.dx(), n.dy(), static_cast<float>(etiqueta));
    }
    normales.Sort();
    return normales;
}

bool compare_dir(_direction d1, _direction d2)
{
    return d1.angulo < d2.angulo;
}
