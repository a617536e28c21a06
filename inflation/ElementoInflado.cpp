#include "inflation/ElementoInflado.h"

#include "staircase/EnvolventeExacta.h"

#include <CGAL/Boolean_set_operations_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Gps_segment_traits_2.h>
#include <CGAL/Polygon_2_algorithms.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>

#include "geometry/Primitivas.h"

namespace {

// Exact predicates and exact constructions: crossings are computed exactly
// before they are rounded to floats.
using Epeck = CGAL::Exact_predicates_exact_constructions_kernel;
using PoligonoExacto = CGAL::Polygon_2<Epeck>;

Epeck::Point_2 AExacto(const Point_2& p)
{
    return Ensanchado<Epeck>(p);
}

// The float nearest to the exact value `v`, ties to even.
float FlotanteMasProximo(const Epeck::FT& v)
{
    // Within one double ulp of v, so the nearest float is this one or a neighbour.
    const float aprox = static_cast<float>(CGAL::to_double(CGAL::exact(v)));
    float mejor = aprox;
    Epeck::FT error = CGAL::abs(v - Epeck::FT(static_cast<double>(aprox)));
    const float infinito = std::numeric_limits<float>::infinity();
    for (const float c : {std::nextafter(aprox, -infinito), std::nextafter(aprox, infinito)}) {
        if (!std::isfinite(c))
            continue;
        const Epeck::FT d = CGAL::abs(v - Epeck::FT(static_cast<double>(c)));
        const bool par = (std::bit_cast<std::uint32_t>(c) & 1u) == 0;
        if (d < error || (d == error && par)) {
            mejor = c;
            error = d;
        }
    }
    return mejor;
}

Point_2 Redondeado(const Epeck::Point_2& p)
{
    return Point_2(FlotanteMasProximo(p.x()), FlotanteMasProximo(p.y()));
}

// The single point where the edges (e0, e1) and (f0, f1) meet, decided and
// constructed exactly, then rounded to the nearest float point. Nothing when
// they do not meet or overlap along a piece. An edge of zero length lying on
// the other edge is such an overlap, not a crossing: it gives nothing either.
std::optional<Point_2> Cruce(const Point_2& e0, const Point_2& e1, const Point_2& f0, const Point_2& f1)
{
    if (e0 == e1 || f0 == f1)
        return std::nullopt;
    const Epeck::Segment_2 e(AExacto(e0), AExacto(e1));
    const Epeck::Segment_2 f(AExacto(f0), AExacto(f1));
    if (!CGAL::do_intersect(e, f))
        return std::nullopt;
    if (const std::optional<Epeck::Point_2> x = PuntoDeCorte(e, f))
        return Redondeado(*x);
    return std::nullopt;
}

// `a` with the points where each of its edges crosses the edges of `b`
// inserted after the edge's start, in b's edge order.
Poligono Partido(const Poligono& a, const Poligono& b)
{
    const std::vector<Point_2>& va = a.container();
    const std::vector<Point_2>& vb = b.container();
    const std::size_t m = va.size();
    const std::size_t n = vb.size();
    Poligono resultado;
    for (std::size_t v = 0; v < m; ++v) {
        const Point_2& inicio = va[v];
        const Point_2& fin = va[(v + 1) % m];
        resultado.push_back(inicio);
        for (std::size_t w = 0; w < n; ++w) {
            const std::optional<Point_2> x = Cruce(inicio, fin, vb[w], vb[(w + 1) % n]);
            if (x && *x != inicio && *x != fin)
                resultado.push_back(*x);
        }
    }
    return resultado;
}

// The polygon as the overlap test accepts it (simple, counter-clockwise, with
// area), or an empty polygon when it has no interior of that kind.
PoligonoExacto Saneado(const Poligono& p)
{
    std::vector<Epeck::Point_2> v;
    for (const Point_2& q : p.container())
        v.push_back(AExacto(q));
    // Repeated vertices and vertices in line with their neighbours (points
    // inside an edge, spikes that run back over an edge) add no area.
    bool cambiado = true;
    while (cambiado && v.size() >= 3) {
        cambiado = false;
        for (std::size_t i = 0; i < v.size() && v.size() >= 3; ++i) {
            const Epeck::Point_2& anterior = v[(i + v.size() - 1) % v.size()];
            const Epeck::Point_2& siguiente = v[(i + 1) % v.size()];
            if (CGAL::collinear(anterior, v[i], siguiente)) {
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                cambiado = true;
            }
        }
    }
    if (v.size() < 3)
        return PoligonoExacto();
    const Epeck k{};
    if (!CGAL::is_simple_2(v.begin(), v.end(), k))
        return PoligonoExacto();
    switch (CGAL::orientation_2(v.begin(), v.end(), k)) {
    case CGAL::CLOCKWISE:
        std::reverse(v.begin(), v.end());
        break;
    case CGAL::COLLINEAR:
        return PoligonoExacto();
    default:
        break;
    }
    PoligonoExacto resultado(v.begin(), v.end());
    return resultado;
}

}  // namespace

ElementoInflado::ElementoInflado(ListOfPoints lop)
{
    const std::vector<Point_2> vertices = EnvolventeExacta(lop);
    puntosEnvolvente.setRepetidos(true);
    for (const Point_2& p : vertices)
        puntosEnvolvente.Add(p.x(), p.y(), 4.0f);
    envolvente = Poligono(vertices.begin(), vertices.end());
}

void ElementoInflado::AddPoligono(Poligono p)
{
    if (!Contains(p))
        poligonos.push_back(std::move(p));
}

bool ElementoInflado::Contains(Poligono p) const
{
    for (const Poligono& q : poligonos)
        if (q == p)
            return true;
    return false;
}

void ElementoInflado::InterseccionDePoligonos()
{
    // Each unordered pair once, in the turn of its later member. The outer
    // polygon is split from its state when its turn began, so it keeps only
    // the crossings of its last overlapping partner; an inner one gathers the
    // crossings of every later polygon that overlaps it. The crossings are
    // exact, so both polygons of a pair get the same points.
    for (std::size_t i = 0; i < poligonos.size(); ++i) {
        const Poligono p = poligonos[i];
        for (std::size_t j = 0; j < i; ++j) {
            const Poligono q = poligonos[j];
            if (p == q || !PoligonosSeSolapan(p, q))
                continue;
            poligonos[i] = Partido(p, q);
            poligonos[j] = Partido(q, p);
        }
    }
}

std::vector<std::unique_ptr<ListOfPoints>> ElementoInflado::SegmentosResultado() const
{
    const std::vector<Point_2>& h = envolvente.container();
    const FloatKernel traits;
    auto dentro = [&](const Point_2& p) {
        return PoligonoContienePunto(p, h.data(), h.data() + h.size(), traits);
    };
    std::vector<std::unique_ptr<ListOfPoints>> resultado;
    for (const Poligono& pol : poligonos) {
        const std::vector<Point_2>& v = pol.container();
        for (std::size_t i = 0; i < v.size(); ++i) {
            const Point_2& a = v[i];
            const Point_2& b = v[(i + 1) % v.size()];
            if (!dentro(a) || !dentro(b))
                continue;
            auto segmento = std::make_unique<ListOfPoints>();
            segmento->setRepetidos(true);
            segmento->Add(a.x(), a.y(), 3.0f);
            segmento->Add(b.x(), b.y(), 3.0f);
            resultado.push_back(std::move(segmento));
        }
    }
    return resultado;
}

bool PoligonoContienePunto(Point_2 pt, const Point_2* pgn_begin, const Point_2* pgn_end,
                           FloatKernel traits)
{
    (void)traits;  // the float kernel, the only one there is
    return DentroOEnElBorde(pt, pgn_begin, pgn_end);
}

bool PoligonosSeSolapan(const Poligono& p, const Poligono& q)
{
    const PoligonoExacto a = Saneado(p);
    const PoligonoExacto b = Saneado(q);
    if (a.is_empty() || b.is_empty())
        return false;
    CGAL::Gps_segment_traits_2<Epeck> traits;
    return CGAL::do_intersect(a, b, traits);
}
