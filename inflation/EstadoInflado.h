#pragma once
#include <utility>
#include <vector>

#include "inflation/Poligono.h"
#include "geometry/Points.h"

// One hull edge in one step of an inflation run: the edge itself when its
// direction is allowed, or the quadrilateral that stands in its place.
struct Estado {
    // Edge: [a, b]. Quadrilateral: [a, P1, b, P2], with P1 the outer apex
    // (away from the hull) and P2 the inner one.
    Poligono poligono;
    // The direction from a to b, with its angle in degrees.
    _direction direccionArista;
    bool esArista = false;
    // The allowed directions around the edge's direction, counter-clockwise
    // and clockwise: they cap the turn of the quadrilateral's sides. An edge
    // carries the angle -1 in both and leaves their directions unset.
    _direction direccionSiguiente;
    _direction direccionAnterior;
};

// One recorded step of an inflation run: one record per hull edge, in hull
// edge order.
class EstadoInflado {
public:
    explicit EstadoInflado(std::vector<Estado> lista_elems) : estados(std::move(lista_elems)) {}

    void setPaso(int p) { paso = p; }
    int getPaso() const { return paso; }
    const std::vector<Estado>& getEstados() const& { return estados; }
    // The records of a step that is about to go, handed over rather than
    // referred to: a step rebuilt for the caller is often a temporary.
    std::vector<Estado> getEstados() && { return std::move(estados); }

private:
    int paso = 0;
    std::vector<Estado> estados;
};

// The angle of `dir` in degrees, in [0, 360).
double ObtenerAnguloVector(Direction_2 dir);

// The direction of `deg` whole degrees, by the same rule as the direction set.
_direction ObtenerVectorAngulo(int deg);

// `numero` snapped onto its integer part when its fraction is below 0.0005,
// or, when positive, onto the next whole number when its fraction is above
// 0.999; otherwise unchanged.
float RedondearAlEnteroMasProximo(float numero);
