#include "inflation/Inflador.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "staircase/Recta.h"

namespace {

// The turned angles of a quadrilateral's sides in pass k, whole degrees, and
// whether both have reached their caps.
struct Giro {
    int angA;
    int angB;
    bool enTopes;
};

// θ the edge's angle, α and β its clockwise and counter-clockwise caps.
Giro GiroDelPaso(float angulo, float alfa, float beta, int k)
{
    const float r = static_cast<float>(5 * (k + 1));
    const double theta = static_cast<double>(angulo);
    // No wrapping at 0 and 360: a cap across 0 degrees holds from the start.
    const int angA = std::max(static_cast<int>(theta - static_cast<double>(r)), static_cast<int>(alfa));
    const int angB = std::min(static_cast<int>(theta + static_cast<double>(r)), static_cast<int>(beta));
    return Giro{angA, angB, static_cast<float>(angA) == alfa && static_cast<float>(angB) == beta};
}

// Where the line through p with direction dp meets the line through q with
// direction dq; nothing when they are parallel or the point does not fit a
// float. The float operations, in their order, are those of the kernel's
// intersection of two lines, without building either line.
std::optional<Point_2> Encuentro(const Point_2& p, const Direction_2& dp, const Point_2& q,
                                 const Direction_2& dq)
{
    const Recta l1 = Recta::porPunto(p.x(), p.y(), dp.dx(), dp.dy());
    const Recta l2 = Recta::porPunto(q.x(), q.y(), dq.dx(), dq.dy());
    const float denominador = l1.a * l2.b - l2.a * l1.b;
    if (denominador == 0.0f)
        return std::nullopt;
    const float x = l1.b * l2.c - l2.b * l1.c;
    const float y = l2.a * l1.c - l1.a * l2.c;
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    const float xw = x / denominador;
    const float yw = y / denominador;
    if (!std::isfinite(xw) || !std::isfinite(yw))
        return std::nullopt;
    return Point_2(xw, yw);
}

// The direction of a whole-degree angle, as ObtenerVectorAngulo gives it;
// those of 0 to 359 degrees are worked out once.
Direction_2 DireccionDelAngulo(int grados)
{
    static const std::vector<Direction_2> tabla = [] {
        std::vector<Direction_2> t;
        for (int g = 0; g < 360; ++g)
            t.push_back(ObtenerVectorAngulo(g).direccion);
        return t;
    }();
    if (grados >= 0 && grados < 360)
        return tabla[static_cast<std::size_t>(grados)];
    return ObtenerVectorAngulo(grados).direccion;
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
    const Direction_2 dirA = DireccionDelAngulo(angA);
    const Direction_2 dirB = DireccionDelAngulo(angB);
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

Inflador::Arista Inflador::PrimeraArista(const Point_2& a, const Point_2& b) const
{
    Arista r;
    const Direction_2 d = Line_2(a, b).direction();
    r.angulo = static_cast<float>(ObtenerAnguloVector(d));
    if (direcciones.Contains(d))
        return r;
    const std::size_t n = vectorDirecciones.size();
    for (std::size_t j = 0; j < n; ++j) {
        const _direction& anterior = vectorDirecciones[j];
        const _direction& siguiente = vectorDirecciones[(j + 1) % n];
        // Two equal or opposite neighbours (a set of fewer than two angles)
        // bound no quadrilateral.
        if (siguiente.direccion == anterior.direccion || siguiente.direccion == -anterior.direccion)
            continue;
        if (!d.counterclockwise_in_between(anterior.direccion, siguiente.direccion))
            continue;
        r.anterior = static_cast<int>(j);
        r.siguiente = static_cast<int>((j + 1) % n);
        return r;
    }
    // No allowed directions around it: the edge stays as it is.
    return r;
}

void Inflador::Inflar()
{
    if (numPasos == 0) {
        const std::vector<Point_2>& h = elemento->getEnvolvente().container();
        // A single point has no edge; two points have the edges there and back.
        if (h.size() >= 2)
            for (std::size_t i = 0; i < h.size(); ++i)
                aristas.push_back(PrimeraArista(h[i], h[(i + 1) % h.size()]));
        // The first pass never finishes the run.
        numPasos = 1;
        return;
    }

    const int k = numPasos;
    // Sets of whole degrees reach every cap by this pass. With other angles
    // the turn has stopped by then at the whole degrees the caps truncate to,
    // which it can never leave, and the run ends there.
    const bool ultimoPaso = k >= kPasosMaximos - 1;
    bool enTopes = true;
    for (const Arista& r : aristas)
        if (r.anterior != kSinTopes && !ultimoPaso &&
            !GiroDelPaso(r.angulo, vectorDirecciones[static_cast<std::size_t>(r.anterior)].angulo,
                         vectorDirecciones[static_cast<std::size_t>(r.siguiente)].angulo, k)
                 .enTopes)
            enTopes = false;
    ++numPasos;
    terminado = enTopes;
    if (enTopes)
        Terminar();
}

EstadoInflado Inflador::getPaso(int paso) const
{
    const std::vector<Point_2>& h = elemento->getEnvolvente().container();
    const bool ultimoPaso = paso >= kPasosMaximos - 1;
    // The apexes of a quadrilateral are rounded in a later pass once it and
    // every quadrilateral before it stand at both caps; the first pass
    // rounds nothing.
    bool enTopes = paso > 0;
    std::vector<Estado> estados;
    estados.reserve(aristas.size());
    for (std::size_t i = 0; i < aristas.size(); ++i) {
        const Arista& r = aristas[i];
        const Point_2& a = h[i];
        const Point_2& b = h[(i + 1) % h.size()];
        Estado e;
        e.direccionArista = _direction{Line_2(a, b).direction(), r.angulo};
        if (r.anterior == kSinTopes) {
            e.esArista = true;
            e.poligono.push_back(a);
            e.poligono.push_back(b);
            e.direccionSiguiente.angulo = -1.0f;
            e.direccionAnterior.angulo = -1.0f;
        } else {
            e.esArista = false;
            e.direccionAnterior = vectorDirecciones[static_cast<std::size_t>(r.anterior)];
            e.direccionSiguiente = vectorDirecciones[static_cast<std::size_t>(r.siguiente)];
            const Giro g = GiroDelPaso(r.angulo, e.direccionAnterior.angulo, e.direccionSiguiente.angulo, paso);
            if (!g.enTopes && !ultimoPaso)
                enTopes = false;
            e.poligono = Cuadrilatero(a, b, g.angA, g.angB, enTopes);
        }
        estados.push_back(std::move(e));
    }
    EstadoInflado resultado(std::move(estados));
    resultado.setPaso(paso);
    return resultado;
}

std::unique_ptr<EstadoInflado> Inflador::getEstadoActual() const
{
    if (numPasos == 0)
        return nullptr;
    return std::make_unique<EstadoInflado>(getPaso(numPasos - 1));
}

void Inflador::Terminar()
{
    // The finishing pass stands at every cap, so its step holds each
    // quadrilateral with its apexes rounded.
    std::vector<std::unique_ptr<ListOfPoints>> bordes;
    for (const Estado& e : getPaso(numPasos - 1).getEstados()) {
        if (!e.esArista) {
            elemento->AddPoligono(e.poligono);
            continue;
        }
        auto segmento = std::make_unique<ListOfPoints>();
        segmento->Add(e.poligono[0].x(), e.poligono[0].y(), 3.0f);
        segmento->Add(e.poligono[1].x(), e.poligono[1].y(), 3.0f);
        bordes.push_back(std::move(segmento));
    }
    elemento->InterseccionDePoligonos();
    segmentosResultado = elemento->SegmentosResultado();
    for (auto& segmento : bordes)
        segmentosResultado.push_back(std::move(segmento));
}

std::size_t HistorialInflado::size() const
{
    return static_cast<std::size_t>(inflador->numPasos);
}

EstadoInflado HistorialInflado::operator[](std::size_t paso) const
{
    return inflador->getPaso(static_cast<int>(paso));
}

EstadoInflado HistorialInflado::at(std::size_t paso) const
{
    if (paso >= size())
        throw std::out_of_range("HistorialInflado::at");
    return (*this)[paso];
}

EstadoInflado HistorialInflado::const_iterator::operator*() const
{
    return inflador->getPaso(paso);
}
