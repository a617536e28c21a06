#pragma once
#include <memory>

#include "geometry/ListOfPoints.h"

// Random point sets for trying out the hulls.
class GeneradorPuntos {
public:
    // Up to 15 points of the law `distr` selects (3 normal, 4 radial in the
    // first quadrant, 5 crowded strip), shifted by (100, 100), dot size 4.
    // Any other kind gives an empty list. Seeded from the clock in whole
    // seconds, so two calls within one second give the same points.
    static std::unique_ptr<ListOfPoints> GenerarPuntos(int distr);
};
