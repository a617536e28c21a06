/*
 * Builds the polyline to draw for the hull of a point set. The ordinary hull comes from the exact
 * hull and is closed by its first corner. A restricted hull takes the extreme point for each
 * normal direction and a staircase between each pair of consecutive normals. Three or four points
 * whose only two staircases mirror each other take a fixed shortcut. Otherwise opposite staircases
 * are merged where they cross, and the pieces are concatenated. Every step reports through the
 * status that the caller passes by pointer.
 */
#include "staircase/CalcularEnvolvente.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "geometry/Primitivas.h"
#include "staircase/EnvolventeExacta.h"
#include "staircase/Merge.h"
#include "staircase/Staircase.h"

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
    // The first corner is added again to close the polyline. With no corners the result stays
    // empty.
    if (!esquinas.empty())
        resultado->Add(esquinas.front().x(), esquinas.front().y(), kTamanoTodas);
    return resultado;
}

// Three or four points whose only two staircases mirror each other.
std::unique_ptr<ListOfPoints> casoEspecial(const ListOfPoints& menor, int numPuntos)
{
    auto resultado = std::make_unique<ListOfPoints>();
    // Three points give an empty result.
    if (numPuntos == 3)
        return resultado;
    resultado->setRepetidos(true);
    // Takes points 2 to 4 of the first staircase, fewer when it is short: one of 4 points gives
    // its third and fourth.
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
        *estado_salida = AuxiliarFunctions::SALIDA_ERROR;
        return std::make_unique<ListOfPoints>();
    }

    std::vector<_myPoint> extremos;
    extremos.reserve(n);
    // extremos[i] is the point that getMaximum returns for normals[i], and it is shared by
    // staircases i-1 and i.
    for (const _direction& d : normales)
        extremos.push_back(puntos.getMaximum(d));

    std::vector<Pieza> escaleras(n);
    int noNulas = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The index wraps, so the last normal pairs with the first to close the hull.
        const std::size_t j = (i + 1) % n;
        // The orthogonal staircase is used when the mode asks for it or when both normals lie on
        // an axis.
        const bool ortogonal = modo == CIERRE_ORTOGONAL ||
                               (EsDirOrto(normales[i]) && EsDirOrto(normales[j]));
        Pieza escalera =
            ortogonal
                ? AuxiliarFunctions::EscaleraOrtogonal(normales[i], normales[j], extremos[i],
                                                       extremos[j], puntos)
                : AuxiliarFunctions::EscaleraGeneral(normales[i], normales[j], extremos[i],
                                                     extremos[j], puntos);
        // A null staircase counts as missing. An error ends the hull at once with an empty result.
        // The aligned status is recorded, but building continues.
        if (escalera) {
            if (escalera->getEstadoSalida() == AuxiliarFunctions::SALIDA_ERROR) {
                *estado_salida = AuxiliarFunctions::SALIDA_ERROR;
                return std::make_unique<ListOfPoints>();
            }
            if (escalera->getEstadoSalida() == AuxiliarFunctions::SALIDA_ALINEADOS)
                *estado_salida = AuxiliarFunctions::SALIDA_ALINEADOS;
            ++noNulas;
        }
        escaleras[i] = std::move(escalera);
    }

    const int numPuntos = puntos.Count();
    // Exactly two staircases are non-null here, so the loop below sets both a and b.
    if ((numPuntos == 3 || numPuntos == 4) && noNulas == 2) {
        const ListOfPoints* a = nullptr;
        const ListOfPoints* b = nullptr;
        for (const Pieza& e : escaleras) {
            if (!e)
                continue;
            (a ? b : a) = e.get();
        }
        // The correct status overrides an aligned status recorded earlier.
        if (Inversos(*a, *b, puntos)) {
            *estado_salida = AuxiliarFunctions::SALIDA_CORRECTA;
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
        // Staircase i faces staircase i + h: with n = 8, 0 faces 4 and 3 faces 7.
        Pieza& b = escaleras[i + h];
        if (a && b) {
            // The merge may clear fusion, and once it is false it stays false for the whole
            // result.
            if (Pieza unida = AuxiliarFunctions::CalcularInterseccion(*a, *b, &fusion)) {
                piezas.push_back(std::move(unida));
                continue;
            }
        }
        // A null staircase is kept in its slot and skipped when points are copied below.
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
        // Each point keeps the dot size its staircase gave it.
        for (const _myPoint& p : *pieza)
            resultado->Add(p.punto.x(), p.punto.y(), p.r);
    }
    resultado->interseccionRealizada = fusion;
    return resultado;
}

}  // namespace

namespace AuxiliarFunctions {

std::unique_ptr<ListOfPoints> CalcularEnvolvente(ListOfPoints lista_puntos,
                                                 ListOfDirections lista_direcciones, TCierre modo,
                                                 int* estado_salida)
{
    if (modo == CIERRE_TODAS)
        return envolventeOrdinaria(lista_puntos);
    return envolventeRestringida(lista_puntos, lista_direcciones, modo, estado_salida);
}

}  // namespace AuxiliarFunctions

bool Inversos(const ListOfPoints& ms1, const ListOfPoints& ms2, const ListOfPoints& lp)
{
    // Lists of different lengths, or two empty lists, are never mirrors.
    if (ms1.Count() != ms2.Count() || ms1.Count() == 0)
        return false;
    for (const _myPoint& p : lp) {
        const float x = p.punto.x();
        const float y = p.punto.y();
        if (!ms1.Contains(x, y) || !ms2.Contains(x, y))
            return false;
    }
    const Point_2& primero1 = ms1.begin()->punto;
    const Point_2& ultimo1 = std::prev(ms1.end())->punto;
    const Point_2& primero2 = ms2.begin()->punto;
    const Point_2& ultimo2 = std::prev(ms2.end())->punto;
    // Each staircase must start at the other's last point, as a staircase traced backwards does.
    return MismoPunto(primero1, ultimo2) && MismoPunto(ultimo1, primero2);
}

bool EsDirOrto(_direction d)
{
    // The float angle is compared exactly, so 90.0001 does not count.
    return d.angulo == 0.0f || d.angulo == 90.0f || d.angulo == 180.0f || d.angulo == 270.0f;
}
