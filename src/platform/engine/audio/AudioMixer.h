#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

/// A level that many voices share.
struct AudioGroup {
    std::string Name;
    std::string Parameter;
    float Decibels = 0;
};

/// Groups of voices, each with a named parameter that sets its level.
class AudioMixer {
public:
    /// Reads `{"<group>": "<parameter>", …}`; anything else throws an `AssetError`.
    explicit AudioMixer(std::string_view json);

    /// Throws an `AssetError` if there is none of that name.
    const AudioGroup& GroupNamed(std::string_view name) const;

    /// In decibels. A parameter that no group has reads as nothing and ignores what is set.
    std::optional<float> Level(std::string_view parameter) const;
    void SetLevel(std::string_view parameter, float decibels);

private:
    std::vector<AudioGroup> _groups;
};

} // namespace vexa
