/*
 * Builds the matrix that flips a panel's pixel positions into the drawing frame and applies it to
 * a point. With altura 200, pixel (30, 50) maps to (30, 0·50 + 1·30 + 0, 0·30 − 1·50 + 200) = (30,
 * 150).
 */
#include "ui/drawing/CoordinateFrame.h"

namespace AuxiliarFunctions {

void MatrizDeRaton(float altura, MatrizRaton& matriz)
{
    const float filas[3][3] = {{1, 0, 0}, {0, -1, 0}, {0, altura, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            matriz[i][j] = filas[i][j];
}

_myPoint ChangeOrigin(const MatrizRaton& m, double x, double y)
{
    // Both sums are taken in double and only then narrowed to float for the point.
    const double X = (static_cast<double>(m[1][0]) * y + static_cast<double>(m[0][0]) * x) +
                     static_cast<double>(m[2][0]);
    const double Y = (static_cast<double>(m[0][1]) * x + static_cast<double>(m[1][1]) * y) +
                     static_cast<double>(m[2][1]);
    _myPoint p;
    p.punto = Point_2(static_cast<float>(X), static_cast<float>(Y));
    return p;
}

}  // namespace AuxiliarFunctions
