#pragma once

#include <stdexcept>

namespace vexa {

/// An asset is missing or damaged; the message names it.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vexa
