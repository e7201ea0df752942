/*
 * Keeps the two login dates of a player and measures the gap between them.
 */
#include "shared/player/PlayerObjects.h"

#include "shared/DateTimeExtensions.h"

namespace vexa {

using namespace std::chrono;

int PlayerObject0::DaysBetweenLogins(system_clock::time_point now) {
    LoginPrevious = LoginPrevious.value_or(FlatDate::From(now));
    LoginRecent = LoginRecent.value_or(FlatDate::From(now));
    // The cast drops a part day, so 47 hours count as 1.
    return static_cast<int>(duration_cast<days>(LoginRecent->DateTime() - LoginPrevious->DateTime()).count());
}

void PlayerObject0::UpdateLoginInfo(system_clock::time_point now) {
    // A repeated login on the same day leaves `LoginPrevious` alone.
    if (LoginRecent && floor<days>(LoginRecent->DateTime()) != StartOfDay(now)) {
        LoginPrevious = LoginRecent;
    }
    LoginRecent = FlatDate::From(now);
}

} // namespace vexa
