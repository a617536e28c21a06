#pragma once
#include "geometry/FloatKernel.h"

// A point together with the diameter, in pixels, of the dot drawn for it.
struct _myPoint {
    Point_2 punto;
    float r = 0.0f;
};

// A direction vector (not normalised) together with its angle in degrees,
// counter-clockwise from the positive x axis.
struct _direction {
    Direction_2 direccion;
    float angulo = 0.0f;
};

// Stands for "no point": the extreme-point search returns it for an angle it
// does not accept, and it is also the maximum of an empty list.
extern const _myPoint default_p;
