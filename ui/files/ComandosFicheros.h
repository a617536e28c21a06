#pragma once
// The file commands of the method windows, written once against the few
// window items they use:
//   GuardarDistribucion / CargarDistribucion   "Guardar distribución", "Cargar distribución"
//                                               (both method windows)
//   LeerTriangulacion / GuardarDelaunay        "Leer de fichero", "Guardar Delaunay en fichero"
//                                               (staircase window)
//   GuardarImagen                              "Guardar como imagen" (staircase window)
// Each runs to its end inside the menu click. Its dialogs and messages go
// through ui::dialogos(), the dialogs installed for the whole program, shown
// over the window's propietario(); the window does not own them.
// Files are read and written through ui/files/Ficheros.h: only regular files
// are read, line by line and no further than the command needs, and a save
// that fails leaves an existing file as it was. A file whose reading runs out
// of memory is reported as one that cannot be read, and the window stays as
// it was.
#include <QLocale>

#include <memory>
#include <vector>

#include "geometry/ListOfPoints.h"

class QImage;
class QWidget;

namespace ui {

// What the point-distribution commands use from a window.
class VentanaConPuntos {
public:
    virtual ~VentanaConPuntos() = default;

    // The window the dialogs and message boxes are shown over.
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
    // `modo_delaunay`: the triangles come from the points clicked in
    // triangulation mode.
    virtual bool EnModoDelaunay() const = 0;
    // Shows the triangles just read into `triangulos`: triangulation mode with
    // file triangles (`modo_delaunay` off, `modo_triangulacion` on), the
    // background filled at the next paint, "Modo triangulación" ticked (which
    // runs the mode switch when it was unticked) and the panel marked for a
    // later repaint.
    virtual void MostrarTriangulosDeFichero() = 0;
    // Rebuilds `triangulos` from the points clicked in Delaunay mode.
    virtual void TriangulacionDelaunay() = 0;
};

// Writes the window's points, one "x#y#r" line each. An empty list shows no
// dialog and writes nothing.
void GuardarDistribucion(VentanaConPuntos& ventana, const QLocale& locale = QLocale::system());

// Bad lines of a point file that are reported one by one; one more and the
// file is refused whole.
inline constexpr int kMaxLineasConErrores = 10;

// Reads a point distribution, under the busy cursor. Only once the chosen
// file has been read does it clear the window and add the file's points; each
// line that cannot be read shows "Error en la conversión" and adds nothing.
// A file with more than kMaxLineasConErrores such lines is not loaded: the
// reading stops at the first line too many and, after the first
// kMaxLineasConErrores messages, "Demasiadas líneas con errores: el fichero no
// se ha cargado" is shown and the window stays as it was.
void CargarDistribucion(VentanaConPuntos& ventana, const QLocale& locale = QLocale::system());

// Reads a triangulation file into `triangulos`, under the busy cursor, and
// switches the window to triangulation mode with file triangles. A bad line
// stops the reading there: the triangles of the earlier lines stay and the
// mode is not switched.
void LeerTriangulacion(VentanaConTriangulacion& ventana, const QLocale& locale = QLocale::system());

// In Delaunay mode, recomputes the triangles and writes them, one
// "x1#y1#x2#y2#x3#y3" line each; with no triangle it shows no dialog.
void GuardarDelaunay(VentanaConTriangulacion& ventana, const QLocale& locale = QLocale::system());

// Asks for a file name and writes the panel picture there as a BMP file.
void GuardarImagen(QWidget* propietario, const QImage& imagen);

}  // namespace ui
