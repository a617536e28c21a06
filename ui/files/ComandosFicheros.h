#pragma once
// The four file commands of the method windows, written once against the few
// window items they use:
//   GuardarDistribucion / CargarDistribucion   "Guardar distribución", "Cargar distribución"
//                                               (both method windows)
//   LeerTriangulacion / GuardarDelaunay        "Leer de fichero", "Guardar Delaunay en fichero"
//                                               (staircase window)
// Each runs to its end inside the menu click; its dialogs and messages go
// through ui::dialogos(), owned by the window.
#include <QLocale>

#include <memory>
#include <vector>

#include "geometry/ListOfPoints.h"

class QWidget;

namespace ui {

// What the point-distribution commands use from a window.
class VentanaConPuntos {
public:
    virtual ~VentanaConPuntos() = default;

    // Owner of the dialogs and message boxes.
    virtual QWidget* propietario() = 0;
    // The list written and read: `lop` (normal mode) or `puntos`.
    virtual ListOfPoints& puntosDeFichero() = 0;
    // The window's clear operation, which repaints the panel itself.
    virtual void LimpiarPanel() = 0;
    // Repaints the drawing panel at once.
    virtual void RepintarPanel() = 0;
};

// What the triangulation-file commands use from the staircase window.
class VentanaConTriangulacion {
public:
    virtual ~VentanaConTriangulacion() = default;

    virtual QWidget* propietario() = 0;
    // `triangulos`
    virtual std::vector<std::unique_ptr<ListOfPoints>>& listaTriangulos() = 0;
    // `modo_triangulacion`, `modo_delaunay` and `flag` (fill the background at
    // the next paint).
    virtual bool& modoTriangulacion() = 0;
    virtual bool& modoDelaunay() = 0;
    virtual bool& flagFondo() = 0;
    // Ticks "Modo triangulación" (`cbModoTriangulacion`); when the box was
    // unticked its change handler runs the mode switch.
    virtual void MarcarModoTriangulacion() = 0;
    // Rebuilds `triangulos` from the points clicked in Delaunay mode.
    virtual void TriangulacionDelaunay() = 0;
    // Marks the drawing panel for a later repaint.
    virtual void InvalidarPanel() = 0;
};

// Writes the window's points, one "x#y#r" line each. An empty list shows no
// dialog and writes nothing.
void GuardarDistribucion(VentanaConPuntos& ventana, const QLocale& locale = QLocale::system());

// Reads a point distribution. Only once the chosen file has opened does it
// clear the window and add the file's points; a line that cannot be read
// shows "Error en la conversión" and adds nothing, and reading goes on.
void CargarDistribucion(VentanaConPuntos& ventana, const QLocale& locale = QLocale::system());

// Reads a triangulation file into `triangulos` and switches the window to
// triangulation mode with file triangles. A bad line stops the reading there:
// the triangles of the earlier lines stay and the mode is not switched.
void LeerTriangulacion(VentanaConTriangulacion& ventana, const QLocale& locale = QLocale::system());

// In Delaunay mode, recomputes the triangles and writes them, one
// "x1#y1#x2#y2#x3#y3" line each; with no triangle it shows no dialog.
void GuardarDelaunay(VentanaConTriangulacion& ventana, const QLocale& locale = QLocale::system());

}  // namespace ui
