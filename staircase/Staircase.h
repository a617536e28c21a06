#pragma once
// Staircases between the extreme points of two consecutive normals, and the
// small region tests they rely on.
#include <memory>

#include "geometry/AuxiliarFunctions.h"
#include "geometry/FloatKernel.h"
#include "geometry/ListOfPoints.h"
#include "geometry/Points.h"

namespace AuxiliarFunctions {

// The staircase from maximal1 (farthest along d1) to maximal2 (farthest along
// d2) for a pair of normals of which at least one is not axis-parallel.
// Null when the two extremes coincide; otherwise it starts with maximal1 (its
// own dot size) and ends with maximal2, every other point of size 3. Its exit
// state is SALIDA_ALINEADOS when two candidates share a column or a row, and
// SALIDA_ERROR, with the list emptied, when the sweep runs a million steps
// without a vertex or the two normals are parallel.
std::unique_ptr<ListOfPoints> StairAlgorithm(_direction d1, _direction d2, _myPoint maximal1,
                                             _myPoint maximal2, ListOfPoints points);

// The same for two consecutive axis-parallel normals (d2 a quarter turn
// counter-clockwise from d1): every edge is horizontal or vertical. Never
// reports SALIDA_ALINEADOS.
std::unique_ptr<ListOfPoints> StairAlgorithmOrthogonal(_direction d1, _direction d2,
                                                       _myPoint maximal1, _myPoint maximal2,
                                                       ListOfPoints points);

// The same two staircases, reading their arguments in place: the hull driver
// builds every staircase of a hull from the one point set.
std::unique_ptr<ListOfPoints> EscaleraGeneral(const _direction& d1, const _direction& d2,
                                              const _myPoint& maximal1, const _myPoint& maximal2,
                                              const ListOfPoints& points);
std::unique_ptr<ListOfPoints> EscaleraOrtogonal(const _direction& d1, const _direction& d2,
                                                const _myPoint& maximal1, const _myPoint& maximal2,
                                                const ListOfPoints& points);

// Hit test of a sweep line l against p. With `modo` and an axis-parallel l,
// exactly whether p lies on l; otherwise whether l's coordinate at p, truncated
// to a whole number, lies strictly within r of p's (y for a horizontal line, x
// for a vertical one, either for a slanted one). `ll` is not used.
bool ContainsPoint(Line_2 l, Point_2 p, float r, bool modo, Line_2 ll);

// True when `point` lies strictly on the positive (left) side of both lines.
bool EstaDentroPlano(Line_2 line1, Line_2 line2, Point_2 point);

}  // namespace AuxiliarFunctions

// True when pt lies inside the polygon [pgn_begin, pgn_end) or on its boundary.
bool EstaDentroDeUnPoligono(Point_2 pt, const Point_2* pgn_begin, const Point_2* pgn_end,
                            FloatKernel traits);

// True when punto_check lies strictly on the negative (right) side of all four
// lines, or exactly on at least one of them.
bool EstaDentroDeUnPoligono(Line_2 l1, Line_2 l2, Line_2 l3, Line_2 l4, Point_2 punto_check);
