#pragma once

namespace vexa {

/// A stretch of a gallery's vertical axis, on which the top of the gallery is 0 and below is negative.
struct GalleryRange {
    float Lower = 0;
    float Upper = 0;

    bool Contains(float position) const { return position >= Lower && position <= Upper; }

    /// Whether what lies between `bottom` and `top` is inside it: in part if `partial`, or else wholly.
    bool Shows(float bottom, float top, bool partial) const {
        return partial ? top >= Lower && bottom <= Upper : bottom >= Lower && top <= Upper;
    }
};

/// What a gallery shows and how far it scrolls.
struct GalleryLimits {
    float Height = 0;
    /// The positions that can be seen.
    GalleryRange Rect;
    /// The offsets at which it comes to rest. A greater offset moves the content up.
    GalleryRange Offset;
};

} // namespace vexa
