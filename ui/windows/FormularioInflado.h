#pragma once
// The window of the inflation method: points on a panel, picked directions,
// one inflator per Delaunay triangle, and an animation of their steps.
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <vector>

#include "ui/platform/AzimelControl.h"
#include "ui/files/ComandosFicheros.h"
#include "ui/drawing/Graphics.h"
#include "inflation/Inflador.h"
#include "geometry/ListOfDirections.h"
#include "geometry/ListOfPoints.h"
#include "ui/platform/PanelDibujo.h"
#include "ui/platform/VentanaModal.h"

namespace TrelkPrototipo {

class FormularioInflado : public ui::VentanaModal, public ui::VentanaConPuntos {
    Q_OBJECT

public:
    explicit FormularioInflado(QWidget* owner = nullptr);
    ~FormularioInflado() override;

    // Handlers, named after their control and event.
    void panelDibujo_MouseDown(int x, int y);
    void panelDibujo_Paint(Graphics& g);
    void btIniciar_Click();
    void btLimpiar_Click();
    void btPlay_Click();
    void btPause_Click();
    void btNext_Click();
    void btPrevious_Click();
    void tmAnimacion_Tick();
    void colorDelÁreaDeDibujoToolStripMenuItem_Click();
    void guardarDistribuciónToolStripMenuItem_Click();
    void cargarDistribuciónToolStripMenuItem_Click();
    void salirToolStripMenuItem_Click();
    void ayudaToolStripMenuItem_Click();

    void LimpiarPanel() override;

    // What the point-file commands reach in the window.
    QWidget* propietario() override { return this; }
    ListOfPoints& puntosDeFichero() override { return puntos; }
    void RepintarPanel() override { panelDibujo.repaint(); }

    // State.
    ListOfPoints puntos;
    std::vector<std::unique_ptr<ListOfPoints>> triangulos;
    std::vector<std::unique_ptr<Inflador>> lista_infladores;
    ListOfDirections direcciones;
    Color color_CH = Color::Red();
    Color color_CH_dr = Color::Green();
    int paso_actual = 0;
    int paso_maximo = 0;
    int tiempo_animacion = 500;
    bool animacion_acabada = false;
    bool flag = false;

    // Controls. Parents are declared before their children.
    QMenuBar menuStrip1{this};
    Azimel::AzimelControl ControlDirecciones;
    ui::PanelDibujo panelDibujo;
    QPushButton btIniciar{QStringLiteral("Calcular"), this};
    QPushButton btLimpiar{QStringLiteral("Limpiar Pantalla"), this};
    QPushButton btPlay{this};
    QPushButton btPause{this};
    QPushButton btNext{this};
    QPushButton btPrevious{this};
    QTimer tmAnimacion{this};

private:
    void colocarControles();
    void construirMenus();
    void botones(bool previous, bool pause, bool play, bool next);
};

}  // namespace TrelkPrototipo
