#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "inflation/Poligono.h"
#include "geometry/ListOfPoints.h"

// The geometric store of one inflation run: the convex hull of the run's
// points, the finished quadrilaterals, their splitting at mutual crossings and
// the boundary pieces that lie inside or on the hull.
class ElementoInflado {
public:
    explicit ElementoInflado(ListOfPoints lop);

    // A copy of the hull vertices, counter-clockwise from the lexicographically
    // smallest one, each with dot size 4.
    ListOfPoints getPuntosEnvolvente() const { return puntosEnvolvente; }

    void AddPoligono(Poligono p);
    bool Contains(Poligono p) const;
    // Inserts into each pair of overlapping stored polygons the points where
    // their edges cross.
    void InterseccionDePoligonos();
    // One new two-point list (start, end; dot size 3) per edge of a stored
    // polygon whose two ends lie inside or on the hull, by polygon and edge.
    std::vector<std::unique_ptr<ListOfPoints>> SegmentosResultado() const;

    const std::vector<Poligono>& getPoligonos() const { return poligonos; }
    const Poligono& getEnvolvente() const { return envolvente; }

private:
    std::vector<Poligono> poligonos;
    Poligono envolvente;
    ListOfPoints puntosEnvolvente;
};

// True when `pt` lies inside or on the boundary of the polygon whose vertices
// run from `pgn_begin` to `pgn_end`.
bool PoligonoContienePunto(Point_2 pt, const Point_2* pgn_begin, const Point_2* pgn_end,
                           FloatKernel traits);

// The single point where the edges (e0, e1) and (f0, f1) meet, as the float
// point nearest to the exact crossing (each coordinate rounded to nearest,
// ties to even; an exact zero as +0). Nothing when they do not meet or meet
// along a piece; an edge of zero length lying on the other edge is such a
// piece.
std::optional<Point_2> CruceDeAristas(const Point_2& e0, const Point_2& e1, const Point_2& f0, const Point_2& f1);

// True when the interiors of `p` and `q` overlap, decided exactly; touching
// along an edge or at a vertex does not count. Repeated consecutive vertices
// and vertices in line with their neighbours do not change a polygon's
// interior and are left out; a polygon that is then not simple, or has no
// area, overlaps nothing.
bool PoligonosSeSolapan(const Poligono& p, const Poligono& q);
