/*
 * Names the timeline event types from a table in the order of the enum's values.
 */
#include "simulation/TimelineEvent.h"

#include "shared/records/EnumName.h"

namespace vexa {

std::string ToString(TimelineEventType type) {
    static constexpr std::string_view Names[] = {"SpeedUp", "AllHeal", "ElixirUp_2x"};
    return EnumName(type, Names);
}

} // namespace vexa
