#pragma once

#include "platform/engine/render/Bitmap.h"

namespace vexa {

/// The next mipmap of a picture: half as wide and high, rounded down to no less than a pixel, and covering the same
/// area even where a side is odd.
Bitmap Halved(const Bitmap& picture);

} // namespace vexa
