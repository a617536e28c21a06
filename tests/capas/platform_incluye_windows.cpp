// Must not build: the platform layer sits below the windows and cannot see
// their headers.
#include "ui/windows/VentanaPrincipal.h"
