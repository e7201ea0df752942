#pragma once

#include <stdexcept>

namespace vexa {

/// Text or bytes from outside that do not hold the record they should.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vexa
