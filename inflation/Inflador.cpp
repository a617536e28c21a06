#include "inflation/Inflador.h"

#include <algorithm>
#include <optional>

#include "geometry/Primitivas.h"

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

Point_2 Redondeado(const Point_2& p)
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
        p1 = Redondeado(p1);
        p2 = Redondeado(p2);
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
