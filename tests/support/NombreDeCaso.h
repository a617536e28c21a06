#pragma once
// A readable name for a parameterised test case from its description.
#include <cctype>
#include <string>

namespace ui::test {

inline std::string NombreDeCaso(std::string descripcion)
{
    for (char& c : descripcion)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return descripcion;
}

}  // namespace ui::test
