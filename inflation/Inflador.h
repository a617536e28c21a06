#pragma once
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "inflation/ElementoInflado.h"
#include "inflation/EstadoInflado.h"
#include "geometry/ListOfDirections.h"
#include "geometry/ListOfPoints.h"

// Painting is provided by the user interface.
class Graphics;
struct Color;

class Inflador;

// The recorded steps of one inflation run, in pass order. Each step is
// rebuilt when it is asked for, from the data of the run that never change,
// exactly as its pass made it; the view lives no longer than its inflator.
class HistorialInflado {
public:
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = EstadoInflado;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = EstadoInflado;

        const_iterator() = default;
        EstadoInflado operator*() const;
        const_iterator& operator++()
        {
            ++paso;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator antes = *this;
            ++paso;
            return antes;
        }
        bool operator==(const const_iterator& o) const { return paso == o.paso; }

    private:
        friend class HistorialInflado;
        const_iterator(const Inflador* i, int p) : inflador(i), paso(p) {}
        const Inflador* inflador = nullptr;
        int paso = 0;
    };

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    EstadoInflado operator[](std::size_t paso) const;
    // As [] after checking `paso`: std::out_of_range past the last step.
    EstadoInflado at(std::size_t paso) const;
    EstadoInflado back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return const_iterator(inflador, 0); }
    const_iterator end() const { return const_iterator(inflador, static_cast<int>(size())); }

private:
    friend class Inflador;
    explicit HistorialInflado(const Inflador& i) : inflador(&i) {}
    const Inflador* inflador;
};

// The inflation of one triangle: every hull edge whose direction is not
// allowed becomes a quadrilateral whose sides turn, 5 degrees more in every
// pass, toward the allowed directions on either side of the edge. Every pass
// is recorded as a step; when every quadrilateral has reached both allowed
// directions the run is finished and its result segments are set.
//
// A pass is recorded by what it decides: the quadrilaterals of pass k follow
// from k and from what the first pass found for each hull edge (its ends, its
// angle and its caps), so a step's records are built only when a reader asks
// for them, and the run keeps no copy of them.
class Inflador {
public:
    // `lod` sorted by ascending angle, from at least two whole-degree angles;
    // `lop` the corners of a triangle.
    Inflador(ListOfDirections lod, ListOfPoints lop);

    // One pass; the first decides the records, each later one turns them further.
    void Inflar();

    // Draws the step `paso` (-1: the outline only).
    void PintaPaso(int paso, Graphics& g, Color color, Color colorCH) const;

    // The records of step `paso` (0 … numPasos − 1), one per hull edge in
    // hull edge order, as pass `paso` made them.
    EstadoInflado getPaso(int paso) const;
    // Every step, in pass order: `numPasos` of them.
    HistorialInflado getHistorial() const { return HistorialInflado(*this); }
    // A new copy of the latest step; null before the first pass.
    std::unique_ptr<EstadoInflado> getEstadoActual() const;
    const std::vector<std::unique_ptr<ListOfPoints>>& getSegmentosResultado() const
    {
        return segmentosResultado;
    }

    // A run never takes more passes than this; the last of them finishes it.
    static constexpr int kPasosMaximos = 36;

private:
    // What the first pass finds for hull edge i (from hull vertex i to the
    // next): the edge's angle and, for a quadrilateral, the positions in
    // `vectorDirecciones` of its clockwise and counter-clockwise caps.
    // An edge record has none: its direction is allowed, or no two allowed
    // directions lie around it.
    static constexpr int kSinTopes = -1;
    struct Arista {
        float angulo = 0.0f;
        int anterior = kSinTopes;
        int siguiente = kSinTopes;
    };

    Arista PrimeraArista(const Point_2& a, const Point_2& b) const;
    void Terminar();

    std::unique_ptr<ElementoInflado> elemento;
    // One entry per hull edge once the first pass is done.
    std::vector<Arista> aristas;
    std::vector<_direction> vectorDirecciones;
    ListOfDirections direcciones;
    ListOfPoints puntos;
    std::vector<std::unique_ptr<ListOfPoints>> segmentosResultado;

public:
    // Passes done, equal to the number of steps recorded.
    int numPasos = 0;
    bool terminado = false;
};
