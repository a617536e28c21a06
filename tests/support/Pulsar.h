#pragma once
// A press on a window's drawing panel, at a point given in drawing
// coordinates (y up), as the panel hands a click at that spot to the window.
namespace ui::test {

template <typename Ventana>
void pulsar(Ventana& v, int x, int y)
{
    v.panelDibujo_MouseDown(x, v.panelDibujo.height() - y);
}

}  // namespace ui::test
