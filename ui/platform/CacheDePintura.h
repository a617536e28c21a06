#pragma once
// Dots and lines already rasterised, kept across the repaints of one panel.
//
// Filling a dot as a path, or stroking a line, costs the painter far more
// than copying the few pixels it covers, and a panel repaints the same
// batches again and again. A batch here is drawn in one opaque colour with
// antialiasing off, so what it leaves on the panel is its colour on the union
// of the pixels of its items, whatever their order. Its items are set into a
// layer, which is then composed onto the panel: the common ones as stamps,
// each shape (a dot's size at a whole-pixel position, a short line's run and
// rise) rasterised once by the painter itself; the others painted into the
// layer by the painter exactly as onto the panel. A batch equal to the one
// drawn last time at the same place of the paint, in the same frame,
// composes its layer again; one that only grew adds its new items to it.
//
// Only the panel's own drawing frame (y up, moved by whole pixels) on the
// raster painter is handled. An item that the layer might not reproduce pixel
// for pixel is handed back to be drawn on its own.
#include <QImage>
#include <QRect>
#include <QRgb>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ui/drawing/Graphics.h"

class QPainter;

namespace ui {

class CacheDePintura {
public:
    // Each draws batch number `lote` of the paint (counted from 0) in the
    // opaque colour `color` and returns true, leaving in `aparte` the indices
    // of the items the caller must still draw one by one; or draws nothing
    // and returns false when the painter's state is not one it handles.
    bool Elipses(QPainter& painter, int lote, QRgb color, std::span<const RectanguloReal> elipses,
                 std::vector<int>& aparte);
    bool Lineas(QPainter& painter, int lote, QRgb color, std::span<const LineaEntera> lineas,
                std::vector<int>& aparte);
    // At the end of a paint that drew `lotes` batches: the layers of later
    // batches are let go.
    void Conservar(int lotes);

    // Where the painter puts what it draws: the translations of its world
    // and device transforms, and the sizes of its surface (logical pixels)
    // and of its device.
    struct Marco {
        int mundoX = 0, mundoY = 0;
        int dispositivoX = 0, dispositivoY = 0;
        int ancho = 0, alto = 0;
        int anchoDispositivo = 0, altoDispositivo = 0;

        bool operator==(const Marco&) const = default;
        // The layer is then a twin of the device: painting onto it is the
        // very same computation as painting onto the device.
        bool Gemelo() const
        {
            return mundoX == dispositivoX && mundoY == dispositivoY && ancho == anchoDispositivo &&
                   alto == altoDispositivo;
        }
    };

    // What becomes of one item: nothing (it cannot show), drawn on its own,
    // stamped with shape number `forma` at the logical pixel (x, y), or
    // painted into the layer, where it touches no pixel outside `area`.
    struct Clasificacion {
        enum class Tipo { Nada, Aparte, Sello, Capa } tipo = Tipo::Nada;
        int forma = 0;
        int x = 0, y = 0;
        QRect area;
    };

    // A cell of the image on which stamps are rasterised: its size, and
    // where the stamp's anchor falls inside it.
    struct Celda {
        int ancho = 0, alto = 0, x = 0, y = 0;
    };

private:
    enum class Tipo { Elipses, Lineas };

    struct Pixel {
        std::int16_t x, y;
    };
    struct Sello {
        std::uint32_t inicio = 0, cuenta = 0;  // into pixeles_
        int minX = 0, minY = 0, maxX = -1, maxY = -1;
    };

    struct Capa {
        Tipo tipo = Tipo::Elipses;
        QRgb color = 0;
        Marco marco;
        std::vector<std::byte> datos;  // the items the layer holds, as they came
        std::size_t elementos = 0;
        QImage imagen;                 // the batch's pixels, transparent elsewhere
        QRect ocupado;
        std::vector<int> aparte;
    };

    // One item to stamp: its shape, and its anchor.
    struct Destino {
        int forma;
        int x, y;
    };

    // Sets stamps into a layer in the layer's colour, and the area they
    // cover into the layer's at the end.
    class Estampador {
    public:
        Estampador(Capa& capa, const std::vector<Sello>& sellos, const std::vector<Pixel>& pixeles);
        // Stamp number `sello` with its anchor at the logical pixel (x, y).
        void Estampar(int sello, int x, int y);
        void Terminar();

    private:
        Capa& capa_;
        const std::vector<Sello>& sellos_;
        const std::vector<Pixel>& pixeles_;
        QRgb* bits_;
        qsizetype paso_;
        int ancho_, alto_;
        QRgb color_;
        int minX_, minY_, maxX_ = -1, maxY_ = -1;
    };

    template <typename Forma>
    bool Pintar(QPainter& painter, Tipo tipo, int lote, QRgb color, std::span<const typename Forma::Item> items,
                std::vector<int>& sellos, std::vector<int>& aparte);
    template <typename Forma>
    void Rasterizar(std::span<const int> formas, std::vector<int>& sellos);
    static bool Componer(QPainter& painter, const Capa& capa, std::vector<int>& aparte);
    Capa& CapaDe(int lote);

    std::vector<Capa> capas_;
    std::vector<Sello> sellos_;
    std::vector<Pixel> pixeles_;
    // The stamp of each shape, -1 until it is made.
    std::vector<int> sellosElipse_;
    std::vector<int> sellosLinea_;
    // The items waiting for their stamps, kept to spare a new array at every
    // batch.
    std::vector<Destino> destinos_;
};

}  // namespace ui
