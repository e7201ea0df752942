/*
 * Sets the due timers apart before the mail runs, so waits it starts last until a later frame.
 */
#include "core/Scheduler.h"

namespace vexa {

void Scheduler::RunFrame() {
    WaitList due;
    _timers.MoveTo(due,
                   [now = _clock.Now()](const Waiter& timer) { return static_cast<const Timer&>(timer).Due <= now; });

    _mailbox.Deliver();
    due.ResumeAll();
}

} // namespace vexa
