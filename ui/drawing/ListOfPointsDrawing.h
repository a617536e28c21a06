#pragma once
// What the drawing operations of ListOfPoints draw, gathered into batches
// instead of drawn, so that many lists of one colour go to the Graphics in a
// single call. Each function appends, in order, exactly the items whose
// single calls the operation named beside it makes.
#include <span>
#include <vector>

#include "ui/drawing/Graphics.h"
#include "geometry/ListOfPoints.h"

namespace dibujo {

// DrawPoints: the bounding rectangle of each point's dot.
void AnadirPuntos(const ListOfPoints& lista, std::vector<RectanguloReal>& destino);
// DrawStep: the first segments of the open polyline, as many as the cursor.
void AnadirPasos(const ListOfPoints& lista, std::vector<LineaEntera>& destino);
// DrawSegment: the open polyline; with `control`, its axis-parallel segments only.
void AnadirPoligonal(const ListOfPoints& lista, bool control, std::vector<LineaEntera>& destino);
// DrawClosedSegment: the polyline closed back to its first point.
void AnadirCerrada(const ListOfPoints& lista, std::vector<LineaEntera>& destino);

// The same for every list of `listas`, one after another.
void AnadirPoligonales(std::span<const ListOfPoints> listas, std::vector<LineaEntera>& destino);
void AnadirCerradas(std::span<const ListOfPoints> listas, std::vector<LineaEntera>& destino);

}  // namespace dibujo
