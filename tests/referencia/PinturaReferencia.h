#pragma once
// The painting as it was written first: the painter builds a new pen for
// every line and fills every dot as a path of its own, and the staircase
// window draws its points after each of its three hulls. Kept to prove that
// the batched painting lands on the very same pixels, and to measure it
// beside it.
#include <QPainter>

#include <vector>

#include "ui/drawing/Graphics.h"
#include "geometry/ListOfPoints.h"

namespace referencia {

// Draws every call on its own; batches go through Graphics' defaults, one
// single call per item.
class GraphicsPorPunto : public Graphics {
public:
    // Switches the painter's antialiasing off; the painter must outlive this.
    explicit GraphicsPorPunto(QPainter& painter);

    void SetTransform(const Matrix& m) override;
    void DrawLine(Color color, int x1, int y1, int x2, int y2) override;
    void DrawLine(Color color, float x1, float y1, float x2, float y2) override;
    void FillEllipse(Color color, float x, float y, float width, float height) override;
    void FillRectangle(Color color, float x, float y, float width, float height) override;

private:
    void Pluma(Color color);
    QPainter& p_;
};

// The staircase window's normal mode: each hull that holds a point, whole
// (the orthogonal one by its axis-parallel segments) or by its first steps,
// each followed by the points.
void PintarEscalerasNormal(Graphics& g, const ListOfPoints& puntos, const ListOfPoints& ortogonal,
                           Color colorOrtogonal, const ListOfPoints& seleccion, Color colorSeleccion,
                           const ListOfPoints& todas, Color colorTodas, bool pasoAPaso);

// Its triangulation mode: the points of each list in `puntos`, one list after
// another, then every triangle closed, then every orthogonal and every
// selected-directions hull open.
void PintarEscalerasTriangulacion(Graphics& g, const std::vector<const ListOfPoints*>& puntos,
                                  const std::vector<ListOfPoints>& todas, Color colorTodas,
                                  const std::vector<ListOfPoints>& ortogonal, Color colorOrtogonal,
                                  const std::vector<ListOfPoints>& seleccion, Color colorSeleccion);

}  // namespace referencia
