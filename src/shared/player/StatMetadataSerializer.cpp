/*
 * Packs what a leaderboard row shows about its player into one text and reads it back. Both forms
 * start with the same three fields, and the minutes form adds the trophies as a fourth. The two
 * readers share one `Deserialize`, which is told the last field to expect and answers unreadable
 * text with the default `StatMetadata`.
 */
#include "shared/player/StatMetadataSerializer.h"

#include "shared/ParseInteger.h"

#include <vector>

namespace vexa::StatMetadataSerializer {
namespace {

// Positions in the text, which must match the order in which the serializers write.
enum Field { PictureField, NameField, LevelField, TrophiesField };

// The pieces are views into `text` and must not outlive it. Empty fields are kept.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> fields;
    for (size_t end = text.find(Space); end != text.npos; end = text.find(Space)) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.push_back(text);
    return fields;
}

StatMetadata Deserialize(std::string_view metadata, Field lastField) {
    const auto fields = Split(metadata);
    // The count must match exactly: `TrophiesField` is 3, so four fields are expected. A separator
    // inside the name would add a fifth and make the row unreadable.
    if (std::ssize(fields) != lastField + 1) {
        return {};
    }

    const auto picture = ParseInteger(fields[PictureField]);
    const auto level = ParseInteger(fields[LevelField]);
    // The 0 becomes a filled optional, so the check below lets a row without trophies through.
    const auto trophies = lastField == TrophiesField ? ParseInteger(fields[TrophiesField]) : 0;
    if (!picture || !level || !trophies) {
        return {};
    }

    // Checked before the cast; an unknown picture costs the row its picture but not its other
    // fields.
    const bool isKnownPicture = *picture >= 0 && *picture <= ProfilePictureIdMax;
    return {isKnownPicture ? static_cast<ProfilePictureId>(*picture) : ProfilePictureId::Diamond_Default,
            std::string(fields[NameField]), *level, *trophies};
}

} // namespace

std::string SerializeTrophiesMetadata(ProfilePictureId picture, std::string_view name, int level) {
    return std::to_string(static_cast<int>(picture)) + Space + std::string(name) + Space + std::to_string(level);
}

std::string SerializeMinutesMetadata(ProfilePictureId picture, std::string_view name, int level, int trophies) {
    return SerializeTrophiesMetadata(picture, name, level) + Space + std::to_string(trophies);
}

StatMetadata DeserializeTrophiesMetadata(std::string_view metadata) {
    return Deserialize(metadata, LevelField);
}

StatMetadata DeserializeMinutesMetadata(std::string_view metadata) {
    return Deserialize(metadata, TrophiesField);
}

} // namespace vexa::StatMetadataSerializer
