#pragma once
// The one geometry kernel of the whole program: every point, direction, line
// and segment is a single-precision Cartesian value.
#include <CGAL/Cartesian.h>

using FloatKernel = CGAL::Cartesian<float>;
using Point_2 = FloatKernel::Point_2;
using Direction_2 = FloatKernel::Direction_2;
using Vector_2 = FloatKernel::Vector_2;
using Line_2 = FloatKernel::Line_2;
using Segment_2 = FloatKernel::Segment_2;
