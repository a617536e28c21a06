/*
 * Runs the staircase hull computations and turns their outcomes into messages for the caller.
 * CalcularCierres computes up to three kinds of hull of one point set (ordinary, orthogonal and
 * over chosen directions) into the caller's lists. CalcularTriangulacion does the same for each
 * triangle, using either the triangles it is given or a Delaunay triangulation it builds first.
 * Every hull goes through Envolvente, which reduces both the driver's error status and thrown
 * exceptions to a null result. Messages are collected in order and returned.
 */
#include "ui/runs/Cierres.h"

#include <exception>

#include "staircase/CalcularEnvolvente.h"
#include "staircase/Delaunay.h"
#include "ui/runs/Direcciones.h"

namespace ui {

namespace {

// The hull driver behind a guard: null when the hull failed, by the driver's
// failure status or by an exception from the geometry library.
std::unique_ptr<ListOfPoints> Envolvente(const ListOfPoints& puntos, const ListOfDirections& direcciones,
                                         TCierre modo)
{
    // Initialised to success; only SALIDA_ERROR afterwards counts as a failure.
    int estado = AuxiliarFunctions::SALIDA_CORRECTA;
    try {
        auto resultado = AuxiliarFunctions::CalcularEnvolvente(puntos, direcciones, modo, &estado);
        if (estado == AuxiliarFunctions::SALIDA_ERROR)
            return nullptr;
        return resultado;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Every point of the driver's result, in order and with its dot size, into a
// list that takes repeats.
void CopiarPuntos(const ListOfPoints& origen, ListOfPoints& destino)
{
    for (const _myPoint& p : origen)
        destino.Add(p.punto.x(), p.punto.y(), p.r);
}

}  // namespace

InformeCierre CalcularCierres(const ListOfPoints& puntos, TiposDeCierre tipos,
                              const std::vector<int>& angulos, ResultadosCierre resultados)
{
    InformeCierre informe;
    std::vector<Mensaje>& mensajes = informe.mensajes;
    // This check comes before the animation resets, so an empty panel leaves the previous results'
    // animation as it was; every later exit resets it.
    if (puntos.Count() == 0) {
        mensajes.push_back(Informacion("No hay ningún punto en el panel"));
        return informe;
    }
    resultados.todas.ResetAnimation();
    resultados.ortogonal.ResetAnimation();
    resultados.seleccion.ResetAnimation();
    if (tipos.Ninguno()) {
        mensajes.push_back(Informacion("No hay ningún tipo de envolvente seleccionada"));
        return informe;
    }
    if (puntos.Count() < 3) {
        mensajes.push_back(Informacion("Debe introducir al menos 3 puntos"));
        return informe;
    }

    // One kind into its list; false when the hull failed.
    auto calcular = [&](TCierre modo, const ListOfDirections& direcciones, ListOfPoints& destino,
                        const char* avisoCruce) {
        const std::unique_ptr<ListOfPoints> resultado = Envolvente(puntos, direcciones, modo);
        // Cleared before the failure check, so a failed kind leaves its list empty rather than
        // holding the previous result.
        destino.Clear();
        if (!resultado) {
            // Returning false makes the caller stop, so the kinds after this one are not computed
            // and their lists keep their earlier contents.
            mensajes.push_back({"Error al realizar la envolvente", "Error", IconoMensaje::Informacion});
            return false;
        }
        CopiarPuntos(*resultado, destino);
        // Only the restricted kinds copy the intersection flag and warn when the intersection
        // could not be done.
        if (modo != CIERRE_TODAS) {
            destino.interseccionRealizada = resultado->interseccionRealizada;
            if (!destino.interseccionRealizada)
                mensajes.push_back(Informacion(avisoCruce));
        }
        return true;
    };

    // Kinds run in a fixed order: ordinary, orthogonal, then selected. A failure ends the run with
    // its error as the last message.
    if (tipos.todas && !calcular(CIERRE_TODAS, ListOfDirections(), resultados.todas, nullptr))
        return informe;
    if (tipos.ortogonal &&
        !calcular(CIERRE_ORTOGONAL, DireccionesOrtogonales(), resultados.ortogonal,
                  "Para este conjunto no ha sido posible realizar la intersección"))
        return informe;
    if (tipos.seleccion) {
        // With fewer than two angles, the selected kind is skipped with a message, but the run
        // still goes on to the step-by-step question.
        if (angulos.empty()) {
            mensajes.push_back(SinDireccion());
        } else if (angulos.size() == 1) {
            mensajes.push_back(UnaDireccion());
        } else if (!calcular(CIERRE_SELECCION, DireccionesDeAngulos(angulos), resultados.seleccion,
                             "Para este conjunto no ha sido posible realizar la intersección con "
                             "direcciones seleccionadas")) {
            return informe;
        }
    }

    // Offered when any list holds points, including a list left from an earlier run whose kind was
    // not chosen this time.
    informe.preguntarPasoAPaso = resultados.todas.Count() > 0 || resultados.ortogonal.Count() > 0 ||
                                 resultados.seleccion.Count() > 0;
    return informe;
}

bool CalcularCierresDeTriangulo(const ListOfPoints* triangulo, TiposDeCierre tipos,
                                const std::vector<int>& angulos, ResultadosTriangulos resultados)
{
    // Nothing to do counts as success.
    if (!triangulo || triangulo->Count() == 0 || tipos.Ninguno())
        return true;
    // A triangle is its own ordinary hull.
    if (tipos.todas)
        resultados.todas.push_back(*triangulo);

    // One restricted hull into a new list appended to `destino`; false when
    // it failed.
    auto calcular = [triangulo](TCierre modo, const ListOfDirections& direcciones,
                                std::vector<ListOfPoints>& destino) {
        const std::unique_ptr<ListOfPoints> resultado = Envolvente(*triangulo, direcciones, modo);
        if (!resultado)
            return false;
        ListOfPoints envolvente;
        // Repeats are allowed, so the driver's result is copied point for point.
        envolvente.setRepetidos(true);
        CopiarPuntos(*resultado, envolvente);
        destino.push_back(std::move(envolvente));
        return true;
    };

    if (tipos.ortogonal && !calcular(CIERRE_ORTOGONAL, DireccionesOrtogonales(), resultados.ortogonal))
        return false;
    // With fewer than two angles, the selected kind is skipped silently here;
    // CalcularTriangulacion rejects that case before reaching any triangle.
    if (tipos.seleccion && angulos.size() >= 2 &&
        !calcular(CIERRE_SELECCION, DireccionesDeAngulos(angulos), resultados.seleccion))
        return false;
    return true;
}

std::vector<Mensaje> TriangularDelaunay(const ListOfPoints& puntos,
                                        std::vector<std::unique_ptr<ListOfPoints>>& triangulos)
{
    std::vector<Mensaje> mensajes;
    // Fewer than three points only produce a warning; the triangulation is still attempted.
    if (puntos.Count() < 3)
        mensajes.push_back(
            {"Una triangulación debe constar al menos de 3 puntos", "Información", IconoMensaje::Advertencia});
    triangulos.clear();
    try {
        AuxiliarFunctions::Delaunay(puntos, &triangulos);
    } catch (const std::exception&) {
        // Cleared again so that a partial triangulation is not used.
        triangulos.clear();
        mensajes.push_back({"Error al realizar la triangulación", "Error", IconoMensaje::Error});
    }
    return mensajes;
}

InformeTriangulacion CalcularTriangulacion(DatosTriangulacion datos, TiposDeCierre tipos,
                                           const std::vector<int>& angulos)
{
    InformeTriangulacion informe;
    std::vector<Mensaje>& mensajes = informe.mensajes;
    const bool sinPuntos =
        datos.modoDelaunay ? datos.puntosDelaunay.Count() == 0 : datos.triangulos.empty();
    if (sinPuntos) {
        mensajes.push_back(Informacion("No hay ningún punto en el panel"));
        return informe;
    }
    if (tipos.Ninguno()) {
        mensajes.push_back(Informacion("No hay ningún tipo de envolvente seleccionada"));
        return informe;
    }
    // Here the whole run stops, where the normal mode only skips that kind.
    if (tipos.seleccion && angulos.size() < 2) {
        mensajes.push_back(angulos.empty()
                               ? SinDireccion()
                               : Informacion("Para una única dirección la solución es el mismo conjunto de puntos"));
        return informe;
    }

    informe.calculada = true;
    if (datos.modoDelaunay)
        mensajes = TriangularDelaunay(datos.puntosDelaunay, datos.triangulos);
    datos.resultados.todas.clear();
    datos.resultados.ortogonal.clear();
    datos.resultados.seleccion.clear();
    // numErrores counts triangles, not hulls: a triangle whose orthogonal hull fails also skips
    // its selected hull.
    datos.numErrores = 0;
    for (const auto& t : datos.triangulos)
        if (!CalcularCierresDeTriangulo(t.get(), tipos, angulos, datos.resultados))
            ++datos.numErrores;
    // In Delaunay mode this is false when the triangulation failed or produced no triangles.
    informe.hayTriangulos = !datos.triangulos.empty();
    if (datos.numErrores > 0)
        mensajes.push_back({"Error al realizar la envolvente en alguno de los triangulos\n"
                            "(Existen triángulos con puntos alineados)",
                            "Error", IconoMensaje::Informacion});
    return informe;
}

}  // namespace ui
