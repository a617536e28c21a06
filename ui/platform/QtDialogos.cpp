/*
 * Builds Qt's message boxes, Yes/No boxes, file dialogs and colour dialog for the Dialogos
 * interface, and runs each one modally with exec. The boxes and file dialogs come from separate
 * Crear functions, so they can be built without being shown. They are held in unique_ptr, so each
 * is destroyed once exec returns. When saving, the filter's extension is applied twice: once as
 * the dialog's default suffix and again through ConExtensionDelFiltro on the name the dialog
 * returns. CargarTraduccionesQt installs Qt's Spanish texts for the standard buttons.
 */
#include "ui/platform/QtDialogos.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTranslator>
#include <QWindow>

namespace ui {

namespace {

QMessageBox::Icon IconoQt(Icono icono)
{
    switch (icono) {
    case Icono::Ninguno: return QMessageBox::NoIcon;
    case Icono::Informacion: return QMessageBox::Information;
    case Icono::Advertencia: return QMessageBox::Warning;
    case Icono::Error: return QMessageBox::Critical;
    case Icono::Pregunta: return QMessageBox::Question;
    }
    // Reached only if icono holds a value outside the enumerators.
    return QMessageBox::NoIcon;
}

// Qt's icons and type names, with the type of a regular file told from its
// name only, so that listing a folder never opens a file in it.
class ProveedorSinLectura : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::icon(info);
        // The MIME type's theme icon, falling back to Qt's generic file icon when the theme has
        // none.
        return QIcon::fromTheme(tipo(info).iconName(), QFileIconProvider::icon(QFileIconProvider::File));
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType t = tipo(info);
        // Some MIME types have no description; their name, such as text/plain, is shown instead.
        return t.comment().isEmpty() ? t.name() : t.comment();
    }

private:
    QMimeType tipo(const QFileInfo& info) const
    {
        // MatchExtension looks only at the name, so no file is opened to inspect its content.
        return mime_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase mime_;
};

}  // namespace

std::unique_ptr<QMessageBox> CrearMensaje(QWidget* owner, const QString& texto,
                                          const QString& titulo, Icono icono)
{
    auto caja = std::make_unique<QMessageBox>(IconoQt(icono), titulo, texto, QMessageBox::Ok, owner);
    // Plain text, so that a message containing < or & shows as written rather than being read as
    // rich text.
    caja->setTextFormat(Qt::PlainText);
    if (titulo.isEmpty()) {
        // Qt puts the program's name in an empty title bar; a blank is the
        // nearest to no caption that the window system is given.
        caja->winId();
        caja->windowHandle()->setTitle(QStringLiteral(" "));
    }
    return caja;
}

std::unique_ptr<QMessageBox> CrearPregunta(QWidget* owner, const QString& texto,
                                           const QString& titulo)
{
    auto caja = std::make_unique<QMessageBox>(QMessageBox::Question, titulo, texto,
                                              QMessageBox::Yes | QMessageBox::No, owner);
    caja->setTextFormat(Qt::PlainText);
    // The & marks the mnemonic letter, so Alt+S and Alt+N press the buttons.
    caja->button(QMessageBox::Yes)->setText(QStringLiteral("&Sí"));
    caja->button(QMessageBox::No)->setText(QStringLiteral("&No"));
    caja->setDefaultButton(QMessageBox::Yes);
    return caja;
}

void QtDialogos::Mensaje(QWidget* owner, const QString& texto, const QString& titulo, Icono icono)
{
    CrearMensaje(owner, texto, titulo, icono)->exec();
}

bool QtDialogos::Pregunta(QWidget* owner, const QString& texto, const QString& titulo)
{
    return CrearPregunta(owner, texto, titulo)->exec() == QMessageBox::Yes;
}

DialogoFichero CrearDialogoFichero(QWidget* owner, const QString& filtro, QFileDialog::AcceptMode modo)
{
    // Aggregate initialisation runs in member order, so the provider exists before the dialog that
    // uses it and is destroyed after it.
    DialogoFichero d{std::make_unique<ProveedorSinLectura>(), std::make_unique<QFileDialog>(owner)};
    d.dialogo->setIconProvider(d.proveedor.get());
    d.dialogo->setAcceptMode(modo);
    // Opening accepts only an existing file; saving also accepts a new name.
    d.dialogo->setFileMode(modo == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.dialogo->setNameFilter(filtro);
    if (modo == QFileDialog::AcceptSave) {
        // Qt's own dialog then adds the extension before it asks about
        // overwriting; a native dialog may not, hence the check afterwards.
        d.dialogo->setDefaultSuffix(ExtensionDelFiltro(filtro));
    }
    return d;
}

namespace {

// Shows the dialog and hands back the chosen file; nothing when cancelled.
std::optional<QString> Elegir(QWidget* owner, const QString& filtro, QFileDialog::AcceptMode modo)
{
    const DialogoFichero d = CrearDialogoFichero(owner, filtro, modo);
    // A dialog accepted with no selection counts as cancelled.
    if (d.dialogo->exec() != QDialog::Accepted || d.dialogo->selectedFiles().isEmpty())
        return std::nullopt;
    const QString nombre = d.dialogo->selectedFiles().constFirst();
    if (nombre.isEmpty())
        return std::nullopt;
    return nombre;
}

}  // namespace

std::optional<QString> QtDialogos::AbrirFichero(QWidget* owner, const QString& filtro)
{
    return Elegir(owner, filtro, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogos::GuardarFichero(QWidget* owner, const QString& filtro)
{
    const std::optional<QString> nombre = Elegir(owner, filtro, QFileDialog::AcceptSave);
    if (!nombre)
        return std::nullopt;
    return ConExtensionDelFiltro(*nombre, filtro);
}

std::optional<QColor> QtDialogos::ElegirColor(QWidget* owner, const QColor& inicial)
{
    // getColor returns an invalid colour when the user cancels.
    const QColor color = QColorDialog::getColor(inicial, owner);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

QString ExtensionDelFiltro(const QString& filtro)
{
    static const QRegularExpression patron(QStringLiteral(R"(\*\.([^\s;()*?\[\]|]+))"));
    const QRegularExpressionMatch m = patron.match(filtro);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString ConExtensionDelFiltro(const QString& nombre, const QString& filtro)
{
    const QString extension = ExtensionDelFiltro(filtro);
    // A name that already has a suffix keeps it even when it differs from the filter's:
    // "datos.csv" with "(*.txt)" stays "datos.csv".
    if (nombre.isEmpty() || extension.isEmpty() || !QFileInfo(nombre).suffix().isEmpty())
        return nombre;
    // "foto." becomes "foto.bmp" rather than "foto..bmp", and "foto" becomes "foto.bmp".
    return nombre.endsWith(QLatin1Char('.')) ? nombre + extension
                                             : nombre + QLatin1Char('.') + extension;
}

std::unique_ptr<QTranslator> CargarTraduccionesQt()
{
    auto traductor = std::make_unique<QTranslator>();
    // The load and the installation must both succeed; otherwise the translator is destroyed, null
    // is returned, and Qt keeps its default English texts.
    if (!traductor->load(QStringLiteral("qtbase_es"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traductor.get()))
        return nullptr;
    return traductor;
}

}  // namespace ui
