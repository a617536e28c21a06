#include "ui/platform/CacheDePintura.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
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
constexpr int kMediosLado = 32;  // sizes in halves of a pixel
constexpr int kTramoSello = 64;
// Device coordinates well inside the range the painter's rasteriser takes
// without clipping a path first, and over which its rounding was checked.
constexpr double kLimiteDispositivo = 16384.0;
// A surface this large is left to the painter (its layer would be too).
constexpr long long kPixelesMaximos = 4096LL * 4096LL;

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

using Tipo = Clasificacion::Tipo;

Clasificacion De(Tipo tipo)
{
    return {tipo, 0, 0, 0, {}};
}

// The logical pixels within a pixel of the box [x0, x1] x [y0, y1], on the
// surface; nothing to paint when none is.
Clasificacion EnCapa(double x0, double y0, double x1, double y1, const CacheDePintura::Marco& m)
{
    const auto acotar = [](double v, int tope) { return int(std::clamp(v, -2.0, double(tope) + 2)); };
    const QRect area = QRect(QPoint(acotar(std::floor(x0) - 1, m.ancho), acotar(std::floor(y0) - 1, m.alto)),
                             QPoint(acotar(std::ceil(x1) + 1, m.ancho), acotar(std::ceil(y1) + 1, m.alto))) &
                       QRect(0, 0, m.ancho, m.alto);
    if (area.isEmpty())
        return De(Tipo::Nada);
    return {Tipo::Capa, 0, 0, 0, area};
}

// Dots. One is stamped when it is small, at a whole-pixel position, of a
// size in halves of a pixel, and its square lies at non-negative device
// coordinates (the rasteriser rounds negative ones the other way): the
// painter fills such a dot with the same pixels wherever it lies. Other dots
// are painted into the layer as they are, when the layer is the device's
// twin or the dot is small and at non-negative coordinates on both; the rest
// are left out.
struct FormaElipse {
    using Item = RectanguloReal;
    static constexpr int kFormas = kMediosLado * kMediosLado;

    static Clasificacion Clasificar(const Item& e, const CacheDePintura::Marco& m)
    {
        const float x = e.x, y = e.y, w = e.width, h = e.height;
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h))
            return De(Tipo::Aparte);
        // The dot's square in logical pixels, y downwards.
        const double x0 = double(x) + std::min(0.0, double(w)) + m.mundoX;
        const double x1 = double(x) + std::max(0.0, double(w)) + m.mundoX;
        const double y0 = m.mundoY - (double(y) + std::max(0.0, double(h)));
        const double y1 = m.mundoY - (double(y) + std::min(0.0, double(h)));
        if (x0 >= m.ancho + 2 || x1 <= -2 || y0 >= m.alto + 2 || y1 <= -2)
            return De(Tipo::Nada);
        const double dx = m.dispositivoX - m.mundoX, dy = m.dispositivoY - m.mundoY;
        const bool pequeno = w > 0 && h > 0 && 2 * w <= kMediosLado && 2 * h <= kMediosLado;
        const bool positivo = x0 >= 0 && y0 >= 0 && x0 + dx >= 0 && y0 + dy >= 0 &&
                              std::max(x1, x1 + dx) <= kLimiteDispositivo &&
                              std::max(y1, y1 + dy) <= kLimiteDispositivo;
        if (pequeno && positivo && x == std::floor(x) && y == std::floor(y) && 2 * w == std::floor(2 * w) &&
            2 * h == std::floor(2 * h))
            return {Tipo::Sello, (int(2 * w) - 1) * kMediosLado + int(2 * h) - 1, int(x) + m.mundoX,
                    m.mundoY - int(y), {}};
        if (m.Gemelo() || (pequeno && positivo))
            return EnCapa(x0, y0, x1, y1, m);
        return De(Tipo::Aparte);
    }

    static float Ancho(int forma) { return float(forma / kMediosLado + 1) / 2; }
    static float Alto(int forma) { return float(forma % kMediosLado + 1) / 2; }

    // The square's corner at the anchor, which has a pixel to spare to the
    // left and two below it.
    static CacheDePintura::Celda CeldaDe(int forma)
    {
        const int ancho = int(std::ceil(Ancho(forma))), alto = int(std::ceil(Alto(forma)));
        return {ancho + 3, alto + 3, 1, alto + 2};
    }

    static void Sello(QPainter& p, int forma, int x, int y)
    {
        p.setTransform(QTransform(1, 0, 0, -1, x, y));
        RellenarElipse(p, QColor(Qt::black), {0, 0, Ancho(forma), Alto(forma)});
    }

    static void Preparar(QPainter&, const QColor&) {}
    static void Dibujar(QPainter& p, const Item& e, const QColor& color) { RellenarElipse(p, color, e); }
};

// Lines. One is stamped when it is short and both its ends lie on the surface
// and on the device, so that the painter clips nothing of it: its ends are
// whole numbers, so its pixels depend on its run and rise only. A longer one
// with its ends there is painted into the layer, and so is any line when the
// layer is the device's twin; the rest are left out.
struct FormaLinea {
    using Item = LineaEntera;
    static constexpr int kLado = 2 * kTramoSello + 1;
    static constexpr int kFormas = kLado * kLado;

    static Clasificacion Clasificar(const Item& l, const CacheDePintura::Marco& m)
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
            return {Tipo::Sello, int(run + kTramoSello) * kLado + int(rise + kTramoSello), int(ax), int(ay), {}};
        if (enSuperficie || m.Gemelo())
            return EnCapa(double(std::min(ax, bx)), double(std::min(ay, by)), double(std::max(ax, bx)),
                          double(std::max(ay, by)), m);
        return De(Tipo::Aparte);
    }

    static int Run(int forma) { return forma / kLado - kTramoSello; }
    static int Rise(int forma) { return forma % kLado - kTramoSello; }

    // From the anchor to (run, rise) of the drawing frame, two pixels clear
    // of every side.
    static CacheDePintura::Celda CeldaDe(int forma)
    {
        const int run = Run(forma), rise = Rise(forma);
        return {std::abs(run) + 5, std::abs(rise) + 5, 2 + std::max(0, -run), 2 + std::max(0, rise)};
    }

    static void Sello(QPainter& p, int forma, int x, int y)
    {
        p.setTransform(QTransform(1, 0, 0, -1, x, y));
        p.drawLine(0, 0, Run(forma), Rise(forma));
    }

    static void Preparar(QPainter& p, const QColor& color)
    {
        p.setPen(PlumaFina(color));
        p.setBrush(Qt::NoBrush);
    }
    static void Dibujar(QPainter& p, const Item& l, const QColor&) { p.drawLine(l.x1, l.y1, l.x2, l.y2); }
};

}  // namespace

bool CacheDePintura::Elipses(QPainter& painter, int lote, QRgb color, std::span<const RectanguloReal> elipses,
                             std::vector<int>& aparte)
{
    return Pintar<FormaElipse>(painter, Tipo::Elipses, lote, color, elipses, sellosElipse_, aparte);
}

bool CacheDePintura::Lineas(QPainter& painter, int lote, QRgb color, std::span<const LineaEntera> lineas,
                            std::vector<int>& aparte)
{
    return Pintar<FormaLinea>(painter, Tipo::Lineas, lote, color, lineas, sellosLinea_, aparte);
}

void CacheDePintura::Conservar(int lotes)
{
    if (lotes >= 0 && std::size_t(lotes) < capas_.size())
        capas_.resize(std::size_t(lotes));
}

CacheDePintura::Capa& CacheDePintura::CapaDe(int lote)
{
    if (capas_.size() <= std::size_t(lote))
        capas_.resize(std::size_t(lote) + 1);
    return capas_[std::size_t(lote)];
}

template <typename Forma>
bool CacheDePintura::Pintar(QPainter& painter, Tipo tipo, int lote, QRgb color,
                            std::span<const typename Forma::Item> items, std::vector<int>& sellos,
                            std::vector<int>& aparte)
{
    aparte.clear();
    const std::optional<Marco> marco = MarcoDe(painter);
    if (!marco || qAlpha(color) != 255 || lote < 0)
        return false;
    if (items.empty())
        return true;
    if (sellos.empty())
        sellos.assign(Forma::kFormas, -1);

    Capa& capa = CapaDe(lote);
    const std::span<const std::byte> datos = std::as_bytes(items);
    std::size_t desde = 0;
    if (capa.tipo == tipo && capa.color == color && capa.marco == *marco && !capa.imagen.isNull() &&
        capa.elementos <= items.size() &&
        (capa.datos.empty() || std::memcmp(capa.datos.data(), datos.data(), capa.datos.size()) == 0)) {
        desde = capa.elementos;
    } else {
        capa.tipo = tipo;
        capa.color = color;
        capa.marco = *marco;
        capa.datos.clear();
        capa.elementos = 0;
        capa.aparte.clear();
        if (capa.imagen.size() != QSize(marco->ancho, marco->alto))
            capa.imagen = QImage(marco->ancho, marco->alto, QImage::Format_ARGB32_Premultiplied);
        capa.imagen.fill(0);
        capa.ocupado = QRect();
    }
    if (desde == items.size())
        return Componer(painter, capa, aparte);

    capa.datos.insert(capa.datos.end(), datos.begin() + std::ptrdiff_t(desde * sizeof(typename Forma::Item)),
                      datos.end());
    capa.elementos = items.size();

    // An item is stamped as soon as its shape's stamp is there; those whose
    // shape is new wait, in runs of bounded length, for the shapes new in
    // the run to be rasterised.
    constexpr std::size_t kTanda = 4096;
    Estampador estampador(capa, sellos_, pixeles_);
    std::vector<Destino>& esperan = destinos_;
    std::vector<int> nuevas;
    std::vector<std::size_t> enCapa;
    QRect areaCapa;
    for (std::size_t inicio = desde; inicio < items.size(); inicio += kTanda) {
        esperan.clear();
        nuevas.clear();
        for (std::size_t i = inicio; i < std::min(items.size(), inicio + kTanda); ++i) {
            const Clasificacion c = Forma::Clasificar(items[i], *marco);
            switch (c.tipo) {
            case Clasificacion::Tipo::Nada:
                break;
            case Clasificacion::Tipo::Aparte:
                capa.aparte.push_back(int(i));
                break;
            case Clasificacion::Tipo::Capa:
                enCapa.push_back(i);
                areaCapa |= c.area;
                break;
            case Clasificacion::Tipo::Sello: {
                int& sello = sellos[std::size_t(c.forma)];
                if (sello >= 0) {
                    estampador.Estampar(sello, c.x, c.y);
                    break;
                }
                if (sello == -1) {
                    sello = -2;
                    nuevas.push_back(c.forma);
                }
                esperan.push_back({c.forma, c.x, c.y});
                break;
            }
            }
        }
        if (!nuevas.empty())
            Rasterizar<Forma>(nuevas, sellos);
        for (const Destino& d : esperan)
            estampador.Estampar(sellos[std::size_t(d.forma)], d.x, d.y);
    }
    estampador.Terminar();
    if (!enCapa.empty()) {
        QPainter p(&capa.imagen);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setTransform(QTransform(1, 0, 0, -1, marco->mundoX, marco->mundoY));
        const QColor c = QColor::fromRgba(color);
        Forma::Preparar(p, c);
        for (std::size_t i : enCapa)
            Forma::Dibujar(p, items[i], c);
        capa.ocupado |= areaCapa;
    }
    return Componer(painter, capa, aparte);
}

bool CacheDePintura::Componer(QPainter& painter, const Capa& capa, std::vector<int>& aparte)
{
    if (!capa.ocupado.isEmpty()) {
        const QTransform mundo = painter.worldTransform();
        painter.setWorldTransform(QTransform());
        painter.drawImage(capa.ocupado.topLeft(), capa.imagen, capa.ocupado);
        painter.setWorldTransform(mundo);
    }
    aparte = capa.aparte;
    return true;
}

template <typename Forma>
void CacheDePintura::Rasterizar(std::span<const int> formas, std::vector<int>& sellos)
{
    constexpr int kAncho = 1024, kAltoMaximo = 512;
    std::vector<Celda> celdas(formas.size());
    for (std::size_t k = 0; k < formas.size(); ++k)
        celdas[k] = Forma::CeldaDe(formas[k]);

    struct Sitio {
        int x, y;
    };
    std::vector<Sitio> sitios;
    for (std::size_t inicio = 0; inicio < formas.size();) {
        // The cells in rows, left to right, on an image of bounded height.
        sitios.clear();
        int x = 0, y = 0, altoFila = 0;
        std::size_t fin = inicio;
        for (; fin < formas.size(); ++fin) {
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
            Forma::Preparar(p, QColor(Qt::black));
            for (std::size_t k = inicio; k < fin; ++k) {
                const Sitio& s = sitios[k - inicio];
                Forma::Sello(p, formas[k], s.x + celdas[k].x, s.y + celdas[k].y);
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
            sellos[std::size_t(formas[k])] = int(sellos_.size());
            sellos_.push_back(sello);
        }
        inicio = fin;
    }
}

CacheDePintura::Estampador::Estampador(Capa& capa, const std::vector<Sello>& sellos,
                                      const std::vector<Pixel>& pixeles)
    : capa_(capa),
      sellos_(sellos),
      pixeles_(pixeles),
      bits_(reinterpret_cast<QRgb*>(capa.imagen.bits())),
      paso_(capa.imagen.bytesPerLine() / qsizetype(sizeof(QRgb))),
      ancho_(capa.imagen.width()),
      alto_(capa.imagen.height()),
      color_(capa.color),
      minX_(ancho_),
      minY_(alto_)
{
}

void CacheDePintura::Estampador::Estampar(int sello, int x, int y)
{
    const Sello& s = sellos_[std::size_t(sello)];
    if (s.cuenta == 0)
        return;
    const int x0 = x + s.minX, x1 = x + s.maxX, y0 = y + s.minY, y1 = y + s.maxY;
    if (x1 < 0 || y1 < 0 || x0 >= ancho_ || y0 >= alto_)
        return;
    const Pixel* p = pixeles_.data() + s.inicio;
    const Pixel* fin = p + s.cuenta;
    if (x0 >= 0 && y0 >= 0 && x1 < ancho_ && y1 < alto_) {
        QRgb* base = bits_ + qsizetype(y) * paso_ + x;
        for (; p != fin; ++p)
            base[qsizetype(p->y) * paso_ + p->x] = color_;
    } else {
        for (; p != fin; ++p) {
            const int px = x + p->x, py = y + p->y;
            if (px >= 0 && py >= 0 && px < ancho_ && py < alto_)
                bits_[qsizetype(py) * paso_ + px] = color_;
        }
    }
    minX_ = std::min(minX_, std::max(x0, 0));
    minY_ = std::min(minY_, std::max(y0, 0));
    maxX_ = std::max(maxX_, std::min(x1, ancho_ - 1));
    maxY_ = std::max(maxY_, std::min(y1, alto_ - 1));
}

void CacheDePintura::Estampador::Terminar()
{
    if (maxX_ >= minX_ && maxY_ >= minY_)
        capa_.ocupado |= QRect(QPoint(minX_, minY_), QPoint(maxX_, maxY_));
}

}  // namespace ui
