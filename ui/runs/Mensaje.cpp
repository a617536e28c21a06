/*
 * Builds an information message with its caption and icon fixed.
 */
#include "ui/runs/Mensaje.h"

#include <utility>

namespace ui {

Mensaje Informacion(std::string texto)
{
    return {std::move(texto), "Información", IconoMensaje::Informacion};
}

}  // namespace ui
