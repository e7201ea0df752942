#include "platform/messaging/BlockedAddresses.h"

#include <arpa/inet.h>
#include <linux/filter.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

namespace vexa {

void BlockedAddresses::Block(uint32_t address, TimePoint now) {
    if (_blocked.size() >= MaxBlocked || IsBlocked(address)) return;
    _blocked.push_back({address, now + BlockTime});
    _isChanged = true;
}

void BlockedAddresses::Update(TimePoint now) {
    _isChanged |= std::erase_if(_blocked, [now](const Entry& entry) { return entry.Until <= now; }) != 0;
    if (std::exchange(_isChanged, false)) Install();
}

bool BlockedAddresses::IsBlocked(uint32_t address) const {
    return std::ranges::any_of(_blocked, [address](const Entry& entry) { return entry.Address == address; });
}

/// A filter that reads the sender's address from the IP header, compares it with each blocked one and keeps the
/// datagram only if none matches.
void BlockedAddresses::Install() const {
    if (_blocked.empty()) {
        // The system takes no option shorter than an int, though this one reads nothing.
        const int unused = 0;
        setsockopt(_socket, SOL_SOCKET, SO_DETACH_FILTER, &unused, sizeof unused);
        return;
    }
    constexpr uint32_t SourceAddressOffset = 12;
    const auto count = static_cast<uint8_t>(_blocked.size());

    std::vector<sock_filter> program;
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<uint32_t>(SKF_NET_OFF) + SourceAddressOffset));
    for (uint8_t index = 0; index < count; ++index) {
        // On a match, jump past the remaining comparisons and the keeping return, to the dropping one.
        const auto toDrop = static_cast<uint8_t>(count - index);
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ntohl(_blocked[index].Address), toDrop, 0));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, UINT32_MAX));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, 0));

    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    setsockopt(_socket, SOL_SOCKET, SO_ATTACH_FILTER, &filter, sizeof filter);
}

} // namespace vexa
