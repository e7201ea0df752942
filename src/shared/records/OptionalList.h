#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vexa {

/// A list that a stored record may lack altogether. It reads as empty then, and is written as absent again.
template <class T>
class OptionalList : public std::vector<T> {
public:
    /// Absent, until something is added.
    OptionalList() = default;
    OptionalList(std::vector<T> items) : std::vector<T>(std::move(items)), _present(true) {}
    OptionalList(std::initializer_list<T> items) : std::vector<T>(items), _present(true) {}

    /// Present, with nothing in it.
    static OptionalList Empty() { return std::vector<T>(); }

    bool IsAbsent() const { return !_present && this->empty(); }

    /// Two such lists are equal when they hold the same and neither alone is absent. With a plain list, only the
    /// elements are compared.
    template <std::same_as<OptionalList> Other>
    bool operator==(const Other& other) const {
        return IsAbsent() == other.IsAbsent() && std::equal(this->begin(), this->end(), other.begin(), other.end());
    }

private:
    bool _present = false;
};

} // namespace vexa
