/*
 * Builds the boot screen and keeps its two texts apart as the error grows. Both text strips are
 * placed from one number, the error's height: building uses the default, and ShowErrorMessage sets
 * a new text, measures it and places both strips again.
 */
#include "client/app/BootMessageLayout.h"

#include "client/toolkit/layout/CanvasOrder.h"
#include "client/toolkit/layout/Styles.h"
#include "platform/engine/assets/AssetError.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/CanvasGroup.h"
#include "platform/engine/canvas/Image.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/canvas/Place.h"
#include "platform/engine/canvas/RawImage.h"
#include "platform/engine/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace vexa {
namespace {

constexpr Color Sky = Color::Hex(0x4f8ce6);

constexpr float SideMargin = 20;
constexpr float ErrorBottom = 14;
/// Three lines of body text; a longer error grows upwards, over the backdrop.
constexpr float ErrorHeight = 112;
constexpr float StateGap = 4;
constexpr float StateHeight = 50;

Place ErrorPlace(float height) {
    return Place::Strip(StretchAnchor::BottomStretch, ErrorBottom, height, SideMargin);
}

// Stacks the state on the error: at the default height its bottom is 14 + 112 + 4 = 130, and an
// error 150 high lifts it to 168.
Place StatePlace(float errorHeight) {
    return Place::Strip(StretchAnchor::BottomStretch, ErrorBottom + errorHeight + StateGap, StateHeight, SideMargin);
}

// This screen reports missing assets, so it must come up without its own.
Node& AddPicture(Node& screen, const std::string& address, const Place& place) {
    // The node is made before the picture is loaded, so a missing file still leaves a node to
    // return, switched off. The layout's `Logo` reference relies on that.
    Node& node = AddRect(screen, address, place);
    try {
        node.Add<Image>(&screen.GetEngine().Assets().LoadPicture(address));
    } catch (const AssetError&) {
        node.SetActive(false);
    }
    return node;
}

} // namespace

BootMessageLayout BuildBootMessageLayout(Node& screen) {
    screen.Add<Canvas>(CanvasOrder::Toasts);
    // A plain colour needs no file, so the screen has a background even when both pictures are
    // missing.
    Put<RawImage>(screen, "Sky", Place::Fill(), Sky);
    Node& pictures = AddRect(screen, "Pictures", Place::Fill());
    AddPicture(pictures, "boot_backdrop", Place::Inside(Anchor::CenterBottom, {}, {640, 1600}));

    TextStyle errorStyle = TextStyles::Body;
    // Keeps a short error right under the state, with the spare height below it.
    errorStyle.VerticalAlign = TextVerticalAlign::Top;
    return {
        .Pictures = pictures.Add<CanvasGroup>(),
        .Logo = AddPicture(pictures, "logo", Place::Around(Anchor::CenterTop, {0, -270}, {560, 367})),
        .BootStateText = Put<Label>(screen, "State", StatePlace(ErrorHeight), "", TextStyles::Heading),
        .ErrorMessageText = Put<Label>(screen, "Error", ErrorPlace(ErrorHeight), "", errorStyle),
    };
}

void FitErrorMessage(const BootMessageLayout& layout) {
    // Rounded up so that a part of a unit cannot cut the last line: 130.2 becomes 131. A text that
    // needs less than the default height keeps it, so the state stays put.
    const float height = std::max(ErrorHeight, std::ceil(layout.ErrorMessageText.PreferredHeight()));
    ErrorPlace(height).ApplyTo(layout.ErrorMessageText.GetNode());
    StatePlace(height).ApplyTo(layout.BootStateText.GetNode());
}

// The test for zero or more spares the bytes of UTF-8 letters beyond ASCII, which are negative
// where char is signed.
void ShowErrorMessage(const BootMessageLayout& layout, std::string text) {
    // A text quoted from a file or a library may hold tabs and line breaks, which the font has no letters for.
    std::ranges::replace_if(text, [](char character) { return character >= 0 && character < ' '; }, ' ');
    // The text goes in first, because FitErrorMessage measures what the label holds.
    layout.ErrorMessageText.SetText(text);
    FitErrorMessage(layout);
}

} // namespace vexa
