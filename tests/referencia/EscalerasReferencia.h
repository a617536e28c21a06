#pragma once
// The staircase builders, the merge and the hull driver as they were written
// first: every sweep step builds its lines as kernel objects and walks the
// whole candidate list, and the merge builds a kernel segment for every pair
// of segments it scans. Kept to prove that the engine gives the very same
// staircases, merged pieces and hulls, and to measure it beside them.
#include <memory>

#include "geometry/ListOfDirections.h"
#include "geometry/ListOfPoints.h"
#include "geometry/Points.h"
#include "staircase/CalcularEnvolvente.h"

namespace referencia {

std::unique_ptr<ListOfPoints> StairAlgorithm(_direction d1, _direction d2, _myPoint maximal1,
                                             _myPoint maximal2, ListOfPoints points);

std::unique_ptr<ListOfPoints> StairAlgorithmOrthogonal(_direction d1, _direction d2,
                                                       _myPoint maximal1, _myPoint maximal2,
                                                       ListOfPoints points);

std::unique_ptr<ListOfPoints> CalcularInterseccion(ListOfPoints s1, ListOfPoints s2,
                                                   bool* solucion);

std::unique_ptr<ListOfPoints> CalcularEnvolvente(ListOfPoints lista_puntos,
                                                 ListOfDirections lista_direcciones, TCierre modo,
                                                 int* estado_salida);

}  // namespace referencia
