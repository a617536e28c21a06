#pragma once
// The extreme-point search as it stood: every point turned about the origin
// through RotateZ (its own sine and cosine each time, into a kernel point),
// then CGAL's northernmost point of the turned copies.
#include "geometry/ListOfPoints.h"

namespace referencia {

_myPoint Extremo(const ListOfPoints& lista, _direction d);

}  // namespace referencia
