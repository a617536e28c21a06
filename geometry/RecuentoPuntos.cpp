/*
 * Keeps a hash map from each point's coordinate key to how many points sit there. Construir fills
 * it from a whole list, and Anadir and Quitar then keep it in step one point at a time. Contiene,
 * Anadir and Quitar dereference the map, so they need Construir first.
 */
#include "geometry/RecuentoPuntos.h"

#include <optional>
#include <utility>

#include "geometry/Primitivas.h"

std::size_t RecuentoPuntos::Mezcla::operator()(std::uint64_t k) const noexcept
{
    // Whole-number coordinates leave the low bits of a float bare: mix every
    // bit of the key into every bit of the hash.
    k ^= k >> 30;
    k *= 0xbf58476d1ce4e5b9ULL;
    k ^= k >> 27;
    k *= 0x94d049bb133111ebULL;
    k ^= k >> 31;
    return static_cast<std::size_t>(k);
}

void RecuentoPuntos::Construir(const std::vector<_myPoint>& puntos)
{
    auto nueva = std::make_unique<Mapa>();
    nueva->reserve(puntos.size());
    for (const _myPoint& p : puntos)
        if (const auto k = ClaveDePunto(p.punto.x(), p.punto.y()))
            ++(*nueva)[*k];
    cuenta = std::move(nueva);
}

void RecuentoPuntos::Olvidar() noexcept
{
    cuenta.reset();
}

bool RecuentoPuntos::Contiene(float x, float y) const
{
    const auto k = ClaveDePunto(x, y);
    return k && cuenta->find(*k) != cuenta->end();
}

bool RecuentoPuntos::Anadir(float x, float y, bool repetir)
{
    const auto k = ClaveDePunto(x, y);
    if (!k)
        return true;
    // try_emplace inserts a zero count only for a new key, so a single lookup both tests for the
    // point and adds it.
    const auto [it, nuevo] = cuenta->try_emplace(*k, 0);
    if (!nuevo && !repetir)
        return false;
    ++it->second;
    return true;
}

void RecuentoPuntos::Quitar(float x, float y)
{
    const auto k = ClaveDePunto(x, y);
    if (!k)
        return;
    const auto it = cuenta->find(*k);
    // A count that drops to zero erases its key, so Contiene stops finding the point.
    if (it != cuenta->end() && --it->second == 0)
        cuenta->erase(it);
}
