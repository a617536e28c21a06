#pragma once
// The hull runs of the staircase window, free of any window: what each run
// computes, in which order, and which messages it leaves for the window to
// show afterwards. The window reads its controls, calls a run on its own
// lists, then shows the messages in order and asks or repaints as told.
//
//   CalcularCierres            "Calcular cierre" in normal mode, "Generar cierre"
//   CalcularTriangulacion      "Calcular cierre" in triangulation mode
//   CalcularCierresDeTriangulo one triangle of that run
//   TriangularDelaunay         the Delaunay triangles of the clicked points
#include <memory>
#include <vector>

#include "geometry/ListOfPoints.h"
#include "ui/runs/Mensaje.h"

namespace ui {

// The ticked hull-kind boxes.
struct TiposDeCierre {
    bool ortogonal = false;  // "Ortogonal"
    bool seleccion = false;  // "Direcciones seleccionadas"
    bool todas = false;      // "Todas las direcciones"

    bool Ninguno() const { return !ortogonal && !seleccion && !todas; }
};

// The window's three normal-mode results, which take repeats.
struct ResultadosCierre {
    ListOfPoints& todas;
    ListOfPoints& ortogonal;
    ListOfPoints& seleccion;
};

struct InformeCierre {
    std::vector<Mensaje> mensajes;
    // A result list holds points: ask "Pulse Sí para el modo paso a paso",
    // then repaint. Otherwise neither.
    bool preguntarPasoAPaso = false;
};

// The ticked hulls of `puntos`, in the order ordinary, orthogonal, picked
// directions, each into its list. Past the point check the three step cursors
// go back to 0. A failed hull empties its list and stops the run at once; a
// failed merge is reported and its hull kept; with fewer than two picked
// angles the picked-directions list keeps what it held.
InformeCierre CalcularCierres(const ListOfPoints& puntos, TiposDeCierre tipos,
                              const std::vector<int>& angulos, ResultadosCierre resultados);

// The per-triangle results of triangulation mode.
struct ResultadosTriangulos {
    std::vector<ListOfPoints>& todas;
    std::vector<ListOfPoints>& ortogonal;
    std::vector<ListOfPoints>& seleccion;
};

// The ticked hulls of one triangle, each appended to its list: the triangle
// itself as its ordinary hull, then its orthogonal hull, then the hull of the
// picked directions when there are two or more. False when a restricted hull
// failed; the triangle then gets no later hull. A missing or empty triangle,
// or no ticked kind, adds nothing.
bool CalcularCierresDeTriangulo(const ListOfPoints* triangulo, TiposDeCierre tipos,
                                const std::vector<int>& angulos, ResultadosTriangulos resultados);

// Rebuilds `triangulos` as the Delaunay triangles of `puntos`. Fewer than 3
// points give the warning "Una triangulación debe constar al menos de 3
// puntos" and no triangle; a failure of the geometry library leaves no
// triangle and is reported.
std::vector<Mensaje> TriangularDelaunay(const ListOfPoints& puntos,
                                        std::vector<std::unique_ptr<ListOfPoints>>& triangulos);

// The staircase window's triangulation-mode data, read and updated in place.
struct DatosTriangulacion {
    bool modoDelaunay;
    const ListOfPoints& puntosDelaunay;
    std::vector<std::unique_ptr<ListOfPoints>>& triangulos;
    ResultadosTriangulos resultados;
    int& numErrores;
};

struct InformeTriangulacion {
    std::vector<Mensaje> mensajes;
    // The run went past its checks: the per-triangle results were rebuilt and
    // the panel is to be repainted.
    bool calculada = false;
    // At least one triangle was computed, which turns the normal mode's step
    // mode off.
    bool hayTriangulos = false;
};

// The triangulation run: refuses no triangle (no clicked point in Delaunay
// mode), no ticked kind and, with "Direcciones seleccionadas" ticked, fewer
// than two picked angles, changing nothing. Otherwise rebuilds the Delaunay
// triangles in Delaunay mode, empties the per-triangle results and computes
// every triangle in order; failed triangles are counted and reported once.
InformeTriangulacion CalcularTriangulacion(DatosTriangulacion datos, TiposDeCierre tipos,
                                           const std::vector<int>& angulos);

}  // namespace ui
