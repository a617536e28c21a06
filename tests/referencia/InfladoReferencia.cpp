#include "tests/referencia/InfladoReferencia.h"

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

namespace referencia {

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

}  // namespace

// Nothing when the edges do not meet or overlap along a piece; an edge of
// zero length lying on the other edge is such an overlap.
std::optional<Point_2> CruceDeAristas(const Point_2& e0, const Point_2& e1, const Point_2& f0, const Point_2& f1)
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

namespace {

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
    auto dentro = [&](const Point_2& p) {
        return DentroOEnElBorde(p, h.data(), h.data() + h.size());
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

bool PoligonosSeSolapan(const Poligono& p, const Poligono& q)
{
    const PoligonoExacto a = Saneado(p);
    const PoligonoExacto b = Saneado(q);
    if (a.is_empty() || b.is_empty())
        return false;
    CGAL::Gps_segment_traits_2<Epeck> traits;
    return CGAL::do_intersect(a, b, traits);
}

namespace {

// The turned angles of a quadrilateral's sides in pass k, whole degrees, and
// whether both have reached their caps.
struct Giro {
    int angA;
    int angB;
    bool enTopes;
};

Giro GiroDelPaso(const Estado& e, int k)
{
    const float r = static_cast<float>(5 * (k + 1));
    const double theta = static_cast<double>(e.direccionArista.angulo);
    const float alfa = e.direccionAnterior.angulo;
    const float beta = e.direccionSiguiente.angulo;
    // No wrapping at 0 and 360: a cap across 0 degrees holds from the start.
    const int angA = std::max(static_cast<int>(theta - static_cast<double>(r)), static_cast<int>(alfa));
    const int angB = std::min(static_cast<int>(theta + static_cast<double>(r)), static_cast<int>(beta));
    return Giro{angA, angB, static_cast<float>(angA) == alfa && static_cast<float>(angB) == beta};
}

// Where the line through p with direction dp meets the line through q with
// direction dq; nothing when they are parallel.
std::optional<Point_2> Encuentro(const Point_2& p, const Direction_2& dp, const Point_2& q,
                                 const Direction_2& dq)
{
    return PuntoDeCorte(Line_2(p, dp), Line_2(q, dq));
}

Point_2 RedondeadoAlEntero(const Point_2& p)
{
    return Point_2(RedondearAlEnteroMasProximo(p.x()), RedondearAlEnteroMasProximo(p.y()));
}

// The quadrilateral [a, P1, b, P2] of the edge a → b: sides a–P1 and b–P2
// along angA, P1–b and P2–a along angB. Parallel turned sides have no apex;
// each missing apex then falls onto the edge end its first side starts from,
// which leaves the quadrilateral flat on its edge.
Poligono Cuadrilatero(const Point_2& a, const Point_2& b, int angA, int angB, bool redondear)
{
    const Direction_2 dirA = ObtenerVectorAngulo(angA).direccion;
    const Direction_2 dirB = ObtenerVectorAngulo(angB).direccion;
    Point_2 p1 = Encuentro(a, dirA, b, dirB).value_or(a);
    Point_2 p2 = Encuentro(b, dirA, a, dirB).value_or(b);
    if (redondear) {
        p1 = RedondeadoAlEntero(p1);
        p2 = RedondeadoAlEntero(p2);
    }
    const Point_2 vertices[] = {a, p1, b, p2};
    return Poligono(std::begin(vertices), std::end(vertices));
}

}  // namespace

Inflador::Inflador(ListOfDirections lod, ListOfPoints lop)
    : vectorDirecciones(lod.getList()), direcciones(std::move(lod)), puntos(std::move(lop))
{
    elemento = std::make_unique<ElementoInflado>(puntos);
}

Estado Inflador::PrimerEstado(const Point_2& a, const Point_2& b) const
{
    Estado e;
    const Direction_2 d = Line_2(a, b).direction();
    e.direccionArista = _direction{d, static_cast<float>(ObtenerAnguloVector(d))};
    if (!direcciones.Contains(d)) {
        const std::size_t n = vectorDirecciones.size();
        for (std::size_t j = 0; j < n; ++j) {
            const _direction& anterior = vectorDirecciones[j];
            const _direction& siguiente = vectorDirecciones[(j + 1) % n];
            // Two equal or opposite neighbours (a set of fewer than two
            // angles) bound no quadrilateral.
            if (siguiente.direccion == anterior.direccion || siguiente.direccion == -anterior.direccion)
                continue;
            if (!d.counterclockwise_in_between(anterior.direccion, siguiente.direccion))
                continue;
            e.esArista = false;
            e.direccionAnterior = anterior;
            e.direccionSiguiente = siguiente;
            const Giro g = GiroDelPaso(e, 0);
            e.poligono = Cuadrilatero(a, b, g.angA, g.angB, false);
            return e;
        }
    }
    // An allowed edge, or one without allowed directions around it, stays as it is.
    e.esArista = true;
    e.poligono.push_back(a);
    e.poligono.push_back(b);
    e.direccionSiguiente.angulo = -1.0f;
    e.direccionAnterior.angulo = -1.0f;
    return e;
}

void Inflador::Inflar()
{
    if (!estadoActual) {
        const std::vector<Point_2>& h = elemento->getEnvolvente().container();
        std::vector<Estado> estados;
        // A single point has no edge; two points have the edges there and back.
        if (h.size() >= 2)
            for (std::size_t i = 0; i < h.size(); ++i)
                estados.push_back(PrimerEstado(h[i], h[(i + 1) % h.size()]));
        Registrar(std::move(estados));
        return;
    }

    const int k = numPasos;
    // Sets of whole degrees reach every cap by this pass. With other angles
    // the turn has stopped by then at the whole degrees the caps truncate to,
    // which it can never leave, and the run ends there.
    const bool ultimoPaso = k >= kPasosMaximos - 1;
    bool enTopes = true;
    std::vector<Estado> estados;
    for (const Estado& anterior : estadoActual->getEstados()) {
        Estado e = anterior;
        if (!e.esArista) {
            const Giro g = GiroDelPaso(e, k);
            if (!g.enTopes && !ultimoPaso)
                enTopes = false;
            e.poligono = Cuadrilatero(anterior.poligono[0], anterior.poligono[2], g.angA, g.angB, enTopes);
        }
        estados.push_back(std::move(e));
    }
    Registrar(std::move(estados));
    terminado = enTopes;
    if (enTopes)
        Terminar();
}

void Inflador::Registrar(std::vector<Estado> estados)
{
    estadoActual = std::make_unique<EstadoInflado>(std::move(estados));
    estadoActual->setPaso(numPasos);
    ++numPasos;
    historial.push_back(*estadoActual);
}

void Inflador::Terminar()
{
    std::vector<std::unique_ptr<ListOfPoints>> aristas;
    for (const Estado& e : estadoActual->getEstados()) {
        if (!e.esArista) {
            elemento->AddPoligono(e.poligono);
            continue;
        }
        auto segmento = std::make_unique<ListOfPoints>();
        segmento->Add(e.poligono[0].x(), e.poligono[0].y(), 3.0f);
        segmento->Add(e.poligono[1].x(), e.poligono[1].y(), 3.0f);
        aristas.push_back(std::move(segmento));
    }
    elemento->InterseccionDePoligonos();
    segmentosResultado = elemento->SegmentosResultado();
    for (auto& segmento : aristas)
        segmentosResultado.push_back(std::move(segmento));
}

}  // namespace referencia
