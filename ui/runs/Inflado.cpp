/*
 * Checks the inflation inputs, then rebuilds the window's triangles, inflators and direction set
 * in place through the references in DatosInflado. Each inflator is run to its end, and the
 * largest last step among them is recorded. The report tells the window whether to repaint and
 * whether the animation can start.
 */
#include "ui/runs/Inflado.h"

#include <algorithm>
#include <exception>

#include "staircase/Delaunay.h"
#include "ui/runs/Direcciones.h"

namespace ui {

InformeInflado CalcularInflado(const ListOfPoints& puntos, const std::vector<int>& angulos, DatosInflado datos)
{
    InformeInflado informe;
    if (puntos.Count() < 3) {
        informe.mensajes.push_back({"Debe haber al menos 3 puntos en el panel", "Error", IconoMensaje::Error});
        return informe;
    }
    if (angulos.empty()) {
        informe.mensajes.push_back(SinDireccion());
        return informe;
    }
    // Fewer than two accepted angles would turn the sides of every
    // quadrilateral parallel: refused like a single angle.
    ListOfDirections direcciones = DireccionesDeAngulos(angulos);
    // Each accepted angle enters with its opposite. Two accepted angles that are not opposite
    // therefore give four entries, while one angle gives only two.
    if (direcciones.Count() < 4) {
        informe.mensajes.push_back(UnaDireccion());
        return informe;
    }

    informe.aceptado = true;
    direcciones.Sort();
    datos.direcciones = direcciones;
    datos.triangulos.clear();
    datos.infladores.clear();
    // No triangle (all points on one line) leaves the last step at -1.
    datos.pasoMaximo = -1;
    try {
        AuxiliarFunctions::Delaunay(puntos, &datos.triangulos);
        for (const auto& t : datos.triangulos) {
            auto inflador = std::make_unique<Inflador>(datos.direcciones, *t);
            while (!inflador->terminado)
                inflador->Inflar();
            // Example: inflators that took 5 and 8 steps give a maximum of 7, the last index of
            // the longest one.
            datos.pasoMaximo = std::max(datos.pasoMaximo, inflador->numPasos - 1);
            datos.infladores.push_back(std::move(inflador));
        }
    } catch (const std::exception&) {
        // aceptado stays true, so the window still repaints the emptied panel.
        datos.triangulos.clear();
        datos.infladores.clear();
        datos.pasoMaximo = -1;
        informe.mensajes.push_back({"Error al realizar el inflado", "Error", IconoMensaje::Error});
        return informe;
    }
    informe.completo = true;
    return informe;
}

}  // namespace ui
