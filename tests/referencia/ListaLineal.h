#pragma once
// The point list as it stood with its duplicate rule written as a walk over
// the points: every Add that refuses repeats, every Contains and every Delete
// looks at the points one by one. Only the operations that change or query
// the points, with the behaviour ListOfPoints keeps; no drawing, no cursor.
#include <vector>

#include "geometry/Points.h"

namespace referencia {

class ListaLineal {
public:
    void Add(float x, float y, float r);
    bool Contains(float x, float y) const;
    void Delete(_myPoint p);
    void Clear();
    int Count() const;

    void setRepetidos(bool repe) { repetidos = repe; }
    bool getRepetidos() const { return repetidos; }

    bool isAligned(int x, int y) const;
    bool Align(float x, float y) const;
    void Sort(int cuadrante);
    void MonotonoCreciente(int cuadrante);

    const std::vector<_myPoint>& puntos() const { return lista; }

private:
    std::vector<_myPoint> lista;
    bool repetidos = false;
};

}  // namespace referencia
