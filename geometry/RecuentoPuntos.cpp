#include "geometry/RecuentoPuntos.h"

#include <bit>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// The key of (x, y): both coordinates' bits, −0.0 taken as +0.0; none for a
// point with a NaN coordinate, which equals no point.
std::optional<std::uint64_t> Clave(float x, float y)
{
    if (std::isnan(x) || std::isnan(y))
        return std::nullopt;
    if (x == 0.0f)
        x = 0.0f;
    if (y == 0.0f)
        y = 0.0f;
    return (std::uint64_t{std::bit_cast<std::uint32_t>(x)} << 32) | std::bit_cast<std::uint32_t>(y);
}

}  // namespace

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
        if (const auto k = Clave(p.punto.x(), p.punto.y()))
            ++(*nueva)[*k];
    cuenta = std::move(nueva);
}

void RecuentoPuntos::Olvidar() noexcept
{
    cuenta.reset();
}

bool RecuentoPuntos::Contiene(float x, float y) const
{
    const auto k = Clave(x, y);
    return k && cuenta->find(*k) != cuenta->end();
}

bool RecuentoPuntos::Anadir(float x, float y, bool repetir)
{
    const auto k = Clave(x, y);
    if (!k)
        return true;
    const auto [it, nuevo] = cuenta->try_emplace(*k, 0);
    if (!nuevo && !repetir)
        return false;
    ++it->second;
    return true;
}

void RecuentoPuntos::Quitar(float x, float y)
{
    const auto k = Clave(x, y);
    if (!k)
        return;
    const auto it = cuenta->find(*k);
    if (it != cuenta->end() && --it->second == 0)
        cuenta->erase(it);
}
