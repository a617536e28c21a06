#pragma once
// Nearly degenerate point sets that the triangulation tests share.
#include <cmath>

#include "tests/support/Listas.h"

namespace prueba {

// n points on the circle of radius 123.4 about (300, 250), rounded to float,
// and then its centre.
inline Coords CirculoYCentro(int n)
{
    Coords p;
    for (int i = 0; i < n; ++i) {
        const double t = i * 2.0 * 3.141592653589793 / n;
        p.emplace_back(static_cast<float>(300.0 + 123.4 * std::cos(t)), static_cast<float>(250.0 + 123.4 * std::sin(t)));
    }
    p.emplace_back(300.0f, 250.0f);
    return p;
}

// A lado × lado grid of neighbouring floats from (123.456, 78.9) up.
inline Coords RejillaDeUlps(int lado)
{
    Coords p;
    float x = 123.456f;
    for (int i = 0; i < lado; ++i, x = std::nextafter(x, 1000.0f)) {
        float y = 78.9f;
        for (int j = 0; j < lado; ++j, y = std::nextafter(y, 1000.0f))
            p.emplace_back(x, y);
    }
    return p;
}

}  // namespace prueba
