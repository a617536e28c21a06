#pragma once
// The entry window: it offers the two methods, each in its own modal window.
#include <QFont>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

namespace TrelkPrototipo {

// The application font: every text of the three windows fits its control at
// the windows' start sizes with it.
QFont FuenteDeLasVentanas();

class FormularioEntrada : public QWidget {
    Q_OBJECT

public:
    FormularioEntrada();

    void btEscalera_Click();
    void btInflado_Click();
    void btSalir_Click();
    void ayudaToolStripMenuItem_Click();

    QMenuBar menuStrip1{this};
    QPushButton btEscalera{QStringLiteral("Método de las escaleras"), this};
    QPushButton btInflado{QStringLiteral("Método de inflado"), this};
    QPushButton btSalir{QStringLiteral("Salir"), this};

protected:
    // Return and Enter act on the focused button, as Space does.
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace TrelkPrototipo
