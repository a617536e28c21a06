#pragma once
// Return and Enter in the program's windows act on the push button that has
// the focus, as Space does. No button is a default that these keys would
// press from any other control.
class QKeyEvent;
class QWidget;

namespace ui {

// For Return, or Enter of the keypad, pressed in `ventana` with no other
// modifier: clicks the enabled push button of `ventana` that has the focus,
// if there is one, accepts the key and returns true. Returns false, leaving
// the event alone, for any other key.
bool PulsarBotonConIntro(QWidget& ventana, QKeyEvent& e);

}  // namespace ui
