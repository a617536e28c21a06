#pragma once
// The Delaunay triangulation as it stood before point location started from
// a vertex near each new point: every insertion locates from the infinite
// vertex.
#include <memory>
#include <vector>

#include "geometry/ListOfPoints.h"

namespace referencia {

void Delaunay(ListOfPoints lop, std::vector<std::unique_ptr<ListOfPoints>>* triangulos);

}  // namespace referencia
