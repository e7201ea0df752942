#pragma once

#include "shared/records/ProfilePictureId.h"

#include <string>
#include <string_view>

namespace vexa {

/// What a leaderboard row says about its player. The defaults stand for metadata that cannot be read.
struct StatMetadata {
    vexa::ProfilePictureId ProfilePictureId{};
    std::string Name = "player_error";
    int Level = 0;
    /// Only on the minutes board.
    int Trophies = 0;

    bool operator==(const StatMetadata&) const = default;
};

/// The text form of `StatMetadata`: its fields joined by `Space`.
namespace StatMetadataSerializer {

/// A name must not contain it.
inline constexpr char Space = '\\';

std::string SerializeTrophiesMetadata(ProfilePictureId picture, std::string_view name, int level);
std::string SerializeMinutesMetadata(ProfilePictureId picture, std::string_view name, int level, int trophies);

StatMetadata DeserializeTrophiesMetadata(std::string_view metadata);
StatMetadata DeserializeMinutesMetadata(std::string_view metadata);

} // namespace StatMetadataSerializer

} // namespace vexa
