#pragma once

#include <stdexcept>
#include <string>

namespace vexa {

/// An index or an enumeration value that cannot exist; `what()` names the parameter.
class ArgumentOutOfRange : public std::out_of_range {
public:
    explicit ArgumentOutOfRange(const std::string& parameter)
        : std::out_of_range("Argument out of range: " + parameter) {}
};

} // namespace vexa
