#include "inflation/ElementoInflado.h"

#include "staircase/EnvolventeExacta.h"

#include <CGAL/Boolean_set_operations_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Gps_segment_traits_2.h>
#include <CGAL/Interval_nt.h>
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

// Exact predicates on the float points widened to double (which is exact):
// every decision below is the exact one.
using Epick = CGAL::Exact_predicates_inexact_constructions_kernel;
using Punto = Epick::Point_2;

// Exact constructions, for the crossings whose nearest float the interval
// estimate cannot settle and for the overlap of polygons that the quick tests
// leave open.
using Epeck = CGAL::Exact_predicates_exact_constructions_kernel;

Punto Ancho(const Point_2& p)
{
    return Ensanchado<Epick>(p);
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

// The crossing of two segments that meet in one point inside both, built
// exactly and rounded to the nearest float point.
Point_2 CruceExacto(const Point_2& e0, const Point_2& e1, const Point_2& f0, const Point_2& f1)
{
    const auto exacto = [](const Point_2& p) { return Ensanchado<Epeck>(p); };
    const std::optional<Epeck::Point_2> x =
        PuntoDeCorte(Epeck::Segment_2(exacto(e0), exacto(e1)), Epeck::Segment_2(exacto(f0), exacto(f1)));
    return Point_2(FlotanteMasProximo(x->x()), FlotanteMasProximo(x->y()));
}

// The float that every value of [inf, sup] rounds to (ties to even), when
// both ends round to the same one. Rounding is monotone, so the exact value
// inside the interval rounds to it as well. A zero is left to the exact
// computation, which tells an exact zero (+0) from a tiny negative value (-0).
std::optional<float> RedondeoSeguro(const CGAL::Interval_nt_advanced& v)
{
    const float a = static_cast<float>(v.inf());
    const float b = static_cast<float>(v.sup());
    if (std::bit_cast<std::uint32_t>(a) != std::bit_cast<std::uint32_t>(b) || a == 0.0f)
        return std::nullopt;
    return a;
}

// A float point as the exact rounding gives it back: an exact zero is +0.
Point_2 SinCeroNegativo(const Point_2& p)
{
    return Point_2(p.x() + 0.0f, p.y() + 0.0f);
}

// The segments (e0, e1) and (f0, f1) cross at one point inside both: that
// point rounded to the nearest float point, from an interval estimate when it
// settles the rounding and exactly otherwise.
Point_2 CruceInterior(const Point_2& e0, const Point_2& e1, const Point_2& f0, const Point_2& f1)
{
    using I = CGAL::Interval_nt_advanced;
    const auto estimacion = [&] {
        // Interval arithmetic needs the processor rounding upwards; the
        // floats are taken from the intervals once the usual rounding is back.
        const CGAL::Protect_FPU_rounding<true> proteccion;
        const auto ancho = [](float v) { return I(static_cast<double>(v)); };
        const I ax = ancho(e0.x()), ay = ancho(e0.y());
        const I dex = ancho(e1.x()) - ax, dey = ancho(e1.y()) - ay;
        const I dfx = ancho(f1.x()) - ancho(f0.x()), dfy = ancho(f1.y()) - ancho(f0.y());
        const I gx = ancho(f0.x()) - ax, gy = ancho(f0.y()) - ay;
        const I t = (gx * dfy - gy * dfx) / (dex * dfy - dey * dfx);
        return std::pair<I, I>(ax + dex * t, ay + dey * t);
    };
    const auto [ix, iy] = estimacion();
    const std::optional<float> x = RedondeoSeguro(ix);
    const std::optional<float> y = RedondeoSeguro(iy);
    if (x && y)
        return Point_2(*x, *y);
    return CruceExacto(e0, e1, f0, f1);
}

// Lexicographic order, by x and then y.
bool MenorXY(const Point_2& a, const Point_2& b)
{
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
}

// The lowest and highest of two points that lie on one line.
std::pair<const Point_2*, const Point_2*> Extremos(const Point_2& a, const Point_2& b)
{
    return MenorXY(a, b) ? std::pair{&a, &b} : std::pair{&b, &a};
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
            const std::optional<Point_2> x = CruceDeAristas(inicio, fin, vb[w], vb[(w + 1) % n]);
            if (x && *x != inicio && *x != fin)
                resultado.push_back(*x);
        }
    }
    return resultado;
}

// ---------------------------------------------------------------------------
// The overlap test.

using Vertices = std::vector<Punto>;

// Whether a polygon without vertices in line with their neighbours is simple:
// no two edges meet except neighbouring ones at their common vertex, which is
// all they can share when no three consecutive vertices are in line.
bool Simple(const Vertices& v)
{
    const std::size_t n = v.size();
    if (n > 16)
        return CGAL::is_simple_2(v.begin(), v.end(), Epick());
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            if (CGAL::do_intersect(Epick::Segment_2(v[i], v[i + 1]), Epick::Segment_2(v[j], v[(j + 1) % n])))
                return false;
        }
    return true;
}

// The polygon as the overlap test takes it: without repeated vertices and
// vertices in line with their neighbours (points inside an edge, spikes that
// run back over an edge), which add no area, then simple and
// counter-clockwise; empty when it has no interior of that kind.
Vertices Saneado(const Poligono& p)
{
    Vertices v;
    v.reserve(p.size());
    for (const Point_2& q : p.container())
        v.push_back(Ancho(q));
    bool cambiado = true;
    while (cambiado && v.size() >= 3) {
        cambiado = false;
        for (std::size_t i = 0; i < v.size() && v.size() >= 3; ++i) {
            const Punto& anterior = v[(i + v.size() - 1) % v.size()];
            const Punto& siguiente = v[(i + 1) % v.size()];
            if (CGAL::orientation(anterior, v[i], siguiente) == CGAL::COLLINEAR) {
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                cambiado = true;
            }
        }
    }
    if (v.size() < 3 || !Simple(v))
        return {};
    // The turn at the lowest of the leftmost vertices gives the orientation.
    const auto menor = std::min_element(v.begin(), v.end(), [](const Punto& a, const Punto& b) {
        return CGAL::compare_xy(a, b) == CGAL::SMALLER;
    });
    const std::size_t i = static_cast<std::size_t>(menor - v.begin());
    switch (CGAL::orientation(v[(i + v.size() - 1) % v.size()], v[i], v[(i + 1) % v.size()])) {
    case CGAL::CLOCKWISE:
        std::reverse(v.begin(), v.end());
        break;
    case CGAL::COLLINEAR:
        return {};
    default:
        break;
    }
    return v;
}

bool CajasSeparadas(const Vertices& a, const Vertices& b)
{
    const CGAL::Bbox_2 ca = CGAL::bbox_2(a.begin(), a.end());
    const CGAL::Bbox_2 cb = CGAL::bbox_2(b.begin(), b.end());
    // Boxes that only touch leave no room for the interiors to meet.
    return ca.xmax() <= cb.xmin() || cb.xmax() <= ca.xmin() || ca.ymax() <= cb.ymin() || cb.ymax() <= ca.ymin();
}

// An edge of `a` and an edge of `b` cross at a point inside both, not in line.
bool CrucePropio(const Vertices& a, const Vertices& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Punto& p = a[i];
        const Punto& q = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            const Punto& r = b[j];
            const Punto& s = b[(j + 1) % b.size()];
            const CGAL::Orientation o1 = CGAL::orientation(p, q, r);
            const CGAL::Orientation o2 = CGAL::orientation(p, q, s);
            if (o1 == CGAL::COLLINEAR || o2 == CGAL::COLLINEAR || o1 == o2)
                continue;
            const CGAL::Orientation o3 = CGAL::orientation(r, s, p);
            const CGAL::Orientation o4 = CGAL::orientation(r, s, q);
            if (o3 != CGAL::COLLINEAR && o4 != CGAL::COLLINEAR && o3 != o4)
                return true;
        }
    }
    return false;
}

// Some vertex of `a` lies strictly inside `b`.
bool VerticeDentro(const Vertices& a, const Vertices& b)
{
    const Epick k{};
    for (const Punto& p : a)
        if (CGAL::bounded_side_2(b.begin(), b.end(), p, k) == CGAL::ON_BOUNDED_SIDE)
            return true;
    return false;
}

// A cleaned counter-clockwise polygon turns left at every vertex.
bool Convexo(const Vertices& a)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        if (CGAL::orientation(a[i], a[(i + 1) % a.size()], a[(i + 2) % a.size()]) != CGAL::LEFT_TURN)
            return false;
    return true;
}

// The line of some edge of `a` leaves all of `b` on its outer side or on it.
bool LadoSeparador(const Vertices& a, const Vertices& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        const Punto& p = a[i];
        const Punto& q = a[(i + 1) % a.size()];
        const bool separa = std::none_of(b.begin(), b.end(), [&](const Punto& r) {
            return CGAL::orientation(p, q, r) == CGAL::LEFT_TURN;
        });
        if (separa)
            return true;
    }
    return false;
}

// The Boolean set operations' test on the cleaned polygons.
bool InterioresSeCortan(const Vertices& a, const Vertices& b)
{
    const auto exacto = [](const Vertices& v) {
        CGAL::Polygon_2<Epeck> p;
        for (const Punto& q : v)
            p.push_back(Epeck::Point_2(q.x(), q.y()));
        return p;
    };
    CGAL::Gps_segment_traits_2<Epeck> traits;
    return CGAL::do_intersect(exacto(a), exacto(b), traits);
}

// The convex hull of the points, counter-clockwise from the lowest of the
// leftmost ones. Three points that make a turn are all corners, which needs
// no hull computation.
std::vector<Point_2> Envolvente(const ListOfPoints& lop)
{
    if (lop.Count() != 3)
        return EnvolventeExacta(lop);
    const auto p = lop.begin();
    const CGAL::Orientation giro = CGAL::orientation(Ancho(p[0].punto), Ancho(p[1].punto), Ancho(p[2].punto));
    if (giro == CGAL::COLLINEAR)
        return EnvolventeExacta(lop);
    std::vector<Point_2> v{p[0].punto, p[1].punto, p[2].punto};
    if (giro == CGAL::RIGHT_TURN)
        std::swap(v[1], v[2]);
    std::rotate(v.begin(), std::min_element(v.begin(), v.end(), MenorXY), v.end());
    return v;
}

}  // namespace

std::optional<Point_2> CruceDeAristas(const Point_2& e0, const Point_2& e1, const Point_2& f0, const Point_2& f1)
{
    if (e0 == e1 || f0 == f1)
        return std::nullopt;
    const Punto a = Ancho(e0), b = Ancho(e1), c = Ancho(f0), d = Ancho(f1);
    const CGAL::Orientation o1 = CGAL::orientation(a, b, c);
    const CGAL::Orientation o2 = CGAL::orientation(a, b, d);
    if (o1 == CGAL::COLLINEAR && o2 == CGAL::COLLINEAR) {
        // Both on one line: a single common point is an end of each.
        const auto [emin, emax] = Extremos(e0, e1);
        const auto [fmin, fmax] = Extremos(f0, f1);
        const Point_2& desde = MenorXY(*emin, *fmin) ? *fmin : *emin;
        const Point_2& hasta = MenorXY(*emax, *fmax) ? *emax : *fmax;
        if (desde == hasta)
            return SinCeroNegativo(desde);
        return std::nullopt;
    }
    if (o1 == o2)
        return std::nullopt;
    const CGAL::Orientation o3 = CGAL::orientation(c, d, a);
    const CGAL::Orientation o4 = CGAL::orientation(c, d, b);
    if (o3 == o4)
        return std::nullopt;
    // One point; an end of one edge when it lies on the other edge.
    if (o1 == CGAL::COLLINEAR)
        return SinCeroNegativo(f0);
    if (o2 == CGAL::COLLINEAR)
        return SinCeroNegativo(f1);
    if (o3 == CGAL::COLLINEAR)
        return SinCeroNegativo(e0);
    if (o4 == CGAL::COLLINEAR)
        return SinCeroNegativo(e1);
    return CruceInterior(e0, e1, f0, f1);
}

ElementoInflado::ElementoInflado(ListOfPoints lop)
{
    const std::vector<Point_2> vertices = Envolvente(lop);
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
    // rounded from their exact values, so both polygons of a pair get the
    // same points.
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
    const Vertices a = Saneado(p);
    const Vertices b = Saneado(q);
    if (a.empty() || b.empty() || CajasSeparadas(a, b))
        return false;
    // A crossing inside two edges, or a vertex inside the other polygon, puts
    // interior against interior next to it.
    if (CrucePropio(a, b) || VerticeDentro(a, b) || VerticeDentro(b, a))
        return true;
    // Convex interiors are apart exactly when the line of one of the edges
    // has the other polygon wholly on its outer side.
    if (Convexo(a) && Convexo(b))
        return !LadoSeparador(a, b) && !LadoSeparador(b, a);
    return InterioresSeCortan(a, b);
}
