/*
 * Collects pictures as painting functions and runs them when the sheet is saved. The delay matters
 * for animations: each added pose widens bounds shared by the whole sheet, and the scale is worked
 * out from them only once painting starts. Skeleton space has y upwards and pixels have it
 * downwards, so the poses are flipped on the way in and again on the way out.
 */
#include "tools/bake-assets/ContactSheet.h"

#include "platform/engine/skeleton/SkeletonPose.h"

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace vexa {
namespace {

constexpr int Gap = 10;
constexpr int CaptionHeight = 20;
constexpr int CaptionSize = 12;
constexpr int WidestSheet = 1800;
// Small cells still get this width, which leaves room for their captions.
constexpr int NarrowestCell = 110;

struct PlacedPart {
    const Raster* Pixels;
    glm::mat3x2 Placement; ///< From its pixels to skeleton units.
    float Alpha;
};

// Keeps the order of the skin's parts, which is the order of painting, so later parts cover
// earlier ones.
std::vector<PlacedPart> PlaceParts(const RiggedSkeleton& skeleton, const SkeletonSkin& skin, const SkeletonPose& pose) {
    std::vector<PlacedPart> parts;
    for (const SkeletonPart& part : skin.Parts) {
        const Drawing& drawing = skeleton.Drawings[part.FrameIndex];
        const glm::vec2 unit = glm::vec2(1, -1) / drawing.PixelsPerUnit;
        // Moves the joint to the origin and turns pixels into units with y up. At 2 pixels per
        // unit and a pivot of (2, 6), pixel (10, 2) lands on (4, 2).
        const glm::mat3 aboutJoint(glm::mat3x2(glm::vec2(unit.x, 0), glm::vec2(0, unit.y), -drawing.Pivot * unit));
        const auto& [placement, alpha] = pose[part.BoneIndex];

        // A part that is squashed flat has no inverse, which painting needs.
        const bool isFlat = placement[0].x * placement[1].y == placement[0].y * placement[1].x;
        // Parts left out here do not widen the sheet's bounds either. The pointer leads into the
        // skeleton's drawings, hence the skeleton has to outlive the sheet.
        if (alpha > 0 && !isFlat) parts.push_back({&drawing.Pixels, placement * aboutJoint, alpha});
    }
    return parts;
}

void PaintPart(Raster& sheet, const PlacedPart& part) {
    const glm::mat3x2& m = part.Placement;
    // Cairo lists a matrix column by column, just as glm stores it.
    const cairo_matrix_t matrix{m[0].x, m[0].y, m[1].x, m[1].y, m[2].x, m[2].y};
    cairo_save(sheet.Pen());
    cairo_transform(sheet.Pen(), &matrix);
    sheet.Draw(*part.Pixels, {0, 0}, part.Alpha);
    cairo_restore(sheet.Pen());
}

// Expects the origin at the middle of the cell, and moves left by half the text's advance to
// centre it.
void PaintCaption(cairo_t* pen, const std::string& caption, float top) {
    cairo_select_font_face(pen, "M PLUS 2", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen, CaptionSize);
    cairo_text_extents_t extents;
    cairo_text_extents(pen, caption.c_str(), &extents);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_move_to(pen, -extents.x_advance / 2, top + CaptionSize + 3);
    cairo_show_text(pen, caption.c_str());
}

} // namespace

void ContactSheet::AddSprite(const Drawing& drawing) {
    _cells.push_back({drawing.Name, [&drawing](Raster& sheet, float side) {
                          const glm::vec2 size = drawing.Pixels.Size();
                          // Large sprites shrink to fit but small ones are never enlarged: at a
                          // side of 100, a sprite of 200 by 50 is halved and one of 40 by 40 stays
                          // as it is.
                          const float scale = std::min(1.0f, side / std::max(size.x, size.y));
                          cairo_scale(sheet.Pen(), scale, scale);
                          sheet.Draw(drawing.Pixels, -size / 2.0f);
                      }});
}

void ContactSheet::AddAnimation(const RiggedSkeleton& skeleton, const SkeletonSkin& skin, const std::string& animation,
                                int frames, const std::string& caption) {
    const SkeletonAnimation& played = skin.AnimationNamed(animation);
    for (int frame = 0; frame < frames; ++frame) {
        SkeletonPose pose;
        // The first and last frames show both ends: five frames of 2 seconds fall on 0, 0.5, 1,
        // 1.5 and 2. The lower limit of 1 keeps a single frame from dividing by zero.
        pose.Solve(skin, &played, played.Duration * static_cast<float>(frame) / std::max(1.0f, frames - 1.0f));
        const std::vector<PlacedPart> parts = PlaceParts(skeleton, skin, pose);

        for (const PlacedPart& part : parts) {
            const glm::vec2 size = part.Pixels->Size();
            // A turned part can reach furthest with any of its corners, so all four are measured.
            for (const glm::vec2& corner : {glm::vec2(0), glm::vec2(size.x, 0), glm::vec2(0, size.y), size}) {
                const glm::vec2 point = part.Placement * glm::vec3(corner, 1);
                _lowest = glm::min(_lowest, point);
                _highest = glm::max(_highest, point);
            }
        }

        // The parts are copied, but the bounds are read through the sheet itself when painting.
        // The sheet must therefore stay at the same address until it is saved.
        _cells.push_back({frame == 0 ? caption : "", [this, parts](Raster& sheet, float side) {
                              const glm::vec2 extent = _highest - _lowest;
                              const glm::vec2 centre = (_highest + _lowest) / 2.0f;
                              // The limit of 1 avoids dividing by zero when nothing visible was
                              // added.
                              const float scale = side / std::max({extent.x, extent.y, 1.0f});
                              cairo_scale(sheet.Pen(), scale, -scale);
                              cairo_translate(sheet.Pen(), -centre.x, -centre.y);
                              for (const PlacedPart& part : parts) PaintPart(sheet, part);
                          }});
    }
}

void ContactSheet::Save(const std::filesystem::path& file, int cellSide, int columns) const {
    const glm::ivec2 pitch(std::max(cellSide, NarrowestCell) + Gap, cellSide + CaptionHeight + Gap);
    const int count = static_cast<int>(_cells.size());
    // Cells of 100 pixels have a pitch of 120, so up to 15 fit into 1800. At least one column
    // remains for an empty sheet or a very wide cell.
    if (columns <= 0) columns = std::max(1, std::min(count, WidestSheet / pitch.x));

    // Rows are rounded up: 7 cells in 3 columns need 3 rows. A pitch includes the gap after a
    // cell, and the extra gap is the margin at the left and top.
    Raster sheet(pitch * glm::ivec2(columns, (count + columns - 1) / columns) + Gap);
    cairo_t* pen = sheet.Pen();
    cairo_set_source_rgb(pen, 0.18, 0.16, 0.40);
    cairo_paint(pen);

    const auto side = static_cast<float>(cellSide);
    for (int i = 0; i < count; ++i) {
        const glm::ivec2 corner = pitch * glm::ivec2(i % columns, i / columns) + Gap;
        cairo_save(pen);
        cairo_translate(pen, corner.x + (pitch.x - Gap) / 2.0, corner.y + cellSide / 2.0);
        cairo_set_source_rgb(pen, 0.33, 0.31, 0.62);
        cairo_rectangle(pen, -side / 2, -side / 2, side, side);
        cairo_fill(pen);
        // The caption goes first, while the pen is still in sheet pixels, because painting the
        // cell rescales it until the restore.
        PaintCaption(pen, _cells[i].Caption, side / 2);
        _cells[i].Paint(sheet, side);
        cairo_restore(pen);
    }
    sheet.SavePng(file);
}

} // namespace vexa
