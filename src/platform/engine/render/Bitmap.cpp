/*
 * Mirrors a picture in place; a middle row stays put.
 */
#include "platform/engine/render/Bitmap.h"

namespace vexa {

void Bitmap::FlipRows() {
    for (int y = 0; y < Height / 2; ++y) std::swap_ranges(Row(y), Row(y + 1), Row(Height - 1 - y));
}

} // namespace vexa
