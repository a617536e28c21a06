#pragma once
// The icon that every window of the program shows in its title bar.
#include <QIcon>

namespace ui {

// 32 x 32 pixels, 24-bit colour: a staircase hull around a few points.
QIcon IconoVentana();

}  // namespace ui
