#include "staircase/Candidatos.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "geometry/Primitivas.h"

namespace barrido {

namespace {

// Beyond this magnitude a coordinate stays out of the sorted indices.
constexpr float kCotaIndice = 4294967296.0f;  // 2^32

// Relative rounding that the tolerance window allows for: a float operation
// rounds by at most 2^-24 of its result, and the test's rounding adds up to
// about five such units of the largest |a·x| + |b·y|; 2^-20 (sixteen) leaves
// ample room, also for the double rounding of the window itself.
constexpr double kRedondeo = 1.0 / 1048576.0;  // 2^-20
// Absolute room for results in the float subnormal range.
constexpr double kMinimo = 1e-30;

int cuenta(const std::unordered_map<std::uint32_t, int>& m, float v)
{
    const auto it = m.find(ClaveDeCoordenada(v));
    return it == m.end() ? 0 : it->second;
}

void contar(std::unordered_map<std::uint32_t, int>& m, float v, int cambio)
{
    if (std::isfinite(v))
        m[ClaveDeCoordenada(v)] += cambio;
}

}  // namespace

void Candidatos::Add(float x, float y)
{
    if (const std::optional<std::uint64_t> k = ClaveDePunto(x, y)) {
        const auto [it, nuevo] = porCoordenadas_.try_emplace(*k, Count());
        if (!nuevo)
            return;
    }
    xs_.push_back(x);
    ys_.push_back(y);
    presentes_.push_back(1);
    contar(columnas_, x, 1);
    contar(filas_, y, 1);
}

void Candidatos::Delete(float x, float y)
{
    const std::optional<std::uint64_t> k = ClaveDePunto(x, y);
    if (!k)
        return;
    const auto it = porCoordenadas_.find(*k);
    if (it == porCoordenadas_.end())
        return;
    presentes_[static_cast<std::size_t>(it->second)] = 0;
    porCoordenadas_.erase(it);
    contar(columnas_, x, -1);
    contar(filas_, y, -1);
}

bool Candidatos::isAligned(int x, int y) const
{
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // Those in the column plus those in the row count (fx, fy) itself twice
    // when it is held; any other one makes the pair aligned.
    const int mismo = porCoordenadas_.count(*ClaveDePunto(fx, fy)) != 0 ? 1 : 0;
    return cuenta(columnas_, fx) + cuenta(filas_, fy) > 2 * mismo;
}

bool Candidatos::acotado(int i) const
{
    const float px = x(i);
    const float py = y(i);
    return std::fabs(px) < kCotaIndice && std::fabs(py) < kCotaIndice;
}

void IndiceOrdenado::ordenar()
{
    std::sort(entradas_.begin(), entradas_.end(), [](const Entrada& p, const Entrada& q) {
        return p.clave < q.clave || (p.clave == q.clave && p.candidato < q.candidato);
    });
    claves_.clear();
    candidatos_.clear();
    claves_.reserve(entradas_.size());
    candidatos_.reserve(entradas_.size());
    for (const Entrada& e : entradas_) {
        claves_.push_back(e.clave);
        candidatos_.push_back(e.candidato);
    }
    entradas_.clear();
    entradas_.shrink_to_fit();
    bajo_ = 0;
    alto_ = 0;
}

// The number of keys for which `enLaParteBaja` holds (true on a prefix of the
// keys), searched outward from `desde` with growing strides: a query that moved
// a little finds it in a comparison or two.
template <class EnLaParteBaja>
std::size_t IndiceOrdenado::seguir(std::size_t desde, EnLaParteBaja enLaParteBaja) const
{
    const std::size_t n = claves_.size();
    const auto inicio = claves_.begin();
    std::size_t bajo = 0;
    std::size_t alto = n;
    if (desde < n && enLaParteBaja(claves_[desde])) {
        bajo = desde + 1;
        for (std::size_t salto = 1;; salto *= 2) {
            const std::size_t sonda = desde + salto;
            if (sonda >= n)
                break;
            if (!enLaParteBaja(claves_[sonda])) {
                alto = sonda;
                break;
            }
            bajo = sonda + 1;
        }
    } else {
        alto = desde;
        for (std::size_t salto = 1; salto <= desde; salto *= 2) {
            const std::size_t sonda = desde - salto;
            if (enLaParteBaja(claves_[sonda])) {
                bajo = sonda + 1;
                break;
            }
            alto = sonda;
        }
    }
    const auto fin = inicio + static_cast<std::ptrdiff_t>(alto);
    return static_cast<std::size_t>(
        std::partition_point(inicio + static_cast<std::ptrdiff_t>(bajo), fin, enLaParteBaja) -
        inicio);
}

void IndiceOrdenado::recolocar(double desde, double hasta)
{
    bajo_ = seguir(bajo_, [desde](double k) { return k < desde; });
    alto_ = seguir(alto_, [hasta](double k) { return k <= hasta; });
}

VentanaTolerancia::VentanaTolerancia(const Candidatos& candidatos, float a, float b, float r)
    : indexada_(std::isfinite(a) && std::isfinite(b))
{
    if (!indexada_)
        return;
    const double da = a;
    const double db = b;
    // Products of two floats are exact in double.
    double mayor = 0.0;
    for (int i = 0; i < candidatos.Count(); ++i) {
        if (!candidatos.acotado(i))
            continue;
        const double px = candidatos.x(i);
        const double py = candidatos.y(i);
        w_.anadir(da * px + db * py, i);
        mayor = std::max(mayor, std::fabs(da * px) + std::fabs(db * py));
    }
    w_.ordenar();
    // A hit puts the line's coordinate within r + 1 of the candidate's (the
    // truncation takes up to one unit), so |a·x + b·y + c| stays below
    // (r + 1)·max(|a|, |b|) plus the rounding of the test's three float
    // operations, of |a·x|, |b·y| and |c|; at a hit |c| itself stays within
    // that much of |a·x + b·y|, so the largest |a·x| + |b·y| bounds it all.
    const double coeficiente = std::max(std::fabs(da), std::fabs(db));
    margen_ = (static_cast<double>(r) + 1.0) * coeficiente * (1.0 + kRedondeo) +
              kRedondeo * mayor + kMinimo;
}

IndiceOrdenado indicePorCoordenada(const Candidatos& candidatos, bool porX)
{
    IndiceOrdenado indice;
    for (int i = 0; i < candidatos.Count(); ++i)
        if (candidatos.acotado(i))
            indice.anadir(porX ? candidatos.x(i) : candidatos.y(i), i);
    indice.ordenar();
    return indice;
}

std::vector<int> sinAcotar(const Candidatos& candidatos)
{
    std::vector<int> resto;
    for (int i = 0; i < candidatos.Count(); ++i)
        if (!candidatos.acotado(i))
            resto.push_back(i);
    return resto;
}

}  // namespace barrido
