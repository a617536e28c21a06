#pragma once
#include <memory>
#include <vector>

#include "geometry/AuxiliarFunctions.h"
#include "geometry/ListOfPoints.h"

namespace AuxiliarFunctions {

// Appends to `triangulos` the Delaunay triangles of the points of `lop`, one
// new three-point list per finite face, each corner an input point with dot
// size 3 and the corners counter-clockwise. Points are inserted one at a time
// in list order. Fewer than three distinct points, or points all on one line,
// give no triangle. What the list already held stays in front.
void Delaunay(ListOfPoints lop, std::vector<std::unique_ptr<ListOfPoints>>* triangulos);

}  // namespace AuxiliarFunctions
