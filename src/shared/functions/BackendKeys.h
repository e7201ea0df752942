#pragma once

/// The backend's statistics and leaderboards.
namespace vexa::PfStatisticKeys {

inline constexpr const char* CurrentTrophiesStat = "trophies";
inline constexpr const char* HighestTrophiesStat = "trophies_highest";
inline constexpr const char* MinutesPassedStat = "minutes_since_year_start";
inline constexpr const char* ExperiencePointsStat = "experience_points";
inline constexpr const char* VexaPassPointsStat = "vexa_pass_points";
inline constexpr const char* TotalWinsStat = "total_wins";
inline constexpr const char* CurrentTrophiesBoard = "trophies_board";
inline constexpr const char* MinutesPassedBoard = "minutes_since_year_start_board";

} // namespace vexa::PfStatisticKeys

/// Where the backend keeps `PlayerObject0` to `PlayerObject2`.
namespace vexa::PfObjectKeys {

inline constexpr const char* Object0 = "object_0";
inline constexpr const char* Object1 = "object_1";
inline constexpr const char* Object2 = "object_2";

} // namespace vexa::PfObjectKeys

/// The backend's kinds of entity.
namespace vexa::BuiltInPfTypes {

inline constexpr const char* Title = "title";
inline constexpr const char* TitlePlayer = "title_player_account";
inline constexpr const char* MasterPlayer = "master_player_account";

} // namespace vexa::BuiltInPfTypes
