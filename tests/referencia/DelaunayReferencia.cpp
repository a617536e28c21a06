#include "tests/referencia/DelaunayReferencia.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cstddef>

#include "geometry/Primitivas.h"

namespace {

// The triangulation decides with exact predicates on the float coordinates
// (widened to double, which is exact): single-precision tests can hang in
// point location or break the Delaunay property on nearly degenerate input.
// The kernel is a type of its own so that point location walks with the exact
// tests alone, as it does over a plain kernel, rather than taking the
// library's approximate shortcut first: where the float tests are right, the
// faces and their order are those of the float triangulation. Each vertex
// remembers which input point it came from, so that the triangles are built
// from the input's own float points.
struct KernelDelaunay : CGAL::Exact_predicates_inexact_constructions_kernel {};
using VerticeConIndice = CGAL::Triangulation_vertex_base_with_info_2<std::size_t, KernelDelaunay>;
using Estructura =
    CGAL::Triangulation_data_structure_2<VerticeConIndice, CGAL::Triangulation_face_base_2<KernelDelaunay>>;
using Triangulacion = CGAL::Delaunay_triangulation_2<KernelDelaunay, Estructura>;

}  // namespace

namespace referencia {

void Delaunay(ListOfPoints lop, std::vector<std::unique_ptr<ListOfPoints>>* triangulos)
{
    // The input points by index, as the vertices' info names them.
    const auto puntos = lop.begin();
    const std::size_t n = static_cast<std::size_t>(lop.Count());
    Triangulacion t;
    for (std::size_t i = 0; i < n; ++i) {
        const Point_2& p = puntos[i].punto;
        const std::size_t antes = t.number_of_vertices();
        const auto v = t.insert(Ensanchado<KernelDelaunay>(p));
        // A point already present adds no vertex and keeps the first index.
        if (t.number_of_vertices() != antes)
            v->info() = i;
    }
    if (t.dimension() < 2)
        return;
    for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f) {
        auto triangulo = std::make_unique<ListOfPoints>();
        for (int k = 0; k < 3; ++k) {
            const Point_2& p = puntos[f->vertex(k)->info()].punto;
            triangulo->Add(p.x(), p.y(), 3.0f);
        }
        triangulos->push_back(std::move(triangulo));
    }
}

}  // namespace referencia
