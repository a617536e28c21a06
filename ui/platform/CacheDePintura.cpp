#include "ui/platform/CacheDePintura.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "ui/platform/QPainterGraphics.h"

namespace ui {

namespace {

using Clasificacion = CacheDePintura::Clasificacion;

// Stamps are made for dots up to this size and for lines up to this run and
// rise; most differ in nothing else, so a handful of stamps serves them all.
constexpr float kLadoSello = 16.0f;
constexpr int kTramoSello = 64;
// Device coordinates well inside the range the painter's rasteriser takes
// without clipping a path first, and over which its rounding was checked.
constexpr double kLimiteDispositivo = 16384.0;
// A surface this large is left to the painter (its layer would be too).
constexpr long long kPixelesMaximos = 4096LL * 4096LL;
// Stamps are dropped all at once when they pass this many pixels.
constexpr std::size_t kPixelesSellados = std::size_t(1) << 22;

bool Entero(double v)
{
    return std::isfinite(v) && v == std::floor(v) && std::abs(v) <= double(1 << 24);
}

// The panel's frame: x kept, y flipped, moved by whole pixels.
bool MarcoDelPanel(const QTransform& m)
{
    return m.m11() == 1 && m.m12() == 0 && m.m13() == 0 && m.m21() == 0 && m.m22() == -1 && m.m23() == 0 &&
           m.m33() == 1 && Entero(m.dx()) && Entero(m.dy());
}

// The painter's frame when every pixel it draws for a batch can be told in
// advance: the raster engine, antialiasing off, plain source-over, full
// opacity, no clip of the painter's own, one device pixel per logical pixel,
// and the panel's frame both in the world and on the device.
std::optional<CacheDePintura::Marco> MarcoDe(const QPainter& p)
{
    QPaintEngine* motor = p.paintEngine();
    if (!p.isActive() || !motor || motor->type() != QPaintEngine::Raster)
        return std::nullopt;
    if (p.testRenderHint(QPainter::Antialiasing) || p.compositionMode() != QPainter::CompositionMode_SourceOver ||
        p.opacity() != 1.0 || p.hasClipping())
        return std::nullopt;
    const QPaintDevice* superficie = p.device();
    const QPaintDevice* dispositivo = motor->paintDevice();
    if (!superficie || !dispositivo || superficie->devicePixelRatioF() != 1.0 ||
        dispositivo->devicePixelRatioF() != 1.0)
        return std::nullopt;
    const QTransform mundo = p.worldTransform();
    const QTransform total = p.deviceTransform();
    if (!MarcoDelPanel(mundo) || !MarcoDelPanel(total))
        return std::nullopt;
    CacheDePintura::Marco m;
    m.mundoX = int(mundo.dx());
    m.mundoY = int(mundo.dy());
    m.dispositivoX = int(total.dx());
    m.dispositivoY = int(total.dy());
    m.ancho = superficie->width();
    m.alto = superficie->height();
    m.anchoDispositivo = dispositivo->width();
    m.altoDispositivo = dispositivo->height();
    if (m.ancho <= 0 || m.alto <= 0 || (long long)m.ancho * m.alto > kPixelesMaximos)
        return std::nullopt;
    return m;
}

Clasificacion Nada()
{
    return {Clasificacion::Tipo::Nada, {}, 0, 0, {}};
}

Clasificacion Aparte()
{
    return {Clasificacion::Tipo::Aparte, {}, 0, 0, {}};
}

Clasificacion Sello(std::uint64_t clave, int x, int y)
{
    return {Clasificacion::Tipo::Sello, {clave}, x, y, {}};
}

// The logical pixels within a pixel of the box [x0, x1] x [y0, y1], on the
// surface; an empty rectangle when none is.
QRect Area(double x0, double y0, double x1, double y1, const CacheDePintura::Marco& m)
{
    const auto acotar = [](double v, int tope) { return int(std::clamp(v, -2.0, double(tope) + 2)); };
    const QRect caja(QPoint(acotar(std::floor(x0) - 1, m.ancho), acotar(std::floor(y0) - 1, m.alto)),
                     QPoint(acotar(std::ceil(x1) + 1, m.ancho), acotar(std::ceil(y1) + 1, m.alto)));
    return caja & QRect(0, 0, m.ancho, m.alto);
}

Clasificacion Capa(const QRect& area)
{
    if (area.isEmpty())
        return Nada();
    return {Clasificacion::Tipo::Capa, {}, 0, 0, area};
}

// A dot is stamped when it is small, at a whole-pixel position, of a size in
// halves of a pixel, and its square lies at non-negative device coordinates
// (the rasteriser rounds negative ones the other way): the painter fills such
// a dot with the same pixels wherever it lies. Other dots are painted into
// the layer as they are, when the layer is the device's twin or the dot is
// small and at non-negative coordinates on both; the rest are left out.
Clasificacion ClasificarElipse(const RectanguloReal& e, const CacheDePintura::Marco& m)
{
    const float x = e.x, y = e.y, w = e.width, h = e.height;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h))
        return Aparte();
    // The dot's square in logical pixels, y downwards, and on the device.
    const double x0 = double(x) + std::min(0.0, double(w)) + m.mundoX;
    const double x1 = double(x) + std::max(0.0, double(w)) + m.mundoX;
    const double y0 = m.mundoY - (double(y) + std::max(0.0, double(h)));
    const double y1 = m.mundoY - (double(y) + std::min(0.0, double(h)));
    const double dx = m.dispositivoX - m.mundoX, dy = m.dispositivoY - m.mundoY;
    const QRect area = Area(x0, y0, x1, y1, m);
    if (area.isEmpty())
        return Nada();
    const bool pequeno = w > 0 && h > 0 && w <= kLadoSello && h <= kLadoSello;
    const bool positivo = x0 >= 0 && y0 >= 0 && x0 + dx >= 0 && y0 + dy >= 0 &&
                          std::max(x1, x1 + dx) <= kLimiteDispositivo && std::max(y1, y1 + dy) <= kLimiteDispositivo;
    if (pequeno && positivo && x == std::floor(x) && y == std::floor(y) && 2 * w == std::floor(2 * w) &&
        2 * h == std::floor(2 * h))
        return Sello(std::bit_cast<std::uint32_t>(w) | std::uint64_t(std::bit_cast<std::uint32_t>(h)) << 32,
                     int(x) + m.mundoX, m.mundoY - int(y));
    if (m.Gemelo() || (pequeno && positivo))
        return Capa(area);
    return Aparte();
}

// The stamp's square has its corner at the anchor, which has a pixel to
// spare to the left and two below it in the cell.
CacheDePintura::Celda CeldaDeElipse(const CacheDePintura::Clave& c)
{
    const float w = std::bit_cast<float>(std::uint32_t(c.valor)), h = std::bit_cast<float>(std::uint32_t(c.valor >> 32));
    const int ancho = int(std::ceil(w)), alto = int(std::ceil(h));
    return {ancho + 3, alto + 3, 1, alto + 2};
}

// A line is stamped when it is short and both its ends lie on the surface and
// on the device, so that the painter clips nothing of it: its ends are whole
// numbers, so its pixels depend on its run and rise only. A longer one with
// its ends there is painted into the layer, and so is any line when the
// layer is the device's twin; the rest are left out.
Clasificacion ClasificarLinea(const LineaEntera& l, const CacheDePintura::Marco& m)
{
    const auto dentro = [](long long x, long long y, int ancho, int alto) {
        return x >= 0 && y >= 0 && x < ancho && y < alto;
    };
    const long long ax = (long long)l.x1 + m.mundoX, ay = (long long)m.mundoY - l.y1;
    const long long bx = (long long)l.x2 + m.mundoX, by = (long long)m.mundoY - l.y2;
    const long long dx = (long long)m.dispositivoX - m.mundoX, dy = (long long)m.dispositivoY - m.mundoY;
    const bool enSuperficie = dentro(ax, ay, m.ancho, m.alto) && dentro(bx, by, m.ancho, m.alto) &&
                              dentro(ax + dx, ay + dy, m.anchoDispositivo, m.altoDispositivo) &&
                              dentro(bx + dx, by + dy, m.anchoDispositivo, m.altoDispositivo);
    const long long run = bx - ax, rise = ay - by;
    if (enSuperficie && std::llabs(run) <= kTramoSello && std::llabs(rise) <= kTramoSello)
        return Sello(std::uint32_t(std::int32_t(run)) | std::uint64_t(std::uint32_t(std::int32_t(rise))) << 32,
                     int(ax), int(ay));
    if (enSuperficie || m.Gemelo())
        return Capa(Area(double(std::min(ax, bx)), double(std::min(ay, by)), double(std::max(ax, bx)),
                         double(std::max(ay, by)), m));
    return Aparte();
}

void TramoDe(const CacheDePintura::Clave& c, int& run, int& rise)
{
    run = std::int32_t(std::uint32_t(c.valor));
    rise = std::int32_t(std::uint32_t(c.valor >> 32));
}

// The line from the anchor to (run, rise) of the drawing frame, two pixels
// clear of every side of its cell.
CacheDePintura::Celda CeldaDeLinea(const CacheDePintura::Clave& c)
{
    int run, rise;
    TramoDe(c, run, rise);
    return {std::abs(run) + 5, std::abs(rise) + 5, 2 + std::max(0, -run), 2 + std::max(0, rise)};
}

}  // namespace

std::size_t CacheDePintura::HashClave::operator()(const Clave& c) const noexcept
{
    std::uint64_t h = c.valor * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
    return std::size_t(h);
}

bool CacheDePintura::Elipses(QPainter& painter, int lote, QRgb color, std::span<const RectanguloReal> elipses,
                             std::vector<int>& aparte)
{
    const Forma forma{
        [elipses](std::size_t i, const Marco& m) { return ClasificarElipse(elipses[i], m); },
        CeldaDeElipse,
        [](QPainter& p, const Clave& c, int x, int y) {
            const float w = std::bit_cast<float>(std::uint32_t(c.valor));
            const float h = std::bit_cast<float>(std::uint32_t(c.valor >> 32));
            p.setTransform(QTransform(1, 0, 0, -1, x, y));
            RellenarElipse(p, QColor(Qt::black), {0, 0, w, h});
        },
        [elipses](QPainter& p, std::size_t i, QRgb color) { RellenarElipse(p, QColor::fromRgba(color), elipses[i]); },
    };
    return Pintar(painter, Tipo::Elipses, lote, color, std::as_bytes(elipses), elipses.size(), sellosElipse_, aparte,
                  forma);
}

bool CacheDePintura::Lineas(QPainter& painter, int lote, QRgb color, std::span<const LineaEntera> lineas,
                            std::vector<int>& aparte)
{
    const Forma forma{
        [lineas](std::size_t i, const Marco& m) { return ClasificarLinea(lineas[i], m); },
        CeldaDeLinea,
        [](QPainter& p, const Clave& c, int x, int y) {
            int run, rise;
            TramoDe(c, run, rise);
            p.setTransform(QTransform(1, 0, 0, -1, x, y));
            p.setPen(PlumaFina(QColor(Qt::black)));
            p.setBrush(Qt::NoBrush);
            p.drawLine(0, 0, run, rise);
        },
        [lineas](QPainter& p, std::size_t i, QRgb color) {
            p.setPen(PlumaFina(QColor::fromRgba(color)));
            p.setBrush(Qt::NoBrush);
            p.drawLine(lineas[i].x1, lineas[i].y1, lineas[i].x2, lineas[i].y2);
        },
    };
    return Pintar(painter, Tipo::Lineas, lote, color, std::as_bytes(lineas), lineas.size(), sellosLinea_, aparte,
                  forma);
}

CacheDePintura::Capa& CacheDePintura::CapaDe(int lote)
{
    if (capas_.size() <= std::size_t(lote))
        capas_.resize(std::size_t(lote) + 1);
    return capas_[std::size_t(lote)];
}

void CacheDePintura::LimitarSellos()
{
    if (pixeles_.size() < kPixelesSellados)
        return;
    sellos_.clear();
    pixeles_.clear();
    sellosElipse_.clear();
    sellosLinea_.clear();
}

bool CacheDePintura::Pintar(QPainter& painter, Tipo tipo, int lote, QRgb color, std::span<const std::byte> datos,
                            std::size_t elementos, Sellos& sellos, std::vector<int>& aparte, const Forma& forma)
{
    aparte.clear();
    const std::optional<Marco> marco = MarcoDe(painter);
    if (!marco || qAlpha(color) != 255 || lote < 0)
        return false;
    if (elementos == 0)
        return true;
    LimitarSellos();

    Capa& capa = CapaDe(lote);
    const std::size_t tamano = elementos ? datos.size() / elementos : 0;
    std::size_t desde = 0;
    const bool igual = capa.tipo == tipo && capa.color == color && capa.marco == *marco && !capa.imagen.isNull() &&
                       capa.elementos <= elementos &&
                       (capa.datos.empty() || std::memcmp(capa.datos.data(), datos.data(), capa.datos.size()) == 0);
    if (igual) {
        desde = capa.elementos;
    } else {
        capa.tipo = tipo;
        capa.color = color;
        capa.marco = *marco;
        capa.datos.clear();
        capa.elementos = 0;
        capa.aparte.clear();
        capa.ocupado = QRect();
        if (capa.imagen.size() != QSize(marco->ancho, marco->alto))
            capa.imagen = QImage(marco->ancho, marco->alto, QImage::Format_ARGB32_Premultiplied);
        capa.imagen.fill(0);
    }

    if (desde < elementos) {
        capa.datos.insert(capa.datos.end(), datos.begin() + std::ptrdiff_t(desde * tamano), datos.end());
        capa.elementos = elementos;

        std::vector<Destino> destinos;
        destinos.reserve(elementos - desde);
        std::vector<Clave> pendientes;
        std::vector<std::size_t> enCapa;
        QRect areaCapa;
        bool hayUltima = false;
        Clave ultima;
        int ultimoSello = 0;
        for (std::size_t i = desde; i < elementos; ++i) {
            const Clasificacion c = forma.clasificar(i, *marco);
            if (c.tipo == Clasificacion::Tipo::Nada)
                continue;
            if (c.tipo == Clasificacion::Tipo::Aparte) {
                capa.aparte.push_back(int(i));
                continue;
            }
            if (c.tipo == Clasificacion::Tipo::Capa) {
                enCapa.push_back(i);
                areaCapa |= c.area;
                continue;
            }
            if (!hayUltima || !(c.clave == ultima)) {
                const auto [it, nueva] = sellos.try_emplace(c.clave, -1 - int(pendientes.size()));
                if (nueva)
                    pendientes.push_back(c.clave);
                hayUltima = true;
                ultima = c.clave;
                ultimoSello = it->second;
            }
            destinos.push_back({ultimoSello, c.x, c.y});
        }
        if (!pendientes.empty()) {
            const std::vector<int> hechos = Rasterizar(pendientes, forma);
            for (std::size_t k = 0; k < pendientes.size(); ++k)
                sellos[pendientes[k]] = hechos[k];
            for (Destino& d : destinos)
                if (d.sello < 0)
                    d.sello = hechos[std::size_t(-1 - d.sello)];
        }
        Estampar(capa, destinos);
        if (!enCapa.empty()) {
            QPainter p(&capa.imagen);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setTransform(QTransform(1, 0, 0, -1, marco->mundoX, marco->mundoY));
            for (std::size_t i : enCapa)
                forma.item(p, i, color);
            capa.ocupado |= areaCapa;
        }
    }

    if (!capa.ocupado.isEmpty()) {
        const QTransform mundo = painter.worldTransform();
        painter.setWorldTransform(QTransform());
        painter.drawImage(capa.ocupado.topLeft(), capa.imagen, capa.ocupado);
        painter.setWorldTransform(mundo);
    }
    aparte = capa.aparte;
    return true;
}

std::vector<int> CacheDePintura::Rasterizar(std::span<const Clave> claves, const Forma& forma)
{
    constexpr int kAncho = 1024, kAltoMaximo = 512;
    std::vector<int> hechos(claves.size());
    std::vector<Celda> celdas(claves.size());
    for (std::size_t k = 0; k < claves.size(); ++k)
        celdas[k] = forma.celda(claves[k]);

    struct Sitio {
        int x, y;
    };
    std::vector<Sitio> sitios;
    for (std::size_t inicio = 0; inicio < claves.size();) {
        // The cells in rows, left to right, on an image of bounded height.
        sitios.clear();
        int x = 0, y = 0, altoFila = 0;
        std::size_t fin = inicio;
        for (; fin < claves.size(); ++fin) {
            const Celda& c = celdas[fin];
            if (x + c.ancho > kAncho) {
                y += altoFila;
                x = 0;
                altoFila = 0;
            }
            if (y + c.alto > kAltoMaximo && fin > inicio)
                break;
            sitios.push_back({x, y});
            x += c.ancho;
            altoFila = std::max(altoFila, c.alto);
        }
        QImage lienzo(kAncho, y + altoFila, QImage::Format_ARGB32_Premultiplied);
        lienzo.fill(0);
        {
            QPainter p(&lienzo);
            p.setRenderHint(QPainter::Antialiasing, false);
            for (std::size_t k = inicio; k < fin; ++k) {
                const Sitio& s = sitios[k - inicio];
                forma.sello(p, claves[k], s.x + celdas[k].x, s.y + celdas[k].y);
            }
        }
        for (std::size_t k = inicio; k < fin; ++k) {
            const Sitio& s = sitios[k - inicio];
            const Celda& c = celdas[k];
            Sello sello;
            sello.inicio = std::uint32_t(pixeles_.size());
            for (int j = 0; j < c.alto; ++j) {
                const QRgb* fila = reinterpret_cast<const QRgb*>(lienzo.constScanLine(s.y + j)) + s.x;
                for (int i = 0; i < c.ancho; ++i) {
                    if (qAlpha(fila[i]) == 0)
                        continue;
                    const int px = i - c.x, py = j - c.y;
                    pixeles_.push_back({std::int16_t(px), std::int16_t(py)});
                    if (sello.maxX < sello.minX) {
                        sello.minX = sello.maxX = px;
                        sello.minY = sello.maxY = py;
                    } else {
                        sello.minX = std::min(sello.minX, px);
                        sello.maxX = std::max(sello.maxX, px);
                        sello.minY = std::min(sello.minY, py);
                        sello.maxY = std::max(sello.maxY, py);
                    }
                }
            }
            sello.cuenta = std::uint32_t(pixeles_.size()) - sello.inicio;
            hechos[k] = int(sellos_.size());
            sellos_.push_back(sello);
        }
        inicio = fin;
    }
    return hechos;
}

void CacheDePintura::Estampar(Capa& capa, std::span<const Destino> destinos) const
{
    QImage& imagen = capa.imagen;
    const int ancho = imagen.width(), alto = imagen.height();
    QRgb* bits = reinterpret_cast<QRgb*>(imagen.bits());
    const qsizetype paso = imagen.bytesPerLine() / qsizetype(sizeof(QRgb));
    const QRgb color = capa.color;
    int minX = ancho, minY = alto, maxX = -1, maxY = -1;
    for (const Destino& d : destinos) {
        const Sello& s = sellos_[std::size_t(d.sello)];
        if (s.cuenta == 0)
            continue;
        const int x0 = d.x + s.minX, x1 = d.x + s.maxX, y0 = d.y + s.minY, y1 = d.y + s.maxY;
        if (x1 < 0 || y1 < 0 || x0 >= ancho || y0 >= alto)
            continue;
        const Pixel* p = pixeles_.data() + s.inicio;
        const Pixel* fin = p + s.cuenta;
        if (x0 >= 0 && y0 >= 0 && x1 < ancho && y1 < alto) {
            QRgb* base = bits + qsizetype(d.y) * paso + d.x;
            for (; p != fin; ++p)
                base[qsizetype(p->y) * paso + p->x] = color;
        } else {
            for (; p != fin; ++p) {
                const int x = d.x + p->x, y = d.y + p->y;
                if (x >= 0 && y >= 0 && x < ancho && y < alto)
                    bits[qsizetype(y) * paso + x] = color;
            }
        }
        minX = std::min(minX, std::max(x0, 0));
        minY = std::min(minY, std::max(y0, 0));
        maxX = std::max(maxX, std::min(x1, ancho - 1));
        maxY = std::max(maxY, std::min(y1, alto - 1));
    }
    if (maxX >= minX && maxY >= minY)
        capa.ocupado |= QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

}  // namespace ui
