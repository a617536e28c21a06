#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "geometry/Points.h"

// How many points of a list sit at each pair of coordinates, so that the
// list's duplicate rule and membership test take constant time. Coordinates
// match under the program's point equality: exact float equality of x and y,
// −0.0 equal to +0.0, and a point with a NaN coordinate matching nothing (such
// a point is not counted at all).
//
// The count is built on first need and is not carried by copies: lists are
// copied by value very often and most copies are only walked, so a copy costs
// no more than copying its points; a copy that is queried counts its points
// once, then keeps the count in step.
class RecuentoPuntos {
public:
    RecuentoPuntos() = default;
    RecuentoPuntos(const RecuentoPuntos&) noexcept {}
    RecuentoPuntos& operator=(const RecuentoPuntos& otro) noexcept
    {
        if (this != &otro)
            Olvidar();
        return *this;
    }
    RecuentoPuntos(RecuentoPuntos&&) noexcept = default;
    RecuentoPuntos& operator=(RecuentoPuntos&&) noexcept = default;
    ~RecuentoPuntos() = default;

    bool Construido() const { return cuenta != nullptr; }
    // Counts every point of `puntos` afresh.
    void Construir(const std::vector<_myPoint>& puntos);
    // Back to not built, its memory released.
    void Olvidar() noexcept;

    // Only while built:
    bool Contiene(float x, float y) const;
    // Counts one more point at (x, y) when none was there yet or `repetir`;
    // returns whether it counted it (a NaN point always counts, uncounted).
    bool Anadir(float x, float y, bool repetir);
    // One point fewer at (x, y).
    void Quitar(float x, float y);

private:
    struct Mezcla {
        std::size_t operator()(std::uint64_t k) const noexcept;
    };

    using Mapa = std::unordered_map<std::uint64_t, int, Mezcla>;
    // Null while not built: a list that never counts its points (a triangle,
    // a copy only walked) carries no more than a pointer for it.
    std::unique_ptr<Mapa> cuenta;
};
