#pragma once
// Merge of two opposite staircases that cross, and the compass octants that
// decide which of the two comes first in the merged piece.
#include <memory>

#include "geometry/AuxiliarFunctions.h"
#include "geometry/ListOfPoints.h"

// The eight compass octants of a vector, counter-clockwise from up.
enum TDirecciones : int {
    DIR_NORTE = 0,
    DIR_NOROESTE = 1,
    DIR_OESTE = 2,
    DIR_SUROESTE = 3,
    DIR_SUR = 4,
    DIR_SURESTE = 5,
    DIR_ESTE = 6,
    DIR_NORESTE = 7,
};

// The octant of the vector (x, y). Only the exact unit axis vectors get an
// axis octant; anything no other octant takes (the zero vector, an axis vector
// of another length, NaN) is DIR_NORTE.
TDirecciones getDireccion(float x, float y);

// 1 when the octants are equal, 0 when d1 comes first, 2 when d2 does. The
// order is that of the values, except that DIR_ESTE and DIR_NORESTE come
// before DIR_NORTE.
int CompararDirecciones(TDirecciones d1, TDirecciones d2);

namespace AuxiliarFunctions {

// Merges two opposite staircases (s1 the lower-indexed one) at their
// crossings. Null when they do not cross; null, with *solucion set false, when
// they cross more than twice. Two crossings close the piece with its first
// point when it holds at least four points. Never sets *solucion true.
std::unique_ptr<ListOfPoints> CalcularInterseccion(ListOfPoints s1, ListOfPoints s2,
                                                   bool* solucion);

}  // namespace AuxiliarFunctions
