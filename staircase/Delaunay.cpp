#include "staircase/Delaunay.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "geometry/Primitivas.h"

namespace {

// The triangulation decides with exact predicates on the float coordinates
// (widened to double, which is exact): single-precision tests can hang in
// point location or break the Delaunay property on nearly degenerate input.
// The kernel is a type of its own so that point location walks with the exact
// tests alone, as it does over a plain kernel, rather than taking the
// library's approximate shortcut first: where the float tests are right, the
// faces and their order are those of the float triangulation. A vertex keeps
// the point first inserted at its place, and narrowing its coordinates back
// to float gives that input point's own floats.
struct KernelDelaunay : CGAL::Exact_predicates_inexact_constructions_kernel {};
using Triangulacion = CGAL::Delaunay_triangulation_2<KernelDelaunay>;
using Vertice = Triangulacion::Vertex_handle;

// A grid of cells over the bounding box of the input's points, each cell
// holding the last vertex inserted in it: a vertex near a new point, from
// which locating the point takes a few steps instead of a walk across the
// whole triangulation.
class Rejilla {
public:
    explicit Rejilla(const ListOfPoints& puntos)
    {
        double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
        std::size_t n = 0;
        for (const _myPoint& p : puntos) {
            const double x = p.punto.x();
            const double y = p.punto.y();
            if (!std::isfinite(x) || !std::isfinite(y))
                continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
            ++n;
        }
        if (n == 0)
            return;
        // About one cell per point, as square as the box allows; a box that
        // is a mere segment is cut along its length.
        const double ancho = x1 - x0;
        const double alto = y1 - y0;
        double lado = std::sqrt(ancho * alto / static_cast<double>(n));
        if (!(lado > 0.0))
            lado = std::max(ancho, alto) / static_cast<double>(n);
        columnas = Celdas(ancho, lado, n);
        filas = Celdas(alto, lado, n / columnas);
        origenX = x0;
        origenY = y0;
        escalaX = ancho > 0.0 ? static_cast<double>(columnas) / ancho : 0.0;
        escalaY = alto > 0.0 ? static_cast<double>(filas) / alto : 0.0;
        celdas.assign(columnas * filas, Vertice());
    }

    void Poner(const Point_2& p, Vertice v)
    {
        if (!celdas.empty())
            celdas[Fila(p.y()) * columnas + Columna(p.x())] = v;
    }

    // A vertex in the cell of `p` or in one of the cells around it; the null
    // handle when there is none.
    Vertice Cercano(const Point_2& p) const
    {
        if (celdas.empty())
            return Vertice();
        const std::ptrdiff_t c = static_cast<std::ptrdiff_t>(Columna(p.x()));
        const std::ptrdiff_t f = static_cast<std::ptrdiff_t>(Fila(p.y()));
        for (std::ptrdiff_t r = 0; r <= kAnillos; ++r)
            for (std::ptrdiff_t j = f - r; j <= f + r; ++j)
                for (std::ptrdiff_t i = c - r; i <= c + r; ++i) {
                    const bool borde = j == f - r || j == f + r || i == c - r || i == c + r;
                    if (!borde || i < 0 || j < 0 || i >= static_cast<std::ptrdiff_t>(columnas) ||
                        j >= static_cast<std::ptrdiff_t>(filas))
                        continue;
                    const Vertice v = celdas[static_cast<std::size_t>(j) * columnas + static_cast<std::size_t>(i)];
                    if (v != Vertice())
                        return v;
                }
        return Vertice();
    }

private:
    // How far around its own cell a point looks for a vertex.
    static constexpr std::ptrdiff_t kAnillos = 2;

    static std::size_t Celdas(double largo, double lado, std::size_t tope)
    {
        if (!(largo > 0.0) || !(lado > 0.0))
            return 1;
        const double k = std::ceil(largo / lado);
        return static_cast<std::size_t>(std::clamp(k, 1.0, static_cast<double>(std::max<std::size_t>(tope, 1))));
    }

    static std::size_t Indice(double t, double origen, double escala, std::size_t cuantas)
    {
        const double k = std::floor((t - origen) * escala);
        if (!(k > 0.0))
            return 0;
        return std::min(static_cast<std::size_t>(std::min(k, 1e18)), cuantas - 1);
    }

    std::size_t Columna(float x) const { return Indice(x, origenX, escalaX, columnas); }
    std::size_t Fila(float y) const { return Indice(y, origenY, escalaY, filas); }

    std::vector<Vertice> celdas;
    std::size_t columnas = 1;
    std::size_t filas = 1;
    double origenX = 0.0, origenY = 0.0, escalaX = 0.0, escalaY = 0.0;
};

// Inserts `p` as the library's single-point insertion with no starting face
// does: that insertion locates `p` by a walk from the infinite vertex, which
// for a point strictly inside a face can only end in that face, the one face
// that holds it. So the walk starts from `cerca` instead, and its answer is
// kept only in that case; a point on an edge or a vertex, or outside the
// hull, where another walk could end elsewhere, is inserted the library's
// way. (The walk draws its coin flips from a generator of its own, seeded
// afresh at every locate, so the extra walks change no later one.)
Vertice Insertar(Triangulacion& t, const Triangulacion::Point& p, Vertice cerca)
{
    if (t.dimension() == 2 && cerca != Vertice()) {
        Triangulacion::Locate_type lt;
        int li = 0;
        const auto cara = t.locate(p, lt, li, cerca->face());
        if (lt == Triangulacion::FACE)
            return t.insert(p, lt, cara, li);
    }
    return t.insert(p);
}

}  // namespace

namespace AuxiliarFunctions {

void Delaunay(ListOfPoints lop, std::vector<std::unique_ptr<ListOfPoints>>* triangulos)
{
    Rejilla rejilla(lop);
    Triangulacion t;
    // The last vertex added: the start of the walk when no vertex is near.
    Vertice ultimo;
    for (const _myPoint& punto : lop) {
        const Point_2& p = punto.punto;
        const bool finito = std::isfinite(p.x()) && std::isfinite(p.y());
        Vertice cerca;
        if (finito) {
            cerca = rejilla.Cercano(p);
            if (cerca == Vertice())
                cerca = ultimo;
        }
        const std::size_t antes = t.number_of_vertices();
        const auto v = Insertar(t, Ensanchado<KernelDelaunay>(p), cerca);
        // A point already present adds no vertex.
        if (t.number_of_vertices() != antes) {
            ultimo = v;
            if (finito)
                rejilla.Poner(p, v);
        }
    }
    if (t.dimension() < 2)
        return;
    triangulos->reserve(triangulos->size() + t.number_of_faces());
    for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f) {
        auto triangulo = std::make_unique<ListOfPoints>();
        for (int k = 0; k < 3; ++k) {
            const Triangulacion::Point& p = f->vertex(k)->point();
            triangulo->Add(static_cast<float>(p.x()), static_cast<float>(p.y()), 3.0f);
        }
        triangulos->push_back(std::move(triangulo));
    }
}

}  // namespace AuxiliarFunctions
