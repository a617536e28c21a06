/*
 * Defines default_p, the shared "no point" value: (-1000, -1000) with dot size -1000.
 */
#include "geometry/Points.h"

const _myPoint default_p{Point_2(-1000.0f, -1000.0f), -1000.0f};
