#pragma once
// The messages a run leaves, shown by the window that ran it.
#include <vector>

#include "ui/runs/Mensaje.h"

class QWidget;

namespace ui {

// Shows `mensajes` in order, each in a modal message box owned by `owner`.
void MostrarMensajes(QWidget* owner, const std::vector<Mensaje>& mensajes);

}  // namespace ui
