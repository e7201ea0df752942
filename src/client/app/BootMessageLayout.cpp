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

namespace vexa {
namespace {

constexpr Color Sky = Color::Hex(0x4f8ce6);

// This screen reports missing assets, so it must come up without its own.
Node& AddPicture(Node& screen, const std::string& address, const Place& place) {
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
    Put<RawImage>(screen, "Sky", Place::Fill(), Sky);
    Node& pictures = AddRect(screen, "Pictures", Place::Fill());
    AddPicture(pictures, "boot_backdrop", Place::Inside(Anchor::CenterBottom, {}, {640, 1600}));

    TextStyle errorStyle = TextStyles::Body;
    errorStyle.VerticalAlign = TextVerticalAlign::Top;
    return {
        .Pictures = pictures.Add<CanvasGroup>(),
        .Logo = AddPicture(pictures, "logo", Place::Around(Anchor::CenterTop, {0, -270}, {560, 367})),
        .BootStateText = Put<Label>(screen, "State", Place::Strip(StretchAnchor::BottomStretch, 130, 50, 20), "",
                                    TextStyles::Heading),
        .ErrorMessageText =
            Put<Label>(screen, "Error", Place::Strip(StretchAnchor::BottomStretch, 14, 112, 20), "", errorStyle),
    };
}

} // namespace vexa
