#pragma once
// The kernel with which the inflation engine declares its polygons. It adds
// nothing to the float Cartesian kernel, so the polygons hold the very points
// that the rest of the program uses.
#include <CGAL/Polygon_2.h>

#include <vector>

#include "geometry/FloatKernel.h"

struct Kernel : FloatKernel {};

// Vertices in order; a polygon of m vertices has the edges v → (v + 1) mod m.
using Poligono = CGAL::Polygon_2<Kernel, std::vector<Point_2>>;
