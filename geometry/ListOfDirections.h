#pragma once
#include <vector>

#include "geometry/Points.h"

// The system's one rule for turning an angle in degrees into a direction:
// (cos, sin) in double precision rounded to float, with components of
// magnitude below 1e-10 set to zero so that the axis directions are exact.
Direction_2 DireccionDeAngulo(double deg);

// The set of allowed directions: every accepted angle in [0, 180) is stored
// with its opposite.
class ListOfDirections {
public:
    void Add(float deg);
    void Add(float x1, float y1, float deg);
    bool Contains(float deg) const;
    bool Contains(Direction_2 dir) const;
    void Delete(_direction d);
    void Clear();
    int Count() const;
    std::vector<_direction> getList() const { return lista; }
    void Sort();
    // The normals of the set, sorted by ascending angle.
    ListOfDirections CalcularConjuntoN() const;

private:
    std::vector<_direction> lista;
};

bool compare_dir(_direction d1, _direction d2);
