#pragma once
// Menu items wired to a window's handler.
#include <QAction>
#include <QObject>
#include <QString>
#include <QWidget>

namespace ui {

// Adds the item `texto` to `menu` (a menu or a menu bar); choosing it calls
// `manejador` on `ventana`.
template <typename Ventana>
QAction* AgregarItem(QWidget& menu, const QString& texto, Ventana* ventana, void (Ventana::*manejador)())
{
    QAction* item = menu.addAction(texto);
    QObject::connect(item, &QAction::triggered, ventana, manejador);
    return item;
}

}  // namespace ui
