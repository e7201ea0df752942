#pragma once

namespace vexa {

/// Names the records that the backend keeps for each player.
enum class DataType {
    PassRoadInfo = 0,
    TrophyRoadInfo = 1,
    ProfilePicture = 2,
    StandardStore = 3,
    GiftMailBox = 5,
    MarbleStock = 6,
};

} // namespace vexa
