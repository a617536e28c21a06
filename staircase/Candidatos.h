#pragma once
// The candidate points of one staircase sweep, and the sorted indices through
// which a sweep step reaches only the few candidates that its line can meet.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <unordered_map>
#include <vector>

namespace barrido {

// The candidates in the order they were added, under the duplicate rule of
// ListOfPoints (exact float equality of x and y: −0.0 equals 0.0, a NaN
// coordinate never matches). A removed candidate keeps its place and its
// number, only marked as gone.
class Candidatos {
public:
    // Appends (x, y) unless a candidate still held has exactly these
    // coordinates.
    void Add(float x, float y);
    // Removes the candidate with exactly these coordinates, if one is held.
    void Delete(float x, float y);
    // Whether a held candidate other than the integer point (x, y) itself shares
    // its column or its row, the coordinates compared as floats
    // (ListOfPoints::isAligned).
    bool isAligned(int x, int y) const;

    // How many candidates were ever added; the numbers run from 0 in list order.
    int Count() const { return static_cast<int>(xs_.size()); }
    float x(int i) const { return xs_[static_cast<std::size_t>(i)]; }
    float y(int i) const { return ys_[static_cast<std::size_t>(i)]; }
    bool presente(int i) const { return presentes_[static_cast<std::size_t>(i)] != 0; }

    // Whether both coordinates are finite and below 2^32 in magnitude: the
    // sorted indices take only such candidates, whose rounding they can bound;
    // every other one is tested at every step.
    bool acotado(int i) const;

private:
    std::vector<float> xs_;
    std::vector<float> ys_;
    std::vector<char> presentes_;
    // The held candidates without a NaN coordinate, by their coordinates.
    std::unordered_map<std::uint64_t, int> porCoordenadas_;
    // How many held candidates have each finite x, and each finite y.
    std::unordered_map<std::uint32_t, int> columnas_;
    std::unordered_map<std::uint32_t, int> filas_;
};

// Keys in ascending order, each with the candidate it stands for; the window
// of the keys inside a closed interval is followed from one query to the next,
// so a query that moves a little costs a comparison or two.
class IndiceOrdenado {
public:
    void anadir(double clave, int candidato) { entradas_.push_back({clave, candidato}); }
    void ordenar();
    // The candidates whose key lies in [desde, hasta]; nothing for a NaN bound
    // or for desde above hasta.
    std::span<const int> ventana(double desde, double hasta)
    {
        if (!(desde <= hasta))
            return {};
        // Most queries move less than the gap between two keys: then the
        // window stays where it was.
        if (!quedaBajo(desde) || !quedaAlto(hasta))
            recolocar(desde, hasta);
        if (alto_ <= bajo_)
            return {};
        return std::span<const int>(candidatos_.data() + bajo_, alto_ - bajo_);
    }

private:
    struct Entrada {
        double clave;
        int candidato;
    };
    template <class EnLaParteBaja>
    std::size_t seguir(std::size_t desde, EnLaParteBaja enLaParteBaja) const;
    void recolocar(double desde, double hasta);
    // Whether the window's ends still stand where the keys below `desde` end
    // and where those up to `hasta` end.
    bool quedaBajo(double desde) const
    {
        return (bajo_ == claves_.size() || !(claves_[bajo_] < desde)) &&
               (bajo_ == 0 || claves_[bajo_ - 1] < desde);
    }
    bool quedaAlto(double hasta) const
    {
        return (alto_ == claves_.size() || !(claves_[alto_] <= hasta)) &&
               (alto_ == 0 || claves_[alto_ - 1] <= hasta);
    }

    std::vector<Entrada> entradas_;
    std::vector<double> claves_;
    std::vector<int> candidatos_;
    std::size_t bajo_ = 0;
    std::size_t alto_ = 0;
};

// The candidates that a sweep line a·x + b·y + c = 0 of fixed a and b can meet
// with the tolerance test of ContainsPoint (modo false, or a slanted line): the
// line's coordinate at a hit lies within r + 1 of the candidate's, so
// |a·x + b·y + c| stays within (r + 1)·max(|a|, |b|) plus the float rounding
// of the test. The candidates are sorted by w = a·x + b·y (in double) and a
// step looks at the window of w around −c, widened by a margin that covers
// that rounding for the largest |a·x| + |b·y| held.
class VentanaTolerancia {
public:
    VentanaTolerancia(const Candidatos& candidatos, float a, float b, float r);
    // False when a or b is not finite: then nothing bounds the test and every
    // candidate has to be looked at.
    bool indexada() const { return indexada_; }
    // The indexed candidates that the line with this c can meet. A line with a
    // c that is not finite meets none of them.
    std::span<const int> ventana(float c)
    {
        if (!std::isfinite(c))
            return {};
        const double centro = -static_cast<double>(c);
        return w_.ventana(centro - margen_, centro + margen_);
    }

private:
    bool indexada_ = false;
    double margen_ = 0.0;
    IndiceOrdenado w_;
};

// The indexed candidates (Candidatos::acotado) sorted by x or by y.
IndiceOrdenado indicePorCoordenada(const Candidatos& candidatos, bool porX);

// The candidates that the sorted indices leave out.
std::vector<int> sinAcotar(const Candidatos& candidatos);

// The candidates a sweep step has to test: a few windows of the indices (they
// may overlap), or every candidate.
struct Seleccion {
    bool todos = false;
    std::span<const int> tramos[3];
};

// The first held candidate, in list order, among those selected that passes
// `acepta(x, y)`; −1 when none does.
template <class Acepta>
int primero(const Candidatos& c, const Seleccion& s, Acepta acepta)
{
    if (s.todos) {
        for (int i = 0; i < c.Count(); ++i)
            if (c.presente(i) && acepta(c.x(i), c.y(i)))
                return i;
        return -1;
    }
    int mejor = std::numeric_limits<int>::max();
    for (const std::span<const int>& tramo : s.tramos)
        for (int i : tramo)
            if (i < mejor && c.presente(i) && acepta(c.x(i), c.y(i)))
                mejor = i;
    return mejor == std::numeric_limits<int>::max() ? -1 : mejor;
}

}  // namespace barrido
