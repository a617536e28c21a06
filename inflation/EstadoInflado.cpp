/*
 * Converts between plane directions and degree angles for the inflation records, and snaps floats
 * lying just off a whole number.
 */
#include "inflation/EstadoInflado.h"

#include <cmath>

#include "geometry/ListOfDirections.h"
#include "geometry/Primitivas.h"

double ObtenerAnguloVector(Direction_2 dir)
{
    const double t = std::atan2(static_cast<double>(dir.dy()), static_cast<double>(dir.dx()));
    double a = t * 180.0 / kPi;
    // atan2 gives angles in (-180, 180], so a negative result is shifted into [0, 360): -90
    // becomes 270.
    if (a < 0)
        a += 360.0;
    return a;
}

_direction ObtenerVectorAngulo(int deg)
{
    return _direction{DireccionDeAngulo(static_cast<double>(deg)), static_cast<float>(deg)};
}

float RedondearAlEnteroMasProximo(float numero)
{
    if (!std::isfinite(numero) || std::trunc(numero) == numero)
        return numero;
    const float i = std::trunc(numero);
    const float f = std::fabs(numero) - std::fabs(i);
    if (static_cast<double>(f) < 0.0005)
        return i;
    // A negative value close below a whole number is left as is: -2.9995 stays -2.9995.
    if (static_cast<double>(f) > 0.999 && numero > 0)
        return i + 1.0f;
    return numero;
}
