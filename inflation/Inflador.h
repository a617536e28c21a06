#pragma once
#include <memory>
#include <vector>

#include "inflation/ElementoInflado.h"
#include "inflation/EstadoInflado.h"
#include "geometry/ListOfDirections.h"
#include "geometry/ListOfPoints.h"

// Painting is provided by the user interface.
class Graphics;
struct Color;

// The inflation of one triangle: every hull edge whose direction is not
// allowed becomes a quadrilateral whose sides turn, 5 degrees more in every
// pass, toward the allowed directions on either side of the edge. Every pass
// is recorded as a step; when every quadrilateral has reached both allowed
// directions the run is finished and its result segments are set.
class Inflador {
public:
    // `lod` sorted by ascending angle, from at least two whole-degree angles;
    // `lop` the corners of a triangle.
    Inflador(ListOfDirections lod, ListOfPoints lop);

    // One pass; the first builds the records, each later one turns them further.
    void Inflar();

    // Draws the step `paso` (-1: the outline only).
    void PintaPaso(int paso, Graphics& g, Color color, Color colorCH) const;

    const ListOfPoints& getPuntos() const { return puntos; }
    const std::vector<EstadoInflado>& getHistorial() const { return historial; }
    const EstadoInflado* getEstadoActual() const { return estadoActual.get(); }
    const std::vector<std::unique_ptr<ListOfPoints>>& getSegmentosResultado() const
    {
        return segmentosResultado;
    }

    // A run never takes more passes than this; the last of them finishes it.
    static constexpr int kPasosMaximos = 36;

private:
    Estado PrimerEstado(const Point_2& a, const Point_2& b) const;
    void Registrar(std::vector<Estado> estados);
    void Terminar();

    std::unique_ptr<ElementoInflado> elemento;
    std::vector<EstadoInflado> historial;
    std::unique_ptr<EstadoInflado> estadoActual;
    std::vector<_direction> vectorDirecciones;
    ListOfDirections direcciones;
    ListOfPoints puntos;
    std::vector<std::unique_ptr<ListOfPoints>> segmentosResultado;

public:
    // Passes done, equal to the number of steps recorded.
    int numPasos = 0;
    bool terminado = false;
};
