#include "ui/files/ComandosFicheros.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <optional>

#include "ui/platform/Dialogos.h"
#include "ui/files/FormatosTexto.h"

namespace ui {

namespace {

const QString kFiltroDistribucion = QStringLiteral("Archivos de cierre convexo (*.ch)");
const QString kFiltroTriangulacion = QStringLiteral("Archivos de texto (*.txt)");
const QString kFiltroDelaunay = QStringLiteral("Archivos de texto para triangulación (*.txt)");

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

// The lines of a file opened for reading only; nothing when it cannot be
// opened or read.
std::optional<QStringList> LeerLineas(const QString& nombre)
{
    QFile fichero(nombre);
    if (!fichero.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray contenido = fichero.readAll();
    if (fichero.error() != QFileDevice::NoError)
        return std::nullopt;
    return formatos::SepararLineas(contenido);
}

// Replaces the file's contents with the lines; an existing file is left as it
// was when the new contents cannot be written in full.
bool EscribirLineas(const QString& nombre, const QStringList& lineas)
{
    QSaveFile fichero(nombre);
    fichero.setDirectWriteFallback(true);
    if (!fichero.open(QIODevice::WriteOnly))
        return false;
    const QByteArray contenido = formatos::UnirLineas(lineas);
    if (fichero.write(contenido) != contenido.size()) {
        fichero.cancelWriting();
        return false;
    }
    return fichero.commit();
}

// Asks for a file and reads its lines, reporting a file that cannot be read.
// Nothing when the dialog is cancelled or the file is unreadable.
std::optional<QStringList> Abrir(QWidget* propietario, const QString& filtro)
{
    const std::optional<QString> nombre = dialogos().AbrirFichero(propietario, filtro);
    if (!nombre)
        return std::nullopt;
    std::optional<QStringList> lineas = LeerLineas(*nombre);
    if (!lineas)
        ErrorDeFichero(propietario);
    return lineas;
}

// Asks for a file name and writes the lines there, reporting a failure.
void Guardar(QWidget* propietario, const QString& filtro, const QStringList& lineas)
{
    const std::optional<QString> nombre = dialogos().GuardarFichero(propietario, filtro);
    if (!nombre)
        return;
    if (!EscribirLineas(*nombre, lineas))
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
    Guardar(ventana.propietario(), kFiltroDistribucion, lineas);
}

void CargarDistribucion(VentanaConPuntos& ventana, const QLocale& locale)
{
    QWidget* propietario = ventana.propietario();
    const std::optional<QStringList> lineas = Abrir(propietario, kFiltroDistribucion);
    if (!lineas)
        return;

    ventana.LimpiarPanel();
    ListOfPoints& puntos = ventana.puntosDeFichero();
    puntos.Clear();
    for (const QString& linea : *lineas) {
        const std::optional<formatos::PuntoLeido> p = formatos::LeerLineaDePunto(linea, locale);
        if (!p) {
            dialogos().Mensaje(propietario, QStringLiteral("Error en la conversión"), QString(), Icono::Ninguno);
            continue;
        }
        puntos.Add(p->x, p->y, p->r);
    }
    ventana.RepintarPanel();
}

void LeerTriangulacion(VentanaConTriangulacion& ventana, const QLocale& locale)
{
    QWidget* propietario = ventana.propietario();
    const std::optional<QStringList> lineas = Abrir(propietario, kFiltroTriangulacion);
    if (!lineas)
        return;

    std::vector<std::unique_ptr<ListOfPoints>>& triangulos = ventana.listaTriangulos();
    triangulos.clear();
    for (const QString& linea : *lineas) {
        const std::optional<formatos::VerticesLeidos> v = formatos::LeerLineaDeTriangulo(linea, locale);
        if (!v) {
            ErrorDeFichero(propietario);
            return;
        }
        auto triangulo = std::make_unique<ListOfPoints>();
        for (std::size_t i = 0; i < v->size(); i += 2)
            triangulo->Add(static_cast<float>((*v)[i]), static_cast<float>((*v)[i + 1]), 3.0f);
        triangulos.push_back(std::move(triangulo));
    }

    ventana.modoDelaunay() = false;
    ventana.modoTriangulacion() = true;
    ventana.flagFondo() = true;
    ventana.MarcarModoTriangulacion();
    ventana.InvalidarPanel();
}

void GuardarDelaunay(VentanaConTriangulacion& ventana, const QLocale& locale)
{
    if (!ventana.modoDelaunay())
        return;
    ventana.TriangulacionDelaunay();
    const std::vector<std::unique_ptr<ListOfPoints>>& triangulos = ventana.listaTriangulos();
    if (triangulos.empty())
        return;
    QStringList lineas;
    for (const std::unique_ptr<ListOfPoints>& triangulo : triangulos)
        if (triangulo)
            lineas << formatos::LineaDeTriangulo(*triangulo, locale);
    Guardar(ventana.propietario(), kFiltroDelaunay, lineas);
}

}  // namespace ui
