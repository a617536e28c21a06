#pragma once
// AuxiliarFunctions is a data-less holder of free functions. Each folder
// reopens the namespace in its own header for the members it owns; this one
// declares the exit states and the rotation used by the extreme-point search.
#include "geometry/Points.h"

namespace AuxiliarFunctions {

// Exit state carried by a point list and reported by the hull driver.
enum TEstadoSalida : int {
    SALIDA_CORRECTA = 0,
    SALIDA_ALINEADOS = 1,
    SALIDA_ERROR = 2,
};

// p turned counter-clockwise about the origin by `angle` degrees. Only the
// coordinates of the result carry meaning.
_myPoint RotateZ(double angle, _myPoint p);

}  // namespace AuxiliarFunctions
