#pragma once
// The mapping of a press position on a panel into the drawing frame.
#include "geometry/AuxiliarFunctions.h"

namespace AuxiliarFunctions {

using MatrizRaton = float[3][3];

// The matrix that maps panel pixels (y down) of a panel `altura` pixels high
// to drawing coordinates (y up): rows (1, 0, 0), (0, −1, 0), (0, altura, 1).
void MatrizDeRaton(float altura, MatrizRaton& matriz);

// (x, y, 1) times `matriz` as a row vector; the third column is not read.
_myPoint ChangeOrigin(const MatrizRaton& matriz, double x, double y);

}  // namespace AuxiliarFunctions
