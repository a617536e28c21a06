#pragma once
#include <vector>

#include "geometry/FloatKernel.h"
#include "geometry/ListOfPoints.h"

// Convex hull of float points decided with exact predicates: the coordinates
// are widened exactly to double and the hull is run with an exact-predicate
// kernel, so nearly degenerate input neither throws nor gives a wrong hull.
// Returns the input's own points that are corners of the hull, counter-clockwise
// from the lexicographically smallest (least x, then least y), as
// CGAL::ch_graham_andrew writes them.
std::vector<Point_2> EnvolventeExacta(const std::vector<Point_2>& puntos);
// The same for the points of a list, in list order.
std::vector<Point_2> EnvolventeExacta(const ListOfPoints& puntos);
