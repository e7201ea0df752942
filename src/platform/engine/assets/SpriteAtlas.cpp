#include "platform/engine/assets/SpriteAtlas.h"

#include "platform/engine/assets/BakedAtlas.h"

namespace vexa {

SpriteAtlas::SpriteAtlas(BakedAtlas baked) {
    const glm::ivec2 size = baked.Pixels.Size;
    auto unpack = [packed = std::move(baked.Pixels)] {
        Bitmap bitmap;
        bitmap.Width = packed.Size.x;
        bitmap.Height = packed.Size.y;
        bitmap.Pixels = packed.Unpack();
        return bitmap;
    };
    // A picture by itself is baked at about the size that it is shown; sprites and tiles are shown at many sizes.
    const bool hasMipmaps = baked.Frames.size() > 1 || baked.Repeats;
    const auto page = std::make_shared<Texture>(size.x, size.y, std::move(unpack),
                                                TextureOptions{.Repeats = baked.Repeats, .HasMipmaps = hasMipmaps});

    for (const AtlasFrame& frame : baked.Frames) {
        const Vec2 frameSize = frame.Size;
        Sprites.push_back({.Name = frame.Name,
                           .Page = page,
                           .Uv = Rect::FromSize(Vec2(frame.Position) / page->Size(), frameSize / page->Size()),
                           .Size = frameSize,
                           .Pivot = frame.Pivot / frameSize,
                           .PixelsPerUnit = frame.PixelsPerUnit});
    }
}

} // namespace vexa
