/*
 * Counts refusals by kind under one lock and turns what has gathered into warning lines. `Count`
 * looks only at the kind it has just counted, while the two reports go over them all; each
 * collects its lines through `TakeDue` and logs them after the lock is released. A line clears
 * what was unsaid and puts off the kind's next one, but the running total stays.
 */
#include "core/RefusalTally.h"

#include <algorithm>

namespace vexa {
namespace {

/// However many addresses a crowd has, the line stays short.
constexpr size_t MaxAddressesCounted = 4096;

/// However many kinds a caller's words could make of its refusals, the log hears of only so many apart; the rest are
/// counted together.
constexpr size_t MaxKinds = 256;
constexpr std::string_view OtherKind = "Refused calls of other kinds";

} // namespace

void RefusalTally::Count(std::string_view kind, std::string_view address) {
    std::vector<std::string> lines;
    {
        const MutexLock lock(_mutex);
        auto entry = _kinds.find(kind);
        // `kind` changes along with the entry, because `TakeDue` below picks by that name. The
        // shared entry comes on top of the limit, so the map holds at most 257.
        if (entry == _kinds.end() && _kinds.size() >= MaxKinds) entry = _kinds.find(kind = OtherKind);
        if (entry == _kinds.end()) entry = _kinds.emplace(std::string(kind), Kind{}).first;
        Kind& counts = entry->second;
        ++counts.Total;
        ++counts.Unsaid;
        if (!address.empty()) {
            // Past the limit a new address is not listed, yet its refusal is already in `Unsaid`.
            if (const auto known = counts.UnsaidByAddress.find(std::string(address));
                known != counts.UnsaidByAddress.end())
                ++known->second;
            else if (counts.UnsaidByAddress.size() < MaxAddressesCounted)
                counts.UnsaidByAddress.emplace(address, 1);
        }
        lines = TakeDue(_clock.Now(), /*onlyKind=*/true, kind);
    }
    Say(lines);
}

void RefusalTally::Report() {
    std::vector<std::string> lines;
    {
        const MutexLock lock(_mutex);
        lines = TakeDue(_clock.Now(), /*onlyKind=*/false, {});
    }
    Say(lines);
}

void RefusalTally::ReportAll() {
    std::vector<std::string> lines;
    {
        const MutexLock lock(_mutex);
        // The value a new kind starts with, so that `TakeDue` holds none of them back.
        for (auto& [name, counts] : _kinds) counts.NextReport = {};
        lines = TakeDue(_clock.Now(), /*onlyKind=*/false, {});
    }
    Say(lines);
}

size_t RefusalTally::Total(std::string_view kind) const {
    const MutexLock lock(_mutex);
    const auto entry = _kinds.find(kind);
    return entry == _kinds.end() ? 0 : entry->second.Total;
}

std::vector<std::string> RefusalTally::TakeDue(Clock::TimePoint now, bool onlyKind, std::string_view kind) {
    std::vector<std::string> lines;
    for (auto& [name, counts] : _kinds) {
        if ((onlyKind && name != kind) || counts.Unsaid == 0 || now < counts.NextReport) continue;

        // The end if no refusal came with an address; among equals, the address that sorts first.
        const auto most =
            std::ranges::max_element(counts.UnsaidByAddress, {}, [](const auto& entry) { return entry.second; });
        const size_t addresses = counts.UnsaidByAddress.size();
        if (counts.Unsaid == 1) {
            lines.push_back(fmt::format("{}{}", name,
                                        most == counts.UnsaidByAddress.end() ? "" : fmt::format(" ({})", most->first)));
        } else if (most == counts.UnsaidByAddress.end()) {
            lines.push_back(fmt::format("{}: {} times since the last report", name, counts.Unsaid));
        } else {
            // Three refusals from A and one from B read as 4 times, from 2 addresses, the most (3)
            // from A.
            lines.push_back(fmt::format(
                "{}: {} times since the last report, from {}{} addresses, the most ({}) from {}", name, counts.Unsaid,
                addresses >= MaxAddressesCounted ? "at least " : "", addresses, most->second, most->first));
        }
        counts.Unsaid = 0;
        counts.UnsaidByAddress.clear();
        // Runs from this report, not from when it was due: with 5 s, one said at 12 s allows the
        // next at 17 s.
        counts.NextReport = now + _interval;
    }
    return lines;
}

void RefusalTally::Say(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) GameLog::Warning("{}", line);
}

} // namespace vexa
