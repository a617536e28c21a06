#include "staircase/Merge.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "geometry/Primitivas.h"

TDirecciones getDireccion(float x, float y)
{
    if (x == 1.0f && y == 0.0f)
        return DIR_ESTE;
    if (x == 0.0f && y == 1.0f)
        return DIR_NORTE;
    if (x == -1.0f && y == 0.0f)
        return DIR_OESTE;
    if (x == 0.0f && y == -1.0f)
        return DIR_SUR;
    if (x < 0.0f) {
        if (y > 0.0f)
            return DIR_NOROESTE;
        if (y < 0.0f)
            return DIR_SUROESTE;
    }
    if (x > 0.0f) {
        if (y > 0.0f)
            return DIR_NORESTE;
        if (y < 0.0f)
            return DIR_SURESTE;
    }
    return DIR_NORTE;
}

int CompararDirecciones(TDirecciones d1, TDirecciones d2)
{
    if (d1 == d2)
        return 1;
    if (d1 == DIR_NORTE && (d2 == DIR_NORESTE || d2 == DIR_ESTE))
        return 2;
    if (d2 == DIR_NORTE && (d1 == DIR_NORESTE || d1 == DIR_ESTE))
        return 0;
    return d1 < d2 ? 0 : 2;
}

namespace AuxiliarFunctions {

namespace {

constexpr float kTamanoCruce = 3.0f;

TDirecciones octante(const Line_2& l)
{
    const Direction_2 d = l.direction();
    return getDireccion(d.dx(), d.dy());
}

// The end points of a segment, the lexicographically smaller one first (the
// target when neither is smaller), as do_intersect orders them.
struct Extremos {
    const Point_2* menor;
    const Point_2* mayor;
};

Extremos extremos(const Point_2& origen, const Point_2& destino)
{
    if (FloatKernel().less_xy_2_object()(origen, destino))
        return {&origen, &destino};
    return {&destino, &origen};
}

// Keeps in the piece the points of one staircase that do not lie to the right
// of the other staircase's crossing line; a point once removed stays out.
void pasada(std::span<const _myPoint> puntos, const Line_2& l, ListOfPoints& pieza,
            ListOfPoints& borrados)
{
    for (const _myPoint& p : puntos) {
        if (l.has_on_negative_side(p.punto) || borrados.Contains(p.punto.x(), p.punto.y())) {
            borrados.Add(p.punto.x(), p.punto.y(), p.r);
            pieza.Delete(p);
        } else {
            pieza.Add(p.punto.x(), p.punto.y(), p.r);
        }
    }
}

}  // namespace

std::unique_ptr<ListOfPoints> CalcularInterseccion(ListOfPoints s1, ListOfPoints s2,
                                                   bool* solucion)
{
    const std::span<const _myPoint> A(s1.begin(), s1.end());
    const std::span<const _myPoint> B(s2.begin(), s2.end());
    if (A.size() < 2 || B.size() < 2)
        return nullptr;

    int cruces = 0;
    ListOfPoints borrados;
    // When the first crossing's two segments share an octant, s1 goes first.
    bool empiezaPorS1 = true;
    std::unique_ptr<ListOfPoints> pieza;

    // The segments of s2, built once, each with its end points in the
    // lexicographic order in which do_intersect takes them.
    const auto menorXY = FloatKernel().less_xy_2_object();
    std::vector<Segment_2> segmentosB;
    std::vector<Extremos> extremosB;
    segmentosB.reserve(B.size() - 1);
    extremosB.reserve(B.size() - 1);
    for (std::size_t j = 1; j < B.size(); ++j) {
        segmentosB.emplace_back(B[j - 1].punto, B[j].punto);
        extremosB.push_back(extremos(B[j - 1].punto, B[j].punto));
    }

    for (std::size_t i = 1; i < A.size(); ++i) {
        const Point_2& a0 = A[i - 1].punto;
        const Point_2& a1 = A[i].punto;
        const Segment_2 a(a0, a1);
        const Line_2 la(a0, a1);
        const Extremos ea = extremos(a0, a1);
        for (std::size_t j = 1; j < B.size(); ++j) {
            const Point_2& b0 = B[j - 1].punto;
            const Point_2& b1 = B[j].punto;
            // do_intersect's own first test, made before it: segments whose
            // lexicographic ranges do not overlap do not meet.
            const Extremos& eb = extremosB[j - 1];
            if (menorXY(*ea.mayor, *eb.menor) || menorXY(*eb.mayor, *ea.menor))
                continue;
            const Segment_2& b = segmentosB[j - 1];
            if (!CGAL::do_intersect(a, b))
                continue;
            const std::optional<Point_2> ip = PuntoDeCorte(a, b);
            if (!ip)
                continue;
            if (MismoPunto(b0, a0) || MismoPunto(b0, a1) || MismoPunto(b1, a0) || MismoPunto(b1, a1))
                continue;

            if (!pieza) {
                pieza = std::make_unique<ListOfPoints>();
                pieza->setRepetidos(false);
            }
            ++cruces;

            const Line_2 lb(b0, b1);
            const int orden = CompararDirecciones(octante(la), octante(lb));
            if (orden == 0)
                empiezaPorS1 = true;
            else if (orden == 2)
                empiezaPorS1 = false;

            if (empiezaPorS1) {
                pasada(A, lb, *pieza, borrados);
                pieza->Add(ip->x(), ip->y(), kTamanoCruce);
                pasada(B, la, *pieza, borrados);
            } else {
                pasada(B, la, *pieza, borrados);
                pieza->Add(ip->x(), ip->y(), kTamanoCruce);
                pasada(A, lb, *pieza, borrados);
            }
        }
    }

    if (cruces > 2) {
        *solucion = false;
        return nullptr;
    }
    if (pieza && pieza->Count() >= 4 && cruces > 1) {
        pieza->setRepetidos(true);
        const _myPoint primero = *pieza->begin();
        pieza->Add(primero.punto.x(), primero.punto.y(), primero.r);
    }
    return pieza;
}

}  // namespace AuxiliarFunctions
