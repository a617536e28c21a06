#pragma once
// The window of the staircase method: points on a panel, the three hull kinds
// (ordinary, orthogonal, picked directions) shown whole or step by step, and a
// triangulation mode that computes the restricted hulls of every triangle.
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>

#include <array>
#include <memory>
#include <vector>

#include "ui/platform/AzimelControl.h"
#include "ui/files/ComandosFicheros.h"
#include "ui/drawing/Graphics.h"
#include "geometry/ListOfPoints.h"
#include "ui/platform/PanelDibujo.h"
#include "ui/platform/VentanaModal.h"
#include "ui/runs/Cierres.h"

class QAction;
class QMenu;

namespace TrelkPrototipo {

class VentanaPrincipal : public ui::VentanaModal,
                         public ui::VentanaConPuntos,
                         public ui::VentanaConTriangulacion {
    Q_OBJECT

public:
    explicit VentanaPrincipal(QWidget* owner = nullptr);
    ~VentanaPrincipal() override;

    // Handlers, named after their control and event.
    void panelDibujo_Paint(Graphics& g);
    void panelDibujo_MouseDown(int x, int y);
    void panelDibujo_Resize();
    void button2_Click();  // "Limpiar" and "Limpiar pantalla"
    void button6_Click();  // "Calcular cierre"
    void checkBox1_CheckedChanged();  // "Modo triangulación"
    void cbOrtogonal_CheckedChanged();
    void cbDireccionesControl_CheckedChanged();
    void cbTodas_CheckedChanged();
    void btSiguientePaso_Click();
    void btAnteriorPaso_Click();
    void guardarComoImágenToolStripMenuItem_Click();
    void colorDelÁreaDeDibujoToolStripMenuItem_Click();
    void colorDeLaEnvolventeConvexaToolStripMenuItem_Click();
    void colorDeLaEnvolventeConDireccionesOrtogonalesToolStripMenuItem_Click();
    void colorDeLaEnvolventeConDireccionesPersonalizadasToolStripMenuItem_Click();
    void salirToolStripMenuItem_Click();
    void guardarDistribuciónToolStripMenuItem_Click();
    void cargarDistribuciónToolStripMenuItem_Click();
    void normalToolStripMenuItem_Click();
    void cierreConvexoToolStripMenuItem_DropDownOpened();
    void generarCierreToolStripMenuItem_Click();
    void modoPasoAPasoToolStripMenuItem_Click();
    void modoTriangulaciónToolStripMenuItem_Click();
    void triangulaciónToolStripMenuItem_DropDownOpened();
    void leerDeFicheroToolStripMenuItem_Click();
    void generarTriangulaciónDeDelaunayToolStripMenuItem_Click();
    void guardarDelaunayEnFicheroToolStripMenuItem_Click();
    void ayudaToolStripMenuItem_Click();

    // Operations.
    void LimpiarPanel() override;
    void GenerarCierre();
    void TriangulacionDelaunay() override;
    void CambioDeContexto();

    // State.
    std::vector<std::unique_ptr<ListOfPoints>> triangulos;
    ListOfPoints resultado_ortogonal;
    ListOfPoints resultado_seleccion;
    ListOfPoints resultado_todas;
    std::vector<ListOfPoints> resultado_t_ortogonal;
    std::vector<ListOfPoints> resultado_t_seleccion;
    std::vector<ListOfPoints> resultado_t_todas;
    // The hull driver's result between its return and its copy: the runs of
    // ui/runs hold it themselves, so the window's stays null.
    std::unique_ptr<ListOfPoints> auxiliar;
    Color color_ortogonal = Color::Green();
    Color color_seleccion = Color::Blue();
    Color color_todas = Color::Red();
    bool flag = false;
    bool paso_a_paso = false;
    bool guardar_captura = false;
    bool modo_triangulacion = false;
    bool modo_delaunay = false;
    std::unique_ptr<ListOfPoints> lop;
    ListOfPoints lop_triangulacion;
    std::array<bool, 3> contextoCH{};
    std::array<bool, 3> contextoT{};
    int numErroresTriang = 0;

    // Controls. Parents are declared before their children.
    QMenuBar menuStrip1{this};
    Azimel::AzimelControl azimelControl1;
    QGroupBox groupBox1{QStringLiteral("Tipo de envolvente"), this};
    QCheckBox cbOrtogonal{QStringLiteral("Ortogonal"), &groupBox1};
    QCheckBox cbDireccionesControl{QStringLiteral("Direcciones seleccionadas"), &groupBox1};
    QCheckBox cbTodas{QStringLiteral("Todas las direcciones"), &groupBox1};
    QPushButton btLimpiar{QStringLiteral("Limpiar"), this};
    QPushButton btCierre{QStringLiteral("Calcular cierre"), this};
    QCheckBox cbModoTriangulacion{QStringLiteral("Modo triangulación"), this};
    ui::PanelDibujo panelDibujo;
    QPushButton btAnteriorPaso{QStringLiteral("Paso Anterior"), this};
    QPushButton btSiguientePaso{QStringLiteral("Paso Siguiente"), this};

    // Menu items that other operations reach.
    QMenu* cierreConvexoToolStripMenuItem = nullptr;
    QMenu* triangulaciónToolStripMenuItem = nullptr;
    QMenu* generarToolStripMenuItem = nullptr;
    QAction* guardarDistribuciónToolStripMenuItem = nullptr;
    QAction* cargarDistribuciónToolStripMenuItem = nullptr;
    QAction* modoPasoAPasoToolStripMenuItem = nullptr;
    QAction* modoTriangulaciónToolStripMenuItem = nullptr;
    QAction* generarTriangulaciónDeDelaunayToolStripMenuItem = nullptr;
    QAction* guardarDelaunayEnFicheroToolStripMenuItem = nullptr;

    // The picture of the panel taken by the last paint that was asked for one.
    QImage captura;

    // What the file commands reach in the window.
    QWidget* propietario() override { return this; }
    ListOfPoints& puntosDeFichero() override { return *lop; }
    void RepintarPanel() override { panelDibujo.repaint(); }
    std::vector<std::unique_ptr<ListOfPoints>>& listaTriangulos() override { return triangulos; }
    bool EnModoDelaunay() const override { return modo_delaunay; }
    void MostrarTriangulosDeFichero() override;

private:
    void construirMenus();
    void colocarControles();
    void conectar();
    void DibujarContenido(Graphics& g);
    void TomarCaptura();
    void ElegirColor(Color* destino);
    void VaciarResultadoSiDesmarcado(const QCheckBox& caja, ListOfPoints& resultado);
    ui::TiposDeCierre TiposMarcados() const;
};

}  // namespace TrelkPrototipo
