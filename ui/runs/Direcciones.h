#pragma once
// The direction sets the runs hand to the engines, and the messages for a
// picker that holds too few angles.
#include <vector>

#include "geometry/ListOfDirections.h"
#include "ui/runs/Mensaje.h"

namespace ui {

// The set of the picked angles, added in the picker's order, each converted
// to a float; the set keeps every accepted angle with its opposite and
// ignores the rest. Not sorted.
ListOfDirections DireccionesDeAngulos(const std::vector<int>& angulos);

// The orthogonal hull's set: 0 and 90 degrees, with their opposites.
ListOfDirections DireccionesOrtogonales();

// "No hay ninguna dirección seleccionada".
Mensaje SinDireccion();
// The single-direction message of the normal mode and the inflation window.
Mensaje UnaDireccion();

}  // namespace ui
