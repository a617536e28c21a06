#pragma once
// The hull driver: the one entry point through which a hull of a point set is
// asked for.
#include <memory>

#include "geometry/AuxiliarFunctions.h"
#include "geometry/ListOfDirections.h"
#include "geometry/ListOfPoints.h"
#include "geometry/Points.h"

// The hull kind. Any value other than the first two is treated as
// CIERRE_SELECCION.
enum TCierre : int {
    CIERRE_ORTOGONAL = 0,  // directions 0 and 90 degrees, every staircase orthogonal
    CIERRE_TODAS = 1,      // the ordinary convex hull
    CIERRE_SELECCION = 2,  // the given directions
};

namespace AuxiliarFunctions {

// The hull of `lista_puntos` of kind `modo` as the polyline to draw; never
// null. The ordinary hull is closed by its first point and leaves the status
// alone. For the restricted kinds the status becomes 2 (with an empty result)
// when a staircase fails or the directions give a single pair of normals, 1
// when two candidate points share a column or a row; the result's
// interseccionRealizada is false when an opposite pair crossed more than
// twice. An empty point list gives an empty result for every kind.
std::unique_ptr<ListOfPoints> CalcularEnvolvente(ListOfPoints lista_puntos,
                                                 ListOfDirections lista_direcciones, TCierre modo,
                                                 int* estado_salida);

}  // namespace AuxiliarFunctions

// True when the two staircases have as many points, both hold every point of
// lp, and each one starts where the other ends.
bool Inversos(const ListOfPoints& ms1, const ListOfPoints& ms2, const ListOfPoints& lp);

// True when d's angle is exactly 0, 90, 180 or 270 degrees.
bool EsDirOrto(_direction d);
