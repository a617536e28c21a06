// One inflation "Calcular" on the panel's random points, kept until the end
// as the inflation window keeps its inflators, so that the peak memory of a
// run can be read from outside:
//   /usr/bin/time -v inflado_memoria [motor|referencia] [points] [angle ...]
// ("Maximum resident set size"). Defaults: motor, 20000 points, 0 and 90.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/PuntosDelPanel.h"
#include "inflation/Inflador.h"
#include "tests/referencia/InfladoReferencia.h"
#include "tests/support/Listas.h"

namespace {

template <class I>
int ejecutar(const ListOfPoints& puntos, const ListOfDirections& direcciones)
{
    const auto infladores = referencia::Calcular<I>(puntos, direcciones);
    long pasos = 0;
    for (const auto& i : infladores)
        pasos += i->numPasos;
    std::printf("%d points, %zu triangles, %ld steps\n", puntos.Count(), infladores.size(), pasos);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool referencia = argc > 1 && std::strcmp(argv[1], "referencia") == 0;
    if (argc > 1 && !referencia && std::strcmp(argv[1], "motor") != 0) {
        std::fprintf(stderr, "usage: %s [motor|referencia] [points] [angle ...]\n", argv[0]);
        return 2;
    }
    const int n = argc > 2 ? std::atoi(argv[2]) : 20000;
    std::vector<float> angulos;
    for (int i = 3; i < argc; ++i)
        angulos.push_back(static_cast<float>(std::atoi(argv[i])));
    if (angulos.empty())
        angulos = {0, 90};
    const ListOfPoints puntos = PuntosDelPanel(n);
    const ListOfDirections direcciones = prueba::direccionesOrdenadas(angulos);
    return referencia ? ejecutar<referencia::Inflador>(puntos, direcciones)
                      : ejecutar<Inflador>(puntos, direcciones);
}
