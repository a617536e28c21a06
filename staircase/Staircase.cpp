#include "staircase/Staircase.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/Primitivas.h"

namespace AuxiliarFunctions {

namespace {

// A sweep that makes this many steps without meeting a vertex gives up.
constexpr double kLimitePasos = 1000000.0;
// How far from a sweep line, in whole units, a candidate still counts as met.
constexpr float kTolerancia = 3.0f;
// Dot size of every point that a staircase adds after its first.
constexpr float kTamano = 3.0f;

// v truncated toward zero to a 32-bit integer; false when it does not fit.
bool truncarSiCabe(double v, int& entero)
{
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return false;
    entero = static_cast<int>(v);
    return true;
}

std::unique_ptr<ListOfPoints> fallida(std::unique_ptr<ListOfPoints> escalera)
{
    escalera->Clear();
    escalera->setEstadoSalida(SALIDA_ERROR);
    return escalera;
}

// Parallel normals leave no corner to build a staircase around.
std::unique_ptr<ListOfPoints> sinEsquina()
{
    auto escalera = std::make_unique<ListOfPoints>();
    escalera->setEstadoSalida(SALIDA_ERROR);
    return escalera;
}

// A staircase under construction: the candidates still free, the points laid
// so far and the vertex line T through the last vertex.
struct Escalera {
    Direction_2 perp1;
    Direction_2 perp2;
    _myPoint maximal2;
    ListOfPoints candidatos;
    std::unique_ptr<ListOfPoints> lista;
    Line_2 T;
};

// The first candidate, in list order, that the sweep meets and that does not
// lie behind the vertex line.
template <class Golpea, class Detras>
std::optional<Point_2> primerAceptable(const ListOfPoints& candidatos, Golpea golpea,
                                       Detras detras)
{
    for (const _myPoint& p : candidatos) {
        if (golpea(p.punto) && !detras(p.punto))
            return p.punto;
    }
    return std::nullopt;
}

// Lays the corner on T below q and then q itself. Hands back the finished
// staircase when q is the end point (or no corner can be formed); otherwise q
// becomes the new vertex and null comes back.
std::unique_ptr<ListOfPoints> aceptar(Escalera& e, const Point_2& q)
{
    const auto esquina = PuntoDeCorte(e.T, Line_2(q, e.perp1));
    if (!esquina)
        return fallida(std::move(e.lista));
    e.lista->Add(esquina->x(), esquina->y(), kTamano);
    if (MismoPunto(q, e.maximal2.punto)) {
        e.lista->Add(e.maximal2.punto.x(), e.maximal2.punto.y(), kTamano);
        return std::move(e.lista);
    }
    e.lista->Add(q.x(), q.y(), kTamano);
    e.candidatos.Delete(_myPoint{q, kTamano});
    e.T = Line_2(q, e.perp2);
    return nullptr;
}

std::unique_ptr<ListOfPoints> empezar(const _myPoint& maximal1, bool alineados)
{
    auto escalera = std::make_unique<ListOfPoints>();
    escalera->setRepetidos(false);
    escalera->Add(maximal1.punto.x(), maximal1.punto.y(), maximal1.r);
    if (alineados)
        escalera->setEstadoSalida(SALIDA_ALINEADOS);
    return escalera;
}

void anadirExtremos(ListOfPoints& candidatos, const _myPoint& maximal1, const _myPoint& maximal2)
{
    candidatos.Add(maximal1.punto.x(), maximal1.punto.y(), kTamano);
    candidatos.Add(maximal2.punto.x(), maximal2.punto.y(), kTamano);
}

}  // namespace

std::unique_ptr<ListOfPoints> StairAlgorithm(_direction d1, _direction d2, _myPoint maximal1,
                                             _myPoint maximal2, ListOfPoints points)
{
    if (MismoPunto(maximal1.punto, maximal2.punto))
        return nullptr;

    const Direction_2 perp1 = CuartoDeVuelta(d1.direccion);
    const Direction_2 perp2 = CuartoDeVuelta(d2.direccion);
    Line_2 S(maximal2.punto, perp1);
    const Line_2 T(maximal1.punto, perp2);
    const Line_2 U(maximal1.punto, -perp1);
    const Line_2 V(maximal2.punto, -perp2);
    const auto st = PuntoDeCorte(S, T);
    const auto uv = PuntoDeCorte(U, V);
    if (!st || !uv)
        return sinEsquina();
    const Point_2 region[4] = {maximal1.punto, *st, maximal2.punto, *uv};

    ListOfPoints candidatos;
    bool alineados = false;
    for (const _myPoint& p : points) {
        const Point_2& q = p.punto;
        if (!EstaDentroDeUnPoligono(q, region, region + 4, FloatKernel()))
            continue;
        int xi = 0;
        int yi = 0;
        if (truncarSiCabe(q.x(), xi) && truncarSiCabe(q.y(), yi) && candidatos.isAligned(xi, yi))
            alineados = true;
        candidatos.Add(q.x(), q.y(), kTamano);
    }
    anadirExtremos(candidatos, maximal1, maximal2);

    Escalera e{perp1, perp2, maximal2, std::move(candidatos), empezar(maximal1, alineados), T};
    e.candidatos.Delete(maximal1);

    // A slanted vertex line is followed one unit at a time along its major
    // axis, so that no step jumps over more than the hit window.
    const bool ejeT = T.is_vertical() || T.is_horizontal();
    const bool porAbscisa = !ejeT && std::fabs(perp2.dx()) > std::fabs(perp2.dy());
    const int paso = porAbscisa ? (perp2.dx() < 0.0f ? -1 : 1) : (perp2.dy() < 0.0f ? -1 : 1);

    Point_2 barrido = maximal1.punto;
    float coordenada = porAbscisa ? barrido.x() : barrido.y();
    double ociosos = 0.0;
    for (;;) {
        if (ejeT) {
            barrido = Point_2(static_cast<float>(static_cast<double>(barrido.x()) + perp2.dx()),
                              static_cast<float>(static_cast<double>(barrido.y()) + perp2.dy()));
        } else {
            coordenada = static_cast<float>(static_cast<double>(coordenada) + paso);
            barrido = porAbscisa ? Point_2(coordenada, e.T.y_at_x(coordenada))
                                 : Point_2(e.T.x_at_y(coordenada), coordenada);
        }
        S = Line_2(barrido, perp1);

        ociosos += 1.0;
        if (ociosos >= kLimitePasos)
            return fallida(std::move(e.lista));

        const auto q = primerAceptable(
            e.candidatos,
            [&S, &e](const Point_2& p) { return ContainsPoint(S, p, kTolerancia, false, e.T); },
            [&e](const Point_2& p) { return e.T.has_on_positive_side(p); });
        if (!q)
            continue;
        if (auto terminada = aceptar(e, *q))
            return terminada;
        ociosos = 0.0;
        barrido = *q;
        coordenada = porAbscisa ? q->x() : q->y();
    }
}

std::unique_ptr<ListOfPoints> StairAlgorithmOrthogonal(_direction d1, _direction d2,
                                                       _myPoint maximal1, _myPoint maximal2,
                                                       ListOfPoints points)
{
    if (MismoPunto(maximal1.punto, maximal2.punto))
        return nullptr;

    const Direction_2 perp1 = CuartoDeVuelta(d1.direccion);
    const Direction_2 perp2 = CuartoDeVuelta(d2.direccion);
    const Line_2 S(maximal2.punto, perp1);
    const Line_2 T(maximal1.punto, perp2);
    const Line_2 U(maximal1.punto, -perp1);
    const Line_2 V(maximal2.punto, -perp2);
    if (!PuntoDeCorte(S, T))
        return sinEsquina();

    ListOfPoints candidatos;
    for (const _myPoint& p : points) {
        if (EstaDentroDeUnPoligono(T, S, V, U, p.punto))
            candidatos.Add(p.punto.x(), p.punto.y(), kTamano);
    }
    anadirExtremos(candidatos, maximal1, maximal2);

    Escalera e{perp1, perp2, maximal2, std::move(candidatos), empezar(maximal1, false), T};
    e.candidatos.Delete(maximal1);

    // Position along the axis the sweep travels.
    const bool porX = perp2.dx() != 0.0f;
    const auto posicion = [porX](const Point_2& p) { return porX ? p.x() : p.y(); };
    const auto detras = [&e](const Point_2& q) {
        const double v = static_cast<double>(e.T.a()) * q.x() + static_cast<double>(e.T.b()) * q.y() +
                         static_cast<double>(e.T.c());
        return static_cast<float>(v) > 0.0f;
    };

    Point_2 barrido = maximal1.punto;
    double ociosos = 0.0;
    // Each vertex first looks along its own sweep line: points sharing its
    // column or row would otherwise be left behind by the first advance.
    bool lineaPropia = true;
    for (;;) {
        std::optional<Point_2> q;
        if (lineaPropia) {
            const Line_2 propia(barrido, perp1);
            q = primerAceptable(
                e.candidatos,
                [&propia, &e](const Point_2& p) { return ContainsPoint(propia, p, kTolerancia, true, e.T); },
                detras);
            if (!q) {
                lineaPropia = false;
                continue;
            }
        } else {
            const float antes = posicion(barrido);
            barrido = Point_2(static_cast<float>(static_cast<double>(barrido.x()) + perp2.dx()),
                              static_cast<float>(static_cast<double>(barrido.y()) + perp2.dy()));
            const Line_2 linea(barrido, perp1);

            ociosos += 1.0;
            if (ociosos >= kLimitePasos)
                return fallida(std::move(e.lista));

            // A point that lies between two sweep lines (a fractional distance
            // from the last vertex) is met by the second of them.
            const float ahora = posicion(barrido);
            const float desde = std::min(antes, ahora);
            const float hasta = std::max(antes, ahora);
            q = primerAceptable(
                e.candidatos,
                [&](const Point_2& p) {
                    if (ContainsPoint(linea, p, kTolerancia, true, e.T))
                        return true;
                    const float c = posicion(p);
                    return desde < c && c < hasta;
                },
                detras);
            if (!q)
                continue;
        }
        if (auto terminada = aceptar(e, *q))
            return terminada;
        ociosos = 0.0;
        barrido = *q;
        lineaPropia = true;
    }
}

bool ContainsPoint(Line_2 l, Point_2 p, float r, bool modo, Line_2 /*ll*/)
{
    const bool horizontal = l.is_horizontal();
    const bool vertical = l.is_vertical();
    if (modo && (horizontal || vertical))
        return l.oriented_side(p) == CGAL::ON_ORIENTED_BOUNDARY;

    // Whether the line's coordinate, truncated, lies strictly within r of the
    // point's own.
    const auto cerca = [r](float deLaLinea, float delPunto) {
        int t = 0;
        if (!truncarSiCabe(deLaLinea, t))
            return false;
        const double v = t;
        return static_cast<double>(delPunto) - r < v && v < static_cast<double>(delPunto) + r;
    };
    if (horizontal)
        return cerca(l.y_at_x(p.x()), p.y());
    if (vertical)
        return cerca(l.x_at_y(p.y()), p.x());
    const bool porY = cerca(l.y_at_x(p.x()), p.y());
    const bool porX = cerca(l.x_at_y(p.y()), p.x());
    return porY || porX;
}

bool EstaDentroPlano(Line_2 line1, Line_2 line2, Point_2 point)
{
    return line1.oriented_side(point) == CGAL::ON_POSITIVE_SIDE &&
           line2.oriented_side(point) == CGAL::ON_POSITIVE_SIDE;
}

}  // namespace AuxiliarFunctions

bool EstaDentroDeUnPoligono(Point_2 pt, const Point_2* pgn_begin, const Point_2* pgn_end,
                            FloatKernel traits)
{
    (void)traits;  // the float kernel, the only one there is
    return DentroOEnElBorde(pt, pgn_begin, pgn_end);
}

bool EstaDentroDeUnPoligono(Line_2 l1, Line_2 l2, Line_2 l3, Line_2 l4, Point_2 punto_check)
{
    const CGAL::Oriented_side lados[] = {l1.oriented_side(punto_check), l2.oriented_side(punto_check),
                                         l3.oriented_side(punto_check), l4.oriented_side(punto_check)};
    const auto es = [](CGAL::Oriented_side s) {
        return [s](CGAL::Oriented_side l) { return l == s; };
    };
    return std::all_of(std::begin(lados), std::end(lados), es(CGAL::ON_NEGATIVE_SIDE)) ||
           std::any_of(std::begin(lados), std::end(lados), es(CGAL::ON_ORIENTED_BOUNDARY));
}
