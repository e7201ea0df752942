#include "tests/local-services/support/WatchedMatch.h"

#include "platform/messaging/UdpNetwork.h"
#include "tests/local-services/support/MatchGuest.h"

#include <algorithm>
#include <thread>

namespace vexa {

using namespace std::chrono_literals;

WatchedMatch::WatchedMatch(std::string address, std::string ticketId, std::vector<EntityItemInstance> cards,
                           std::chrono::seconds timeLimit)
    : _threads(timeLimit) {
    _threads.Start(&WatchedMatch::Play, this, std::move(address), std::move(ticketId), std::move(cards));
}

int WatchedMatch::ArraysSince(TimePoint since) const {
    const MutexLock lock(_arrivalsMutex);
    return static_cast<int>(_arrivals.end() - std::ranges::upper_bound(_arrivals, since));
}

double WatchedMatch::LongestGapSince(TimePoint since) const {
    const MutexLock lock(_arrivalsMutex);
    TimePoint last = since;
    std::chrono::steady_clock::duration longest{};
    for (auto arrival = std::ranges::upper_bound(_arrivals, since); arrival != _arrivals.end(); ++arrival) {
        longest = std::max(longest, *arrival - last);
        last = *arrival;
    }
    longest = std::max(longest, std::chrono::steady_clock::now() - last);
    return std::chrono::duration<double, std::milli>(longest).count();
}

void WatchedMatch::Play(const std::string& address, const std::string& ticketId,
                        std::vector<EntityItemInstance> cards) {
    const SystemClock clock;
    UdpNetwork network;
    MatchGuest guest(network, clock, std::move(cards));
    const auto noted = guest.Client.MessageReceived.Subscribe([this](const Message& message) {
        if (static_cast<ServerToClientId>(message.Id()) != ServerToClientId::GameTickArray) return;
        const MutexLock lock(_arrivalsMutex);
        _arrivals.push_back(std::chrono::steady_clock::now());
    });
    guest.Connect(address, ticketId);
    while (!_threads.IsDone()) {
        guest.Update();
        IsPlaying = guest.IsPlaying();
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace vexa
