#pragma once

#include "platform/engine/render/Bitmap.h"

namespace vexa {

/// The signed distance field of a shape, `reduction` times smaller than the picture of its coverage. 128 is the
/// outline, 255 is `spread` pixels of the field inside it and 0 as far outside. Both bitmaps have one channel, and
/// `reduction` is odd, so that a pixel of the field has one of the picture at its very centre. Together they
/// may reach 127 pixels of the picture.
Bitmap DistanceFieldOf(const Bitmap& coverage, int reduction, int spread);

} // namespace vexa
