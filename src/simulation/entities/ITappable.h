#pragma once

namespace vexa {

/// An entity that its owner can tap.
class ITappable {
public:
    virtual ~ITappable() = default;

    /// False when the tap has no effect.
    virtual bool TryTap() = 0;
};

} // namespace vexa
