/*
 * A half-circle dial and a framed picker built around it let the user collect a list of directions
 * from 0° to 179°. Clicking the dial or pressing Añadir or Enter in the angle field all go through
 * AgregarAngulo, which appends to lista_angulos. Actualizar then rebuilds the list widget row for
 * row from that vector, and AlCambiarSeleccion hands the angles and the selected row to the dial
 * and sets which remove buttons are enabled. Row i of the list widget therefore always shows
 * lista_angulos[i], and removals work through that index.
 */
#include "ui/platform/AzimelControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Azimel {

namespace {

constexpr int kAnchoDial = 290;
constexpr int kAltoDial = 150;
// Used twice: it lifts the centre above the bottom edge, and it is taken off the radius.
constexpr double kMargen = 14;  // room for the labels around the half circle

}  // namespace

// ---------------------------------------------------------------------------
// Dial

DialDirecciones::DialDirecciones(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dial"));
    setCursor(Qt::CrossCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setToolTip(QStringLiteral("Pulse para elegir una dirección"));
}

QSize DialDirecciones::sizeHint() const
{
    return {kAnchoDial, kAltoDial};
}

QSize DialDirecciones::minimumSizeHint() const
{
    return {120, kAltoDial};
}

void DialDirecciones::SetAngulos(const std::vector<int>& angulos, int resaltado)
{
    angulos_ = angulos;
    resaltado_ = resaltado;
    update();
}

QPointF DialDirecciones::Centro() const
{
    // The half disc opens upward from a diameter lying kMargen above the bottom edge.
    return {width() / 2.0, height() - kMargen};
}

double DialDirecciones::Radio() const
{
    // With the preferred 290×150 size: min(145, 150) − 14 − 12 = 119 pixels. The radius never
    // drops below 10.
    return std::max(10.0, std::min(width() / 2.0, height() * 1.0) - kMargen - 12);
}

QPointF DialDirecciones::Punto(double grados, double radio) const
{
    const double a = grados * std::numbers::pi / 180.0;
    const QPointF c = Centro();
    // The y term is subtracted because screen y grows downward, so 90° points straight up.
    return {c.x() + radio * std::cos(a), c.y() - radio * std::sin(a)};
}

std::optional<int> DialDirecciones::AnguloEn(QPointF p) const
{
    const QPointF c = Centro();
    const double dx = p.x() - c.x();
    const double dy = c.y() - p.y();
    // No direction is defined this close to the centre, so such a click picks nothing.
    if (std::hypot(dx, dy) < 4.0)
        return std::nullopt;
    // atan2 gives −180° to 180°. Folding modulo 180 makes a click below the diameter name the same
    // line as one above it. For example, −135° gives ((−135 % 180) + 180) % 180 = 45, and 180°
    // gives 0.
    const long grados = std::lround(std::atan2(dy, dx) * 180.0 / std::numbers::pi);
    return static_cast<int>(((grados % 180) + 180) % 180);
}

void DialDirecciones::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c = Centro();
    const double r = Radio();
    const QRectF circulo(c.x() - r, c.y() - r, 2 * r, 2 * r);

    // The half disc and its diameter.
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setBrush(palette().color(QPalette::Base));
    // Qt measures chord angles in sixteenths of a degree. This draws the upper half and closes it
    // with the diameter.
    p.drawChord(circulo, 0, 180 * 16);

    // Marks every 5°, longer every 15°, labelled every 45°.
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    for (int g = 0; g <= 180; g += 5) {
        const double largo = g % 15 == 0 ? 8 : 4;
        p.drawLine(Punto(g, r), Punto(g, r - largo));
    }
    p.setPen(palette().color(QPalette::WindowText));
    // Labels go at 0°, 45°, 90° and 135°.
    for (int g = 0; g < 180; g += 45) {
        const QPointF en = Punto(g, r + 10);
        p.drawText(QRectF(en.x() - 14, en.y() - 8, 28, 16), Qt::AlignCenter,
                   QStringLiteral("%1°").arg(g));
    }

    // The picked directions, each as a line through the centre.
    p.setClipRect(rect());
    // Each direction is drawn from its angle to the opposite one, so it crosses the centre. The
    // part below the diameter runs past the bottom edge and is cut off by the clip.
    for (std::size_t i = 0; i < angulos_.size(); ++i) {
        // A resaltado_ of −1 matches no row, so nothing is drawn in red.
        const bool resaltado = static_cast<int>(i) == resaltado_;
        p.setPen(QPen(resaltado ? QColor(220, 0, 0) : QColor(0, 0, 255), resaltado ? 3 : 2));
        p.drawLine(Punto(angulos_[i], r), Punto(angulos_[i] + 180, r));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::WindowText));
    p.drawEllipse(c, 2.5, 2.5);
}

void DialDirecciones::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<int> angulo = AnguloEn(event->position());
    // alElegir may be unset, and then a click does nothing.
    if (angulo && alElegir)
        alElegir(*angulo);
}

// ---------------------------------------------------------------------------
// Picker

AzimelControl::AzimelControl(QWidget* parent)
    : QFrame(parent),
      rejilla_(this),
      titulo_(QStringLiteral("Direcciones permitidas")),
      pista_(QStringLiteral("Pulse en el semicírculo para elegir una dirección")),
      etiquetaAngulo_(QStringLiteral("Ángulo:")),
      botonAnadir_(QStringLiteral("Añadir")),
      botonQuitar_(QStringLiteral("Quitar seleccionada")),
      botonQuitarTodos_(QStringLiteral("Quitar todas"))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);

    QFont negrita = titulo_.font();
    negrita.setBold(true);
    titulo_.setFont(negrita);
    pista_.setWordWrap(true);

    campoAngulo_.setObjectName(QStringLiteral("campoAngulo"));
    // This range matches the bounds AgregarAngulo accepts, so the field can never offer a value
    // that would be refused for its range.
    campoAngulo_.setRange(0, 179);
    campoAngulo_.setSuffix(QStringLiteral("°"));
    campoAngulo_.setToolTip(QStringLiteral("Ángulo en grados, de 0 a 179"));
    etiquetaAngulo_.setBuddy(&campoAngulo_);
    botonAnadir_.setObjectName(QStringLiteral("botonAnadir"));
    lista_.setObjectName(QStringLiteral("listaAngulos"));
    lista_.setSelectionMode(QAbstractItemView::SingleSelection);
    botonQuitar_.setObjectName(QStringLiteral("botonQuitar"));
    botonQuitarTodos_.setObjectName(QStringLiteral("botonQuitarTodos"));
    // Inside a dialog a button would otherwise become its default, and Enter
    // anywhere in the window would add an angle.
    for (QPushButton* b : {&botonAnadir_, &botonQuitar_, &botonQuitarTodos_})
        b->setAutoDefault(false);

    rejilla_.setContentsMargins(8, 8, 8, 8);
    rejilla_.addWidget(&titulo_, 0, 0, 1, 4);
    rejilla_.addWidget(&dial_, 1, 0, 1, 4);
    rejilla_.addWidget(&pista_, 2, 0, 1, 4);
    rejilla_.addWidget(&etiquetaAngulo_, 3, 0);
    rejilla_.addWidget(&campoAngulo_, 3, 1);
    rejilla_.addWidget(&botonAnadir_, 3, 2, 1, 2);
    rejilla_.addWidget(&lista_, 4, 0, 1, 4);
    rejilla_.addWidget(&botonQuitar_, 5, 0, 1, 2);
    rejilla_.addWidget(&botonQuitarTodos_, 5, 2, 1, 2);
    rejilla_.setRowStretch(4, 1);

    // Clicks on the dial pass the same range and duplicate checks as the field.
    dial_.alElegir = [this](int grados) { AgregarAngulo(grados); };
    connect(&botonAnadir_, &QPushButton::clicked, this, &AzimelControl::AnadirDelCampo);
    connect(&botonQuitar_, &QPushButton::clicked, this, &AzimelControl::QuitarSeleccionado);
    connect(&botonQuitarTodos_, &QPushButton::clicked, this, &AzimelControl::QuitarTodos);
    connect(&lista_, &QListWidget::itemSelectionChanged, this, &AzimelControl::AlCambiarSeleccion);

    // The list starts empty, so both remove buttons start disabled.
    Actualizar(-1);
    resize(306, 419);
}

QSize AzimelControl::sizeHint() const
{
    return {306, 419};
}

bool AzimelControl::AgregarAngulo(int grados)
{
    // 180° would be the same line as 0°.
    if (grados < 0 || grados > 179)
        return false;
    const auto ya = std::find(lista_angulos.begin(), lista_angulos.end(), grados);
    if (ya != lista_angulos.end()) {
        // Already picked: point the user at it.
        lista_.setCurrentRow(static_cast<int>(ya - lista_angulos.begin()));
        return false;
    }
    lista_angulos.push_back(grados);
    // The new angle is the last row and becomes the selected one.
    Actualizar(static_cast<int>(lista_angulos.size()) - 1);
    return true;
}

void AzimelControl::AnadirDelCampo()
{
    AgregarAngulo(campoAngulo_.value());
}

void AzimelControl::QuitarSeleccionado()
{
    const int fila = lista_.currentRow();
    // The current row can remain while nothing is selected, so only a row that is really selected
    // is removed.
    if (fila < 0 || fila >= static_cast<int>(lista_angulos.size()) ||
        !lista_.item(fila)->isSelected())
        return;
    lista_angulos.erase(lista_angulos.begin() + fila);
    // After an erase the indices shift, so nothing is left selected.
    Actualizar(-1);
}

void AzimelControl::QuitarTodos()
{
    lista_angulos.clear();
    Actualizar(-1);
}

void AzimelControl::keyPressEvent(QKeyEvent* event)
{
    const bool intro = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* foco = focusWidget();
    // The test also accepts a child of the field, such as a spin box's inner line edit holding the
    // focus.
    if (intro && foco && (foco == &campoAngulo_ || campoAngulo_.isAncestorOf(foco))) {
        // The field has already taken in what was typed.
        AnadirDelCampo();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

void AzimelControl::Actualizar(int seleccionado)
{
    {
        // Without the blocker, clearing and refilling the list would call AlCambiarSeleccion while
        // it only partly matches lista_angulos. Instead it is called once, afterwards.
        const QSignalBlocker bloqueo(lista_);
        lista_.clear();
        for (int g : lista_angulos)
            lista_.addItem(QStringLiteral("%1°").arg(g));
        if (seleccionado >= 0)
            lista_.setCurrentRow(seleccionado);
    }
    AlCambiarSeleccion();
}

void AzimelControl::AlCambiarSeleccion()
{
    const int fila = lista_.currentRow();
    // A current row may have no item or no selection, and either case counts as nothing selected.
    const bool haySeleccion = fila >= 0 && lista_.item(fila) && lista_.item(fila)->isSelected();
    dial_.SetAngulos(lista_angulos, haySeleccion ? fila : -1);
    botonQuitar_.setEnabled(haySeleccion);
    botonQuitarTodos_.setEnabled(!lista_angulos.empty());
}

}  // namespace Azimel
