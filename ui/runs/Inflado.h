#pragma once
// The inflation window's "Calcular" run, free of any window: the Delaunay
// triangles of the points and one inflator per triangle, each run to its end.
#include <memory>
#include <vector>

#include "geometry/ListOfDirections.h"
#include "geometry/ListOfPoints.h"
#include "inflation/Inflador.h"
#include "ui/runs/Mensaje.h"

namespace ui {

// The inflation window's run data, replaced by an accepted run.
struct DatosInflado {
    ListOfDirections& direcciones;
    std::vector<std::unique_ptr<ListOfPoints>>& triangulos;
    std::vector<std::unique_ptr<Inflador>>& infladores;
    int& pasoMaximo;  // the largest last step over the inflators, -1 with none
};

struct InformeInflado {
    std::vector<Mensaje> mensajes;
    // The checks passed and the data was replaced: repaint the panel.
    bool aceptado = false;
    // Every inflator ran to its end: the animation is ready at step -1.
    bool completo = false;
};

// Refuses fewer than 3 points, no picked angle, and picked angles of which
// the direction set keeps fewer than two (one angle, an angle and its
// opposite, angles out of range), changing nothing. Otherwise the direction
// set becomes the picked angles sorted by angle, and the triangles and
// inflators those of the points. A failure of the geometry library leaves no
// triangle and no inflator and is reported.
InformeInflado CalcularInflado(const ListOfPoints& puntos, const std::vector<int>& angulos, DatosInflado datos);

}  // namespace ui
