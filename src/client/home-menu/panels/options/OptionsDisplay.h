#pragma once

#include "client/home-menu/panels/options/OptionsLayout.h"

namespace vexa {

enum class LinkType;
enum class SoundCategory;
struct HomeMenuContext;

/// The volumes and the aiming preferences. A change takes effect, and is stored, at once.
class OptionsDisplay final : public Component {
public:
    OptionsDisplay(Node& node, HomeMenuContext& menu);

    void SetOptionInfo() const;

private:
    void BindOption(const OptionRow& row, std::function<void()> increment);
    void BindLink(ButtonBase& button, LinkType link);
    void IncrementSoundCategoryVolume(SoundCategory category) const;
    void ShowValues() const;

    HomeMenuContext& _menu;
    OptionsLayout _layout;
};

} // namespace vexa
