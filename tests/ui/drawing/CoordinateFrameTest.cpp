#include <gtest/gtest.h>

#include "ui/drawing/CoordinateFrame.h"
#include "ui/drawing/Graphics.h"

using AuxiliarFunctions::ChangeOrigin;
using AuxiliarFunctions::MatrizDeRaton;
using AuxiliarFunctions::MatrizRaton;

namespace {

void identidad(MatrizRaton& m)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = i == j ? 1.0f : 0.0f;
}

}  // namespace

TEST(ChangeOrigin, MouseMatrixFlipsYAboutThePanelHeight)
{
    MatrizRaton m;
    MatrizDeRaton(318, m);
    const _myPoint p = ChangeOrigin(m, 25, 40);
    EXPECT_EQ(p.punto.x(), 25.0f);
    EXPECT_EQ(p.punto.y(), 278.0f);

    // The paint transform shows that drawing point again on the pressed pixel.
    const Matrix t = Matrix::MarcoDibujo(318);
    EXPECT_EQ(p.punto.x() * t.m11 + p.punto.y() * t.m21 + t.dx, 25.0f);
    EXPECT_EQ(p.punto.x() * t.m12 + p.punto.y() * t.m22 + t.dy, 40.0f);
}

TEST(ChangeOrigin, IdentityAndZeroHeight)
{
    MatrizRaton id;
    identidad(id);
    _myPoint p = ChangeOrigin(id, 12.5, -7);
    EXPECT_EQ(p.punto.x(), 12.5f);
    EXPECT_EQ(p.punto.y(), -7.0f);

    MatrizRaton m;
    MatrizDeRaton(0, m);
    p = ChangeOrigin(m, 3, 9);
    EXPECT_EQ(p.punto.x(), 3.0f);
    EXPECT_EQ(p.punto.y(), -9.0f);
}

TEST(ChangeOrigin, ComputesInDoubleAndRoundsOnceToFloat)
{
    // 2^24 + 1 + 2^-27: in float the small term vanishes and the tie rounds
    // down to 2^24; in double it tips the single final rounding up to 2^24 + 2.
    const float tiny = 1.0f / 134217728.0f;
    MatrizRaton m{{1, 0, 99}, {tiny, 1, 99}, {16777216.0f, 0.5f, 99}};
    const _myPoint p = ChangeOrigin(m, 1.0, 1.0);
    EXPECT_EQ(p.punto.x(), 16777218.0f);
    EXPECT_EQ(p.punto.y(), 1.5f);
}
