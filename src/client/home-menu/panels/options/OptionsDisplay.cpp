/*
 * Shows the volumes and aiming preferences and steps them on a tap. A tap changes the value in
 * AudioAssets or DragPreferenceManager, after which ShowValues reads all of them back, so this
 * class keeps no copy that could drift. Links go straight to navigation.
 */
#include "client/home-menu/panels/options/OptionsDisplay.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/toolkit/EnumTable.h"
#include "client/toolkit/Toolkit.h"

namespace vexa {
namespace {

// How one value looks on its row. The color defaults to green, so the tables spell out just the
// others.
struct ValueLook {
    std::string_view Name;
    GlobalColorIndex Color = GlobalColorIndex::Green;
};

constexpr ValueLook Off{"Off", GlobalColorIndex::Red};
// The tables hold no keys: an entry's position ties it to its enum value, so the order must follow
// the enum.
constexpr ValueLook Volumes[] = {Off, {"Soft"}, {"Medium"}, {"Loud"}};
constexpr ValueLook DragTypes[] = {{"Push", GlobalColorIndex::Blue1}, {"Pull", GlobalColorIndex::Purple}};
constexpr ValueLook OutcomePreviews[] = {{"On"}, Off};

// Works for any pairing of table and enum; the row's hint is left alone.
void ShowValue(const OptionRow& row, const auto& looks, auto value) {
    const ValueLook& look = EntryFor(looks, value, "value");
    row.ValueText.SetText(look.Name);
    row.ValueFace.SetColorIndex(look.Color);
}

} // namespace

OptionsDisplay::OptionsDisplay(Node& node, HomeMenuContext& menu)
    : Component(node), _menu(menu), _layout(BuildOptionsLayout(node, menu.Kit)) {
    DragPreferenceManager& aiming = menu.Kit.DragPreferenceManager;

    BindOption(_layout.UiVolume, [this] { IncrementSoundCategoryVolume(SoundCategory::Ui); });
    BindOption(_layout.GameVolume, [this] { IncrementSoundCategoryVolume(SoundCategory::Game); });
    BindOption(_layout.MusicVolume, [this] { IncrementSoundCategoryVolume(SoundCategory::Music); });
    // Captures the manager that the reference names, not the local name, so the handler stays
    // valid after the constructor returns.
    BindOption(_layout.DragType, [&aiming] { aiming.IncrementDragTypePreference(); });
    BindOption(_layout.OutcomePreview, [&aiming] { aiming.IncrementOutcomePreviewPreference(); });

    BindLink(_layout.Discord, LinkType::DorvoDiscord);
    BindLink(_layout.YouTube, LinkType::DorvoYouTube);
    BindLink(_layout.Twitter, LinkType::DorvoTwitter);
}

void OptionsDisplay::SetOptionInfo() const {
    _menu.Navigation.SetPanelButtonsProxy({});
    ShowValues();
}

void OptionsDisplay::BindOption(const OptionRow& row, std::function<void()> increment) {
    // The handler outlives this call, so it takes over the function.
    Listen(row.Button.Clicked, [this, increment = std::move(increment)] {
        increment();
        // Must follow the increment, or the row would show the old value.
        ShowValues();
        // Played last, when a changed volume is already in force.
        _menu.Kit.AudioPlayer.PlaySound(ClipType::Click);
    });
}

void OptionsDisplay::BindLink(ButtonBase& button, LinkType link) {
    Listen(button.Clicked, [this, link] { _menu.Navigation.OpenLink(link); });
}

void OptionsDisplay::IncrementSoundCategoryVolume(SoundCategory category) const {
    AudioAssets& audio = _menu.Kit.AudioAssets;
    // Reads the current level, steps it and writes it back to the same category.
    audio.SetAudioGroupVolume(category, AudioAssets::IncrementSoundVolume(audio.GetAudioGroupVolume(category)));
}

void OptionsDisplay::ShowValues() const {
    const AudioAssets& audio = _menu.Kit.AudioAssets;
    const DragPreferenceManager& aiming = _menu.Kit.DragPreferenceManager;

    ShowValue(_layout.UiVolume, Volumes, audio.GetAudioGroupVolume(SoundCategory::Ui));
    ShowValue(_layout.GameVolume, Volumes, audio.GetAudioGroupVolume(SoundCategory::Game));
    ShowValue(_layout.MusicVolume, Volumes, audio.GetAudioGroupVolume(SoundCategory::Music));
    ShowValue(_layout.DragType, DragTypes, aiming.DragTypePreference());
    // The one hint that depends on its value; the layout leaves it blank.
    _layout.DragType.Hint.SetText(aiming.DragTypePreference() == DragType::Push ? "Cards fly toward your finger"
                                                                                : "Aim back, like a slingshot");
    ShowValue(_layout.OutcomePreview, OutcomePreviews, aiming.OutcomePreviewPreference());
}

} // namespace vexa
