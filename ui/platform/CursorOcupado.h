#pragma once
// The busy cursor over every window of the program while a command computes.
#include <functional>
#include <utility>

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

    // Calls `vigilante` with true each time a busy cursor goes up and with
    // false each time it comes down, until another one (or none) is set.
    static void Vigilar(std::function<void(bool ocupado)> vigilante);

private:
    bool activo_ = true;
};

// Runs `calculo` under the busy cursor and hands back what it returns; the
// cursor is down again when this returns or throws.
template <typename Calculo>
auto ConCursorOcupado(Calculo&& calculo)
{
    CursorOcupado ocupado;
    return std::forward<Calculo>(calculo)();
}

}  // namespace ui
