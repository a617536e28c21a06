/*
 * Returns a gtest AssertionResult, so it is used inside EXPECT_TRUE or ASSERT_TRUE. Both pictures
 * are converted to ARGB32, so pictures stored in different formats are compared by their colours.
 * They are then scanned row by row, counting every differing pixel.
 */
#pragma once
// Two pictures compared pixel by pixel; a failure tells how many pixels
// differ and where and how the first one does.
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>

namespace ui::test {

inline ::testing::AssertionResult PixelesIguales(const QImage& obtenida, const QImage& esperada)
{
    if (obtenida.size() != esperada.size())
        return ::testing::AssertionFailure() << "sizes " << obtenida.width() << 'x' << obtenida.height() << " and "
                                             << esperada.width() << 'x' << esperada.height();
    const QImage a = obtenida.convertToFormat(QImage::Format_ARGB32);
    const QImage b = esperada.convertToFormat(QImage::Format_ARGB32);
    long distintos = 0;
    int px = 0, py = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* fa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* fb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (fa[x] != fb[x] && distintos++ == 0) {
                px = x;
                py = y;
            }
    }
    if (distintos == 0)
        return ::testing::AssertionSuccess();
    char detalle[96];
    // Both values are printed as eight-digit hex ARGB.
    std::snprintf(detalle, sizeof detalle, "#%08x where #%08x was expected", a.pixel(px, py), b.pixel(px, py));
    return ::testing::AssertionFailure() << distintos << " pixels differ; the first at (" << px << ", " << py
                                         << ") is " << detalle;
}

}  // namespace ui::test
