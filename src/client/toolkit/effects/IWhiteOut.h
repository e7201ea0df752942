#pragma once

namespace vexa {

/// Something that can flash white.
class IWhiteOut {
public:
    /// From 0, its own colours, to 1, all white.
    virtual void SetWhiteFill(float fill) = 0;

protected:
    ~IWhiteOut() = default;
};

} // namespace vexa
