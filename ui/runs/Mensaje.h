#pragma once
// What a run hands its window to show once the computation is over: message
// boxes with a single OK button, in the order they are to be shown. Texts are
// UTF-8.
#include <string>

namespace ui {

enum class IconoMensaje { Informacion, Advertencia, Error };

struct Mensaje {
    std::string texto;
    std::string titulo;
    IconoMensaje icono = IconoMensaje::Informacion;

    bool operator==(const Mensaje&) const = default;
};

// A message with the caption "Información" and the information icon.
Mensaje Informacion(std::string texto);

}  // namespace ui
