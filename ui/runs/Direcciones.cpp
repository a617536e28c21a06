/*
 * Turns the picker's integer angles into direction sets for the engines, and builds the two
 * information messages used when too few angles are picked.
 */
#include "ui/runs/Direcciones.h"

namespace ui {

ListOfDirections DireccionesDeAngulos(const std::vector<int>& angulos)
{
    ListOfDirections direcciones;
    for (int a : angulos)
        direcciones.Add(static_cast<float>(a));
    return direcciones;
}

ListOfDirections DireccionesOrtogonales()
{
    // This is the same conversion the picker's angles go through.
    return DireccionesDeAngulos({0, 90});
}

Mensaje SinDireccion()
{
    return Informacion("No hay ninguna dirección seleccionada");
}

Mensaje UnaDireccion()
{
    return Informacion(
        "Para una única dirección la solución es el mismo conjunto de puntos con direcciones ortogonales");
}

}  // namespace ui
