#pragma once
// The inflation engine as it stood before its faster path: the overlap test
// through the Boolean set operations on exactly constructed polygons, every
// crossing constructed and rounded exactly, and a full copy of every pass kept
// in the history. The differential tests and the benchmarks run it beside the
// engine.
#include <memory>
#include <optional>
#include <vector>

#include "inflation/EstadoInflado.h"
#include "inflation/Poligono.h"
#include "geometry/ListOfDirections.h"
#include "geometry/ListOfPoints.h"
#include "staircase/Delaunay.h"

namespace referencia {

class ElementoInflado {
public:
    explicit ElementoInflado(ListOfPoints lop);

    ListOfPoints getPuntosEnvolvente() const { return puntosEnvolvente; }
    void AddPoligono(Poligono p);
    bool Contains(Poligono p) const;
    void InterseccionDePoligonos();
    std::vector<std::unique_ptr<ListOfPoints>> SegmentosResultado() const;

    const std::vector<Poligono>& getPoligonos() const { return poligonos; }
    const Poligono& getEnvolvente() const { return envolvente; }

private:
    std::vector<Poligono> poligonos;
    Poligono envolvente;
    ListOfPoints puntosEnvolvente;
};

// True when the interiors of `p` and `q` overlap, decided by the Boolean set
// operations on the polygons cleaned of repeated and in-line vertices.
bool PoligonosSeSolapan(const Poligono& p, const Poligono& q);

// The single point where the edges (e0, e1) and (f0, f1) cross, constructed
// exactly and rounded to the nearest float point, ties to even.
std::optional<Point_2> CruceDeAristas(const Point_2& e0, const Point_2& e1, const Point_2& f0, const Point_2& f1);

class Inflador {
public:
    Inflador(ListOfDirections lod, ListOfPoints lop);

    void Inflar();

    const std::vector<EstadoInflado>& getHistorial() const { return historial; }
    const EstadoInflado* getEstadoActual() const { return estadoActual.get(); }
    const std::vector<std::unique_ptr<ListOfPoints>>& getSegmentosResultado() const
    {
        return segmentosResultado;
    }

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
    int numPasos = 0;
    bool terminado = false;
};

// "Calcular" of the inflation window with inflators of type `I` (the
// engine's or the reference's): the Delaunay triangles of `puntos` and one
// inflator per triangle, in triangle order, each run until it finishes.
template <class I>
std::vector<std::unique_ptr<I>> Calcular(const ListOfPoints& puntos, const ListOfDirections& direcciones)
{
    std::vector<std::unique_ptr<ListOfPoints>> triangulos;
    AuxiliarFunctions::Delaunay(puntos, &triangulos);
    std::vector<std::unique_ptr<I>> infladores;
    for (const auto& t : triangulos) {
        auto inflador = std::make_unique<I>(direcciones, *t);
        while (!inflador->terminado)
            inflador->Inflar();
        infladores.push_back(std::move(inflador));
    }
    return infladores;
}

}  // namespace referencia
