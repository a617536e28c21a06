#pragma once
// The texts the windows show in their message boxes, questions and file
// dialogs, written out once for every test that checks them. They are kept
// apart from the program's own strings on purpose: a change of wording must
// show up here as a failing test.
#include <QString>

namespace ui::test {

// Captions.
inline const QString kTituloInformacion = "Información";
inline const QString kTituloError = "Error";
inline const QString kTituloModo = "Modo";

// The convex hull window.
inline const QString kSinPuntos = "No hay ningún punto en el panel";
inline const QString kSinTipo = "No hay ningún tipo de envolvente seleccionada";
inline const QString kSinDireccion = "No hay ninguna dirección seleccionada";
inline const QString kUnaDireccion =
    "Para una única dirección la solución es el mismo conjunto de puntos con direcciones ortogonales";
inline const QString kTresPuntosEnvolvente = "Debe introducir al menos 3 puntos";
inline const QString kErrorEnvolvente = "Error al realizar la envolvente";
inline const QString kPreguntaPasoAPaso = "Pulse Sí para el modo paso a paso";
inline const QString kSinCruce = "Para este conjunto no ha sido posible realizar la intersección";
inline const QString kSinCruceSeleccion =
    "Para este conjunto no ha sido posible realizar la intersección con direcciones seleccionadas";

// The same window in triangulation mode.
inline const QString kUnaDireccionTriangulacion =
    "Para una única dirección la solución es el mismo conjunto de puntos";
inline const QString kTresPuntosTriangulacion = "Una triangulación debe constar al menos de 3 puntos";
inline const QString kErrorTriangulacion = "Error al realizar la triangulación";
inline const QString kErrorTriangulos =
    "Error al realizar la envolvente en alguno de los triangulos\n(Existen triángulos con puntos alineados)";

// The inflation window.
inline const QString kTresPuntosInflado = "Debe haber al menos 3 puntos en el panel";
inline const QString kErrorInflado = "Error al realizar el inflado";

// Files.
inline const QString kErrorFichero = "Se produjo un error en el fichero de triangulación";
inline const QString kConversion = "Error en la conversión";
inline const QString kDemasiadasLineas = "Demasiadas líneas con errores: el fichero no se ha cargado";
inline const QString kNoSeEscribio = "No se pudo escribir el fichero";
inline const QString kFiltroDistribucion = "Archivos de cierre convexo (*.ch)";
inline const QString kFiltroTriangulacion = "Archivos de texto (*.txt)";
inline const QString kFiltroDelaunay = "Archivos de texto para triangulación (*.txt)";
inline const QString kFiltroImagen = "Archivo de mapa de bits (*.bmp)";

// The user manual.
inline const QString kSinManual = "No se encontró el manual de usuario";
inline const QString kManualSinAbrir = "No se pudo abrir el manual de usuario";

}  // namespace ui::test
