#include "staircase/Staircase.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "geometry/Primitivas.h"
#include "staircase/Candidatos.h"
#include "staircase/Recta.h"

namespace AuxiliarFunctions {

namespace {

using barrido::Candidatos;
using barrido::IndiceOrdenado;
using barrido::Seleccion;
using barrido::VentanaTolerancia;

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

// The hit test of ContainsPoint on the line's coefficients.
bool toca(const Recta& l, float px, float py, float r, bool modo)
{
    const bool horizontal = l.horizontal();
    const bool vertical = l.vertical();
    if (modo && (horizontal || vertical))
        return l.lado(px, py) == 0;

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
        return cerca(l.yEnX(px), py);
    if (vertical)
        return cerca(l.xEnY(py), px);
    const bool porY = cerca(l.yEnX(px), py);
    const bool porX = cerca(l.xEnY(py), px);
    return porY || porX;
}

// Whether the two floats are the very same value, bit for bit (a NaN
// included): a sweep position that a step leaves so has stalled.
bool mismoValor(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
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

// The lines that frame the staircase from maximal1 to maximal2: S through
// maximal2 along perp1 and T through maximal1 along perp2 (the two normals
// turned a quarter turn), U and V through the same points the other way.
struct Marco {
    Direction_2 perp1;
    Direction_2 perp2;
    Line_2 S;
    Line_2 T;
    Line_2 U;
    Line_2 V;

    Marco(const _direction& d1, const _direction& d2, const _myPoint& maximal1, const _myPoint& maximal2)
        : perp1(CuartoDeVuelta(d1.direccion)),
          perp2(CuartoDeVuelta(d2.direccion)),
          S(maximal2.punto, perp1),
          T(maximal1.punto, perp2),
          U(maximal1.punto, -perp1),
          V(maximal2.punto, -perp2)
    {
    }
};

// A staircase under construction: the candidates still free, the points laid
// so far and the vertex line T through the last vertex (also as coefficients).
struct Escalera {
    Direction_2 perp1;
    Direction_2 perp2;
    _myPoint maximal2;
    Candidatos candidatos;
    std::unique_ptr<ListOfPoints> lista;
    Line_2 T;
    Recta t;
};

// Lays the corner on T below candidate i and then the candidate itself. Hands
// back the finished staircase when it is the end point (or no corner can be
// formed); otherwise it becomes the new vertex and null comes back.
std::unique_ptr<ListOfPoints> aceptar(Escalera& e, int i)
{
    const Point_2 q(e.candidatos.x(i), e.candidatos.y(i));
    const auto esquina = PuntoDeCorte(e.T, Line_2(q, e.perp1));
    if (!esquina)
        return fallida(std::move(e.lista));
    e.lista->Add(esquina->x(), esquina->y(), kTamano);
    if (MismoPunto(q, e.maximal2.punto)) {
        e.lista->Add(e.maximal2.punto.x(), e.maximal2.punto.y(), kTamano);
        return std::move(e.lista);
    }
    e.lista->Add(q.x(), q.y(), kTamano);
    e.candidatos.Delete(q.x(), q.y());
    e.T = Line_2(q, e.perp2);
    e.t = Recta::de(e.T);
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

void anadirExtremos(Candidatos& candidatos, const _myPoint& maximal1, const _myPoint& maximal2)
{
    candidatos.Add(maximal1.punto.x(), maximal1.punto.y());
    candidatos.Add(maximal2.punto.x(), maximal2.punto.y());
}

}  // namespace

std::unique_ptr<ListOfPoints> EscaleraGeneral(const _direction& d1, const _direction& d2,
                                              const _myPoint& maximal1, const _myPoint& maximal2,
                                              const ListOfPoints& points)
{
    if (MismoPunto(maximal1.punto, maximal2.punto))
        return nullptr;

    const Marco marco(d1, d2, maximal1, maximal2);
    const auto& [perp1, perp2, S, T, U, V] = marco;
    const auto st = PuntoDeCorte(S, T);
    const auto uv = PuntoDeCorte(U, V);
    if (!st || !uv)
        return sinEsquina();
    const Point_2 region[4] = {maximal1.punto, *st, maximal2.punto, *uv};

    Candidatos candidatos;
    bool alineados = false;
    for (const _myPoint& p : points) {
        const Point_2& q = p.punto;
        if (!EstaDentroDeUnPoligono(q, region, region + 4, FloatKernel()))
            continue;
        int xi = 0;
        int yi = 0;
        if (!alineados && truncarSiCabe(q.x(), xi) && truncarSiCabe(q.y(), yi) &&
            candidatos.isAligned(xi, yi))
            alineados = true;
        candidatos.Add(q.x(), q.y());
    }
    anadirExtremos(candidatos, maximal1, maximal2);

    Escalera e{perp1, perp2, maximal2, std::move(candidatos), empezar(maximal1, alineados), T,
               Recta::de(T)};
    e.candidatos.Delete(maximal1.punto.x(), maximal1.punto.y());

    // Every sweep line has the direction perp1: only its c changes from step to
    // step, and the window of the candidates it can meet follows it.
    const float p1x = perp1.dx();
    const float p1y = perp1.dy();
    const Recta direccionS = Recta::de(S);
    VentanaTolerancia ventana(e.candidatos, direccionS.a, direccionS.b, kTolerancia);
    const std::vector<int> resto = barrido::sinAcotar(e.candidatos);

    // A slanted vertex line is followed one unit at a time along its major
    // axis, so that no step jumps over more than the hit window.
    const bool ejeT = T.is_vertical() || T.is_horizontal();
    const bool porAbscisa = !ejeT && std::fabs(perp2.dx()) > std::fabs(perp2.dy());
    const int paso = porAbscisa ? (perp2.dx() < 0.0f ? -1 : 1) : (perp2.dy() < 0.0f ? -1 : 1);
    const double avanceX = perp2.dx();
    const double avanceY = perp2.dy();

    float bx = maximal1.punto.x();
    float by = maximal1.punto.y();
    float coordenada = porAbscisa ? bx : by;
    double ociosos = 0.0;
    for (;;) {
        // Whether the advance left the sweep where it was (a float too large
        // to move by one unit): every later step then repeats this one.
        bool quieto = false;
        if (ejeT) {
            const float x0 = bx;
            const float y0 = by;
            bx = static_cast<float>(static_cast<double>(bx) + avanceX);
            by = static_cast<float>(static_cast<double>(by) + avanceY);
            quieto = mismoValor(x0, bx) && mismoValor(y0, by);
        } else {
            const float antes = coordenada;
            coordenada = static_cast<float>(static_cast<double>(coordenada) + paso);
            if (porAbscisa) {
                bx = coordenada;
                by = e.t.yEnX(coordenada);
            } else {
                bx = e.t.xEnY(coordenada);
                by = coordenada;
            }
            quieto = mismoValor(antes, coordenada);
        }
        const Recta linea = Recta::porPunto(bx, by, p1x, p1y);

        ociosos += 1.0;
        if (ociosos >= kLimitePasos)
            return fallida(std::move(e.lista));

        // The first candidate in list order that the sweep line meets and that
        // does not lie behind the vertex line. A candidate behind it is passed
        // over on purpose: it is skipped and the walk goes on with the next.
        Seleccion seleccion;
        seleccion.todos = !ventana.indexada();
        seleccion.tramos[0] = ventana.ventana(linea.c);
        seleccion.tramos[1] = resto;
        const int q = barrido::primero(e.candidatos, seleccion, [&linea, &e](float x, float y) {
            return toca(linea, x, y, kTolerancia, false) && e.t.lado(x, y) <= 0;
        });
        if (q < 0) {
            if (quieto)
                return fallida(std::move(e.lista));
            continue;
        }
        if (auto terminada = aceptar(e, q))
            return terminada;
        ociosos = 0.0;
        bx = e.candidatos.x(q);
        by = e.candidatos.y(q);
        coordenada = porAbscisa ? bx : by;
    }
}

std::unique_ptr<ListOfPoints> EscaleraOrtogonal(const _direction& d1, const _direction& d2,
                                                const _myPoint& maximal1, const _myPoint& maximal2,
                                                const ListOfPoints& points)
{
    if (MismoPunto(maximal1.punto, maximal2.punto))
        return nullptr;

    const Marco marco(d1, d2, maximal1, maximal2);
    const auto& [perp1, perp2, S, T, U, V] = marco;
    if (!PuntoDeCorte(S, T))
        return sinEsquina();

    Candidatos candidatos;
    for (const _myPoint& p : points) {
        if (EstaDentroDeUnPoligono(T, S, V, U, p.punto))
            candidatos.Add(p.punto.x(), p.punto.y());
    }
    anadirExtremos(candidatos, maximal1, maximal2);

    Escalera e{perp1, perp2, maximal2, std::move(candidatos), empezar(maximal1, false), T,
               Recta::de(T)};
    e.candidatos.Delete(maximal1.punto.x(), maximal1.punto.y());

    // Position along the axis the sweep travels.
    const bool porX = perp2.dx() != 0.0f;
    const auto posicion = [porX](float x, float y) { return porX ? x : y; };
    const auto detras = [&e](float x, float y) {
        const double v = static_cast<double>(e.t.a) * x + static_cast<double>(e.t.b) * y +
                         static_cast<double>(e.t.c);
        return static_cast<float>(v) > 0.0f;
    };

    // How a sweep line (direction perp1) meets the candidates. An axis-parallel
    // line with unit coefficients meets, among finite points, exactly those
    // with its own x (or y); a slanted one meets them within the tolerance;
    // for anything else every candidate is tested.
    const float p1x = perp1.dx();
    const float p1y = perp1.dy();
    const Recta direccionS = Recta::de(S);
    const bool unidad = std::fabs(direccionS.a) == 1.0f || std::fabs(direccionS.b) == 1.0f;
    const bool exactoEnX = direccionS.vertical() && !direccionS.horizontal() && unidad;
    const bool exactoEnY = direccionS.horizontal() && !direccionS.vertical() && unidad;
    const bool oblicua = !direccionS.horizontal() && !direccionS.vertical();
    std::optional<VentanaTolerancia> ventana;
    if (oblicua)
        ventana.emplace(e.candidatos, direccionS.a, direccionS.b, kTolerancia);
    IndiceOrdenado porPosicion = barrido::indicePorCoordenada(e.candidatos, porX);
    // The exact coordinate is most often the sweep's own position.
    const bool exactoEnPosicion = (exactoEnX && porX) || (exactoEnY && !porX);
    IndiceOrdenado porLinea;
    if ((exactoEnX || exactoEnY) && !exactoEnPosicion)
        porLinea = barrido::indicePorCoordenada(e.candidatos, exactoEnX);
    const std::vector<int> resto = barrido::sinAcotar(e.candidatos);

    // Selects the candidates that the sweep line through (x, y) can meet;
    // `cubierta` tells that the window along the sweep already holds the
    // candidates at the line's own position.
    const auto seleccionar = [&](const Recta& linea, float x, float y, bool cubierta,
                                 Seleccion& s) {
        s.tramos[2] = resto;
        if (oblicua) {
            if (!ventana->indexada())
                s.todos = true;
            else
                s.tramos[1] = ventana->ventana(linea.c);
        } else if (exactoEnX || exactoEnY) {
            if (!std::isfinite(x) || !std::isfinite(y))
                s.todos = true;
            else if (!exactoEnPosicion)
                s.tramos[1] = porLinea.ventana(exactoEnX ? x : y, exactoEnX ? x : y);
            else if (!cubierta)
                s.tramos[1] = porPosicion.ventana(posicion(x, y), posicion(x, y));
        } else {
            s.todos = true;
        }
    };

    float bx = maximal1.punto.x();
    float by = maximal1.punto.y();
    const double avanceX = perp2.dx();
    const double avanceY = perp2.dy();
    double ociosos = 0.0;
    // Each vertex first looks along its own sweep line: points sharing its
    // column or row would otherwise be left behind by the first advance.
    bool lineaPropia = true;
    for (;;) {
        int q = -1;
        if (lineaPropia) {
            const Recta propia = Recta::porPunto(bx, by, p1x, p1y);
            Seleccion seleccion;
            seleccionar(propia, bx, by, false, seleccion);
            q = barrido::primero(e.candidatos, seleccion, [&](float x, float y) {
                return toca(propia, x, y, kTolerancia, true) && !detras(x, y);
            });
            if (q < 0) {
                lineaPropia = false;
                continue;
            }
        } else {
            const float x0 = bx;
            const float y0 = by;
            const float antes = posicion(bx, by);
            bx = static_cast<float>(static_cast<double>(bx) + avanceX);
            by = static_cast<float>(static_cast<double>(by) + avanceY);
            const Recta linea = Recta::porPunto(bx, by, p1x, p1y);

            ociosos += 1.0;
            if (ociosos >= kLimitePasos)
                return fallida(std::move(e.lista));

            // A point that lies between two sweep lines (a fractional distance
            // from the last vertex) is met by the second of them.
            const float ahora = posicion(bx, by);
            const float desde = std::min(antes, ahora);
            const float hasta = std::max(antes, ahora);
            Seleccion seleccion;
            seleccion.tramos[0] = porPosicion.ventana(desde, hasta);
            seleccionar(linea, bx, by, true, seleccion);
            const auto golpea = [&](float x, float y) {
                if (!toca(linea, x, y, kTolerancia, true)) {
                    const float c = posicion(x, y);
                    if (!(desde < c && c < hasta))
                        return false;
                }
                return !detras(x, y);
            };
            q = barrido::primero(e.candidatos, seleccion, golpea);
            if (q < 0) {
                // A step that did not move the sweep is repeated by every
                // later one.
                if (mismoValor(x0, bx) && mismoValor(y0, by))
                    return fallida(std::move(e.lista));
                continue;
            }
        }
        if (auto terminada = aceptar(e, q))
            return terminada;
        ociosos = 0.0;
        bx = e.candidatos.x(q);
        by = e.candidatos.y(q);
        lineaPropia = true;
    }
}

std::unique_ptr<ListOfPoints> StairAlgorithm(_direction d1, _direction d2, _myPoint maximal1,
                                             _myPoint maximal2, ListOfPoints points)
{
    return EscaleraGeneral(d1, d2, maximal1, maximal2, points);
}

std::unique_ptr<ListOfPoints> StairAlgorithmOrthogonal(_direction d1, _direction d2,
                                                       _myPoint maximal1, _myPoint maximal2,
                                                       ListOfPoints points)
{
    return EscaleraOrtogonal(d1, d2, maximal1, maximal2, points);
}

bool ContainsPoint(Line_2 l, Point_2 p, float r, bool modo, Line_2 /*ll*/)
{
    return toca(Recta::de(l), p.x(), p.y(), r, modo);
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
