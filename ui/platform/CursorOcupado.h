#pragma once
// The busy cursor over every window of the program while a command computes.

namespace ui {

// Shows the busy cursor from its construction until Liberar() or its end,
// whichever comes first. A command that may run longer than a moment holds
// one around its computation and lets it go before it shows any message or
// dialog, which wait for the user.
class CursorOcupado {
public:
    CursorOcupado();
    ~CursorOcupado();
    CursorOcupado(const CursorOcupado&) = delete;
    CursorOcupado& operator=(const CursorOcupado&) = delete;

    void Liberar();

private:
    bool activo_ = true;
};

}  // namespace ui
