#pragma once
#include <cstddef>
#include <vector>

#include "geometry/AuxiliarFunctions.h"
#include "geometry/Points.h"
#include "geometry/RecuentoPuntos.h"

// Drawing is provided by the user interface through its own small drawing
// interface; the geometry core only declares the operations.
class Graphics;
struct Color;

// An ordered list of points in insertion order, with a duplicate rule, a step
// cursor for step-by-step drawing, an exit state and a merge flag.
class ListOfPoints {
public:
    using const_iterator = std::vector<_myPoint>::const_iterator;

    void Add(float x, float y, float r);
    bool Contains(float x, float y) const;
    void Delete(_myPoint p);
    void Clear();
    int Count() const;

    // The points in insertion order, for range-for and the standard algorithms.
    const_iterator begin() const { return lista.begin(); }
    const_iterator end() const { return lista.end(); }

    const_iterator getIterator() const { return lista.begin(); }
    const_iterator getEnd() const { return lista.end(); }
    std::vector<_myPoint> getList() const { return lista; }

    void setRepetidos(bool repe) { repetidos = repe; }
    bool getRepetidos() const { return repetidos; }
    int getEstadoSalida() const { return estadoSalida; }
    void setEstadoSalida(int s) { estadoSalida = s; }
    int getPasoAnimacion() const { return pasoAnimacion; }

    void Next();
    void Previous();
    void ResetAnimation();

    bool isAligned(int x, int y) const;
    bool Align(float x, float y) const;
    void Sort(int cuadrante);
    void MonotonoCreciente(int cuadrante);

    _myPoint getMaximum(_direction d) const;

    // Drawing in the panel's frame; defined by the user interface.
    void DrawStep(Graphics& g, Color color) const;
    void DrawPoints(Graphics& g) const;
    void DrawSegment(Graphics& g, Color color) const;
    void DrawSegment(Graphics& g, Color color, bool control) const;
    void DrawClosedSegment(Graphics& g, Color color) const;

private:
    // Below this many points the duplicate rule walks the points, cheaper than
    // counting them: triangles, most staircases.
    static constexpr std::size_t kMinimoRecuento = 32;

    // The count of `lista` by coordinates, built on first need (Contains, or
    // Add refusing repeats, on a list of kMinimoRecuento points or more) and
    // from then on kept in step by every change of the points.
    RecuentoPuntos& Recuento() const;
    bool ContieneRecorriendo(float x, float y) const;

    std::vector<_myPoint> lista;
    mutable RecuentoPuntos recuento;
    bool repetidos = false;
    int pasoAnimacion = 0;
    int estadoSalida = AuxiliarFunctions::SALIDA_CORRECTA;

public:
    // False marks a hull in which the merge of two opposite staircases failed.
    bool interseccionRealizada = true;
};

// Comparators of Sort: x descending then y ascending (A), x ascending then y
// descending (B).
bool compareA(_myPoint p1, _myPoint p2);
bool compareB(_myPoint p1, _myPoint p2);
