#include "ui/files/ComandosFicheros.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

#include "ui/files/Ficheros.h"
#include "ui/files/FormatosTexto.h"
#include "ui/platform/CursorOcupado.h"
#include "ui/platform/Dialogos.h"

namespace ui {

namespace {

// The read points and triangles take the window's place without a failure
// that could leave it half-changed.
static_assert(std::is_nothrow_move_assignable_v<ListOfPoints>);
static_assert(std::is_nothrow_move_assignable_v<std::vector<std::unique_ptr<ListOfPoints>>>);

const QString kFiltroDistribucion = QStringLiteral("Archivos de cierre convexo (*.ch)");
const QString kFiltroTriangulacion = QStringLiteral("Archivos de texto (*.txt)");
const QString kFiltroDelaunay = QStringLiteral("Archivos de texto para triangulación (*.txt)");
const QString kFiltroImagen = QStringLiteral("Archivo de mapa de bits (*.bmp)");

void ErrorDeFichero(QWidget* propietario)
{
    dialogos().Mensaje(propietario, QStringLiteral("Se produjo un error en el fichero de triangulación"),
                       QStringLiteral("Error"), Icono::Error);
}

void ErrorDeEscritura(QWidget* propietario)
{
    dialogos().Mensaje(propietario, QStringLiteral("No se pudo escribir el fichero"), QStringLiteral("Error"),
                       Icono::Error);
}

// Runs `leer`, which reads a file and takes in its lines, answering false
// when the file cannot be read. Reports that, and a reading that runs out of
// memory, once the busy cursor is down; true when the file was read.
template <typename Leer>
bool LeerOInformar(QWidget* propietario, CursorOcupado& ocupado, Leer&& leer)
{
    bool leido = false;
    try {
        leido = std::forward<Leer>(leer)();
    } catch (const std::bad_alloc&) {
        // reported as a file that cannot be read
    }
    if (!leido) {
        ocupado.Liberar();
        ErrorDeFichero(propietario);
    }
    return leido;
}

// Asks for a file name and writes the contents there, reporting a failure.
void Guardar(QWidget* propietario, const QString& filtro, const QByteArray& contenido)
{
    const std::optional<QString> nombre = dialogos().GuardarFichero(propietario, filtro);
    if (!nombre)
        return;
    if (!EscribirFichero(*nombre, contenido))
        ErrorDeEscritura(propietario);
}

}  // namespace

void GuardarDistribucion(VentanaConPuntos& ventana, const QLocale& locale)
{
    const ListOfPoints& puntos = ventana.puntosDeFichero();
    if (puntos.Count() == 0)
        return;
    QStringList lineas;
    for (const _myPoint& p : puntos)
        lineas << formatos::LineaDePunto(p, locale);
    Guardar(ventana.propietario(), kFiltroDistribucion, formatos::UnirLineas(lineas));
}

void CargarDistribucion(VentanaConPuntos& ventana, const QLocale& locale)
{
    QWidget* propietario = ventana.propietario();
    const std::optional<QString> nombre = dialogos().AbrirFichero(propietario, kFiltroDistribucion);
    if (!nombre)
        return;

    CursorOcupado ocupado;
    // The points are gathered in a list of their own, made with the settings
    // of the window's list (its rule on repeats, step cursor, exit state and
    // merge flag); the window's list becomes it only once the file has been
    // read, so that nothing can fail half-way through the change.
    std::optional<ListOfPoints> leidos;
    int malas = 0;
    const bool leido = LeerOInformar(propietario, ocupado, [&] {
        leidos.emplace(ventana.puntosDeFichero());
        leidos->Clear();
        return LeerLineas(*nombre, [&](QStringView linea) {
                   if (const std::optional<formatos::PuntoLeido> p = formatos::LeerLineaDePunto(linea, locale))
                       leidos->Add(p->x, p->y, p->r);
                   else if (++malas > kMaxLineasConErrores)
                       return false;  // the file is refused: no need to read on
                   return true;
               })
            .has_value();
    });
    if (!leido)
        return;
    const bool rechazado = malas > kMaxLineasConErrores;
    if (!rechazado) {
        ventana.LimpiarPanel();
        ventana.puntosDeFichero() = std::move(*leidos);
    }
    ocupado.Liberar();

    for (int i = 0; i < std::min(malas, kMaxLineasConErrores); ++i)
        dialogos().Mensaje(propietario, QStringLiteral("Error en la conversión"), QString(), Icono::Ninguno);
    if (rechazado) {
        dialogos().Mensaje(propietario,
                           QStringLiteral("Demasiadas líneas con errores: el fichero no se ha cargado"),
                           QStringLiteral("Error"), Icono::Error);
        return;
    }
    ventana.RepintarPanel();
}

void LeerTriangulacion(VentanaConTriangulacion& ventana, const QLocale& locale)
{
    QWidget* propietario = ventana.propietario();
    const std::optional<QString> nombre = dialogos().AbrirFichero(propietario, kFiltroTriangulacion);
    if (!nombre)
        return;

    CursorOcupado ocupado;
    std::vector<std::unique_ptr<ListOfPoints>> leidos;
    bool mala = false;
    const bool leido = LeerOInformar(propietario, ocupado, [&] {
        return LeerLineas(*nombre, [&](QStringView linea) {
                   const std::optional<formatos::VerticesLeidos> v = formatos::LeerLineaDeTriangulo(linea, locale);
                   if (!v) {
                       mala = true;
                       return false;
                   }
                   auto triangulo = std::make_unique<ListOfPoints>();
                   for (std::size_t i = 0; i < v->size(); i += 2)
                       triangulo->Add(static_cast<float>((*v)[i]), static_cast<float>((*v)[i + 1]), 3.0f);
                   leidos.push_back(std::move(triangulo));
                   return true;
               })
            .has_value();
    });
    if (!leido)
        return;
    // A bad line stops the reading, but the triangles before it are kept.
    ventana.listaTriangulos() = std::move(leidos);
    ocupado.Liberar();
    if (mala) {
        ErrorDeFichero(propietario);
        return;
    }
    ventana.MostrarTriangulosDeFichero();
}

void GuardarDelaunay(VentanaConTriangulacion& ventana, const QLocale& locale)
{
    if (!ventana.EnModoDelaunay())
        return;
    ventana.TriangulacionDelaunay();
    const std::vector<std::unique_ptr<ListOfPoints>>& triangulos = ventana.listaTriangulos();
    if (triangulos.empty())
        return;
    QStringList lineas;
    for (const std::unique_ptr<ListOfPoints>& triangulo : triangulos)
        if (triangulo)
            lineas << formatos::LineaDeTriangulo(*triangulo, locale);
    Guardar(ventana.propietario(), kFiltroDelaunay, formatos::UnirLineas(lineas));
}

void GuardarImagen(QWidget* propietario, const QImage& imagen)
{
    const std::optional<QString> nombre = dialogos().GuardarFichero(propietario, kFiltroImagen);
    if (!nombre)
        return;
    QByteArray contenido;
    QBuffer bmp(&contenido);
    if (!bmp.open(QIODevice::WriteOnly) || !imagen.save(&bmp, "BMP") || !EscribirFichero(*nombre, contenido))
        ErrorDeEscritura(propietario);
}

}  // namespace ui
