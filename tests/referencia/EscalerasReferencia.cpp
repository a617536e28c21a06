#include "tests/referencia/EscalerasReferencia.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

#include "geometry/Primitivas.h"
#include "staircase/EnvolventeExacta.h"
#include "staircase/Merge.h"
#include "staircase/Staircase.h"

namespace referencia {

using AuxiliarFunctions::SALIDA_ALINEADOS;
using AuxiliarFunctions::SALIDA_CORRECTA;
using AuxiliarFunctions::SALIDA_ERROR;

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

bool ContainsPoint(Line_2 l, Point_2 p, float r, bool modo, Line_2 /*ll*/);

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

namespace {

// The merge of two opposite staircases, with a kernel segment for every pair
// of segments it scans.
constexpr float kTamanoCruce = 3.0f;

TDirecciones octante(const Line_2& l)
{
    const Direction_2 d = l.direction();
    return getDireccion(d.dx(), d.dy());
}

// Keeps in the piece the points of one staircase that do not lie to the right
// of the other staircase's crossing line; a point once removed stays out.
void pasada(const std::vector<_myPoint>& puntos, const Line_2& l, ListOfPoints& pieza,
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
    const std::vector<_myPoint> A = s1.getList();
    const std::vector<_myPoint> B = s2.getList();
    if (A.size() < 2 || B.size() < 2)
        return nullptr;

    int cruces = 0;
    ListOfPoints borrados;
    // When the first crossing's two segments share an octant, s1 goes first.
    bool empiezaPorS1 = true;
    std::unique_ptr<ListOfPoints> pieza;

    for (std::size_t i = 1; i < A.size(); ++i) {
        const Point_2& a0 = A[i - 1].punto;
        const Point_2& a1 = A[i].punto;
        const Segment_2 a(a0, a1);
        const Line_2 la(a0, a1);
        for (std::size_t j = 1; j < B.size(); ++j) {
            const Point_2& b0 = B[j - 1].punto;
            const Point_2& b1 = B[j].punto;
            const Segment_2 b(b0, b1);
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


namespace {

// Dot sizes of the points of the ordinary hull and of the restricted hulls.
constexpr float kTamanoTodas = 4.0f;
constexpr float kTamanoEscalera = 3.0f;

using Pieza = std::unique_ptr<ListOfPoints>;

std::unique_ptr<ListOfPoints> envolventeOrdinaria(const ListOfPoints& puntos)
{
    const std::vector<Point_2> esquinas = EnvolventeExacta(puntos);

    auto resultado = std::make_unique<ListOfPoints>();
    resultado->setRepetidos(true);
    for (const Point_2& p : esquinas)
        resultado->Add(p.x(), p.y(), kTamanoTodas);
    if (!esquinas.empty())
        resultado->Add(esquinas.front().x(), esquinas.front().y(), kTamanoTodas);
    return resultado;
}

// Three or four points whose only two staircases mirror each other.
std::unique_ptr<ListOfPoints> casoEspecial(const ListOfPoints& menor, int numPuntos)
{
    auto resultado = std::make_unique<ListOfPoints>();
    if (numPuntos == 3)
        return resultado;
    resultado->setRepetidos(true);
    const auto desde = menor.begin() + std::min<std::ptrdiff_t>(2, menor.Count());
    const auto hasta = menor.begin() + std::min<std::ptrdiff_t>(5, menor.Count());
    for (auto it = desde; it != hasta; ++it)
        resultado->Add(it->punto.x(), it->punto.y(), kTamanoEscalera);
    return resultado;
}

std::unique_ptr<ListOfPoints> envolventeRestringida(const ListOfPoints& puntos,
                                                    const ListOfDirections& direcciones,
                                                    TCierre modo, int* estado_salida)
{
    const std::vector<_direction> normales = direcciones.CalcularConjuntoN().getList();
    const std::size_t n = normales.size();

    // A single pair of normals has no two consecutive normals to stand a
    // staircase between. (With no points every extreme is the sentinel, every
    // staircase is missing and the hull is simply empty.)
    if (n == 2 && puntos.Count() > 0) {
        *estado_salida = SALIDA_ERROR;
        return std::make_unique<ListOfPoints>();
    }

    std::vector<_myPoint> extremos;
    extremos.reserve(n);
    for (const _direction& d : normales)
        extremos.push_back(puntos.getMaximum(d));

    std::vector<Pieza> escaleras(n);
    int noNulas = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const bool ortogonal = modo == CIERRE_ORTOGONAL ||
                               (::EsDirOrto(normales[i]) && ::EsDirOrto(normales[j]));
        Pieza escalera =
            ortogonal
                ? StairAlgorithmOrthogonal(normales[i], normales[j], extremos[i], extremos[j], puntos)
                : StairAlgorithm(normales[i], normales[j], extremos[i], extremos[j], puntos);
        if (escalera) {
            if (escalera->getEstadoSalida() == SALIDA_ERROR) {
                *estado_salida = SALIDA_ERROR;
                return std::make_unique<ListOfPoints>();
            }
            if (escalera->getEstadoSalida() == SALIDA_ALINEADOS)
                *estado_salida = SALIDA_ALINEADOS;
            ++noNulas;
        }
        escaleras[i] = std::move(escalera);
    }

    const int numPuntos = puntos.Count();
    if ((numPuntos == 3 || numPuntos == 4) && noNulas == 2) {
        const ListOfPoints* a = nullptr;
        const ListOfPoints* b = nullptr;
        for (const Pieza& e : escaleras) {
            if (!e)
                continue;
            (a ? b : a) = e.get();
        }
        if (::Inversos(*a, *b, puntos)) {
            *estado_salida = SALIDA_CORRECTA;
            return casoEspecial(*a, numPuntos);
        }
    }

    // Opposite staircases that cross are merged into one piece; those that do
    // not are strung after the first half.
    const std::size_t h = n / 2;
    bool fusion = true;
    std::vector<Pieza> piezas;
    std::vector<Pieza> resto;
    for (std::size_t i = 0; i < h; ++i) {
        Pieza& a = escaleras[i];
        Pieza& b = escaleras[i + h];
        if (a && b) {
            if (Pieza unida = CalcularInterseccion(*a, *b, &fusion)) {
                piezas.push_back(std::move(unida));
                continue;
            }
        }
        piezas.push_back(std::move(a));
        resto.push_back(std::move(b));
    }
    for (Pieza& b : resto)
        piezas.push_back(std::move(b));

    auto resultado = std::make_unique<ListOfPoints>();
    resultado->setRepetidos(true);
    for (const Pieza& pieza : piezas) {
        if (!pieza)
            continue;
        for (const _myPoint& p : *pieza)
            resultado->Add(p.punto.x(), p.punto.y(), p.r);
    }
    resultado->interseccionRealizada = fusion;
    return resultado;
}

}  // namespace

std::unique_ptr<ListOfPoints> CalcularEnvolvente(ListOfPoints lista_puntos,
                                                 ListOfDirections lista_direcciones, TCierre modo,
                                                 int* estado_salida)
{
    if (modo == CIERRE_TODAS)
        return envolventeOrdinaria(lista_puntos);
    return envolventeRestringida(lista_puntos, lista_direcciones, modo, estado_salida);
}

}  // namespace referencia
