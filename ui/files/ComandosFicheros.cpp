#include "ui/files/ComandosFicheros.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <optional>

#include "ui/files/Ficheros.h"
#include "ui/files/FormatosTexto.h"
#include "ui/platform/CursorOcupado.h"
#include "ui/platform/Dialogos.h"

namespace ui {

namespace {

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

// Asks for a file and reads its lines under the busy cursor, reporting a
// file that cannot be read. Nothing when the dialog is cancelled or the file
// cannot be read.
std::optional<QStringList> Abrir(QWidget* propietario, const QString& filtro)
{
    const std::optional<QString> nombre = dialogos().AbrirFichero(propietario, filtro);
    if (!nombre)
        return std::nullopt;
    std::optional<QStringList> lineas;
    {
        CursorOcupado ocupado;
        if (const std::optional<QByteArray> contenido = LeerFichero(*nombre))
            lineas = formatos::SepararLineas(*contenido);
    }
    if (!lineas)
        ErrorDeFichero(propietario);
    return lineas;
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
    const std::optional<QStringList> lineas = Abrir(propietario, kFiltroDistribucion);
    if (!lineas)
        return;

    CursorOcupado ocupado;
    std::vector<formatos::PuntoLeido> leidos;
    leidos.reserve(static_cast<std::size_t>(lineas->size()));
    int malas = 0;
    for (const QString& linea : *lineas) {
        if (const std::optional<formatos::PuntoLeido> p = formatos::LeerLineaDePunto(linea, locale))
            leidos.push_back(*p);
        else if (++malas > kMaxLineasConErrores)
            break;  // the file is refused: no need to read on
    }
    const bool rechazado = malas > kMaxLineasConErrores;
    if (!rechazado) {
        ventana.LimpiarPanel();
        ListOfPoints& puntos = ventana.puntosDeFichero();
        puntos.Clear();
        for (const formatos::PuntoLeido& p : leidos)
            puntos.Add(p.x, p.y, p.r);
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
    const std::optional<QStringList> lineas = Abrir(propietario, kFiltroTriangulacion);
    if (!lineas)
        return;

    CursorOcupado ocupado;
    std::vector<std::unique_ptr<ListOfPoints>>& triangulos = ventana.listaTriangulos();
    triangulos.clear();
    for (const QString& linea : *lineas) {
        const std::optional<formatos::VerticesLeidos> v = formatos::LeerLineaDeTriangulo(linea, locale);
        if (!v) {
            ocupado.Liberar();
            ErrorDeFichero(propietario);
            return;
        }
        auto triangulo = std::make_unique<ListOfPoints>();
        for (std::size_t i = 0; i < v->size(); i += 2)
            triangulo->Add(static_cast<float>((*v)[i]), static_cast<float>((*v)[i + 1]), 3.0f);
        triangulos.push_back(std::move(triangulo));
    }
    ocupado.Liberar();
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
