/*
 * Checks the inflation helpers from EstadoInflado.h and the copying of an EstadoInflado.
 * ObtenerAnguloVector must turn a Direction_2 into counter-clockwise degrees, and
 * ObtenerVectorAngulo must turn whole degrees back into unit components plus the angle.
 * RedondearAlEnteroMasProximo must move only values close to a whole number. A copied
 * EstadoInflado must keep its step number and records after the original is replaced. Every check
 * uses exact equality, so each expected value is the very float or double the helper must return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "inflation/EstadoInflado.h"

struct CasoAngulo {
    float dx, dy;
    double angulo;
};

class AnguloDeDireccion : public ::testing::TestWithParam<CasoAngulo> {};

TEST_P(AnguloDeDireccion, DegreesCounterClockwiseInZeroTo360)
{
    const CasoAngulo& c = GetParam();
    // Doubles are compared exactly; for example (−50, 100) lies at 180° − atan(2) in degrees,
    // about 116.565.
    EXPECT_EQ(ObtenerAnguloVector(Direction_2(c.dx, c.dy)), c.angulo);
}

// Both zero signs are covered: atan2 gives −180 for (−1, −0), yet 180 is expected, so the result
// is folded into [0, 360). The zero vector expects 0.
INSTANTIATE_TEST_SUITE_P(Casos, AnguloDeDireccion,
                         ::testing::Values(CasoAngulo{-100, 100, 135.0}, CasoAngulo{-50, 100, 116.56505117707799},
                                           CasoAngulo{-50, -100, 243.43494882292202}, CasoAngulo{0, -1, 270.0},
                                           CasoAngulo{-1, 0, 180.0}, CasoAngulo{-1, -0.0f, 180.0},
                                           CasoAngulo{1, 0, 0.0}, CasoAngulo{1, -0.0f, 0.0},
                                           CasoAngulo{0, 0, 0.0}));

TEST(AnguloDeDireccion, SinglePrecisionValuesOfTheSkewEdges)
{
    // The same skew angles narrowed to float, the precision of the angulo field of _direction.
    EXPECT_EQ(static_cast<float>(ObtenerAnguloVector(Direction_2(-50, 100))), 116.56505f);
    EXPECT_EQ(static_cast<float>(ObtenerAnguloVector(Direction_2(-50, -100))), 243.43495f);
}

struct CasoVector {
    int grados;
    float dx, dy;
};

class DireccionDeGrados : public ::testing::TestWithParam<CasoVector> {};

TEST_P(DireccionDeGrados, ComponentsAndAngle)
{
    const CasoVector& c = GetParam();
    // The direction carries float components plus the angle it was built from.
    const _direction d = ObtenerVectorAngulo(c.grados);
    EXPECT_EQ(d.direccion.dx(), c.dx);
    EXPECT_EQ(d.direccion.dy(), c.dy);
    // The angle is kept as passed, so −5 stays −5 and does not become 355.
    EXPECT_EQ(d.angulo, static_cast<float>(c.grados));
}

// Components are float cos and sin, for example 130 → (−0.64278764, 0.76604444). The exact 0 and
// ±1 expected at 90, 180 and 270 rule out the tiny residue a plain cos(90°) leaves.
INSTANTIATE_TEST_SUITE_P(Casos, DireccionDeGrados,
                         ::testing::Values(CasoVector{0, 1, 0}, CasoVector{45, 0.70710677f, 0.70710677f},
                                           CasoVector{90, 0, 1}, CasoVector{130, -0.64278764f, 0.76604444f},
                                           CasoVector{140, -0.76604444f, 0.64278764f}, CasoVector{180, -1, 0},
                                           CasoVector{270, 0, -1}, CasoVector{-5, 0.9961947f, -0.087155744f}));

struct CasoRedondeo {
    float numero;
    float esperado;
};

class Redondeo : public ::testing::TestWithParam<CasoRedondeo> {};

TEST_P(Redondeo, SnapsOnlyNearWholeNumbers)
{
    const CasoRedondeo& c = GetParam();
    // In these cases values a few ten-thousandths above a whole number move down to it, and 2.999
    // moves up to 3. The middle range and −2.9995 are returned unchanged.
    EXPECT_EQ(RedondearAlEnteroMasProximo(c.numero), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Redondeo,
    ::testing::Values(CasoRedondeo{99.99995f, 100}, CasoRedondeo{100.00003f, 100}, CasoRedondeo{100, 100},
                      CasoRedondeo{0.00001f, 0}, CasoRedondeo{-3.0002f, -3}, CasoRedondeo{2.999f, 3},
                      CasoRedondeo{2.0005f, 2},
                      // A fraction that rounds to 0.0005 is not below it.
                      CasoRedondeo{0.0005f, 0.0005f},
                      // The middle range and negatives just below a whole
                      // number are left as they are.
                      CasoRedondeo{54.37f, 54.37f}, CasoRedondeo{0.5f, 0.5f}, CasoRedondeo{-2.9995f, -2.9995f},
                      CasoRedondeo{-0.75f, -0.75f}, CasoRedondeo{std::numeric_limits<float>::infinity(),
                                                                  std::numeric_limits<float>::infinity()}));

// NaN never equals itself, so EXPECT_EQ cannot check it; isnan is used instead.
TEST(Redondeo, NaNStaysNaN)
{
    EXPECT_TRUE(std::isnan(RedondearAlEnteroMasProximo(std::numeric_limits<float>::quiet_NaN())));
}

TEST(EstadoInflado, CopyKeepsStepNumberAndRecordsInOrder)
{
    Estado arista;
    arista.poligono.push_back(Point_2(0, 0));
    arista.poligono.push_back(Point_2(100, 0));
    arista.esArista = true;
    // −1 marks the neighbour directions of an edge record, as the inflator's edge records carry
    // them.
    arista.direccionSiguiente.angulo = -1.0f;
    arista.direccionAnterior.angulo = -1.0f;
    Estado cuadrilatero;
    cuadrilatero.direccionArista = _direction{Direction_2(-1, 1), 135.0f};
    cuadrilatero.direccionAnterior = ObtenerVectorAngulo(90);
    cuadrilatero.direccionSiguiente = ObtenerVectorAngulo(180);

    EstadoInflado original({arista, cuadrilatero});
    original.setPaso(4);
    // The original is replaced right after the copy, so the copy must hold its own records. Had
    // they been shared, two records and step 4 would no longer be there.
    const EstadoInflado copia = original;
    original = EstadoInflado({});
    EXPECT_EQ(copia.getPaso(), 4);
    // ASSERT here keeps the [0] and [1] lookups below from running past the end.
    ASSERT_EQ(copia.getEstados().size(), 2u);
    EXPECT_TRUE(copia.getEstados()[0].esArista);
    EXPECT_EQ(copia.getEstados()[0].poligono, arista.poligono);
    EXPECT_FALSE(copia.getEstados()[1].esArista);
    EXPECT_EQ(copia.getEstados()[1].direccionSiguiente.angulo, 180.0f);
}
