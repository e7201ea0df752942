#include "platform/messaging/BlockedAddresses.h"

#include <arpa/inet.h>
#include <linux/filter.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

namespace vexa {

BlockedAddresses::BlockedAddresses(int socket, size_t longestDatagram)
    : _socket(socket), _longestDatagram(longestDatagram), _isScreening(Install()) {}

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

/// A filter that drops a datagram the reader could not take, then reads the sender's address from the IP header,
/// compares it with each blocked one and keeps the datagram only if none matches.
bool BlockedAddresses::Install() const {
    // The length that the filter sees counts the UDP header too.
    constexpr uint32_t UdpHeaderBytes = 8;
    constexpr uint32_t SourceAddressOffset = 12;
    const auto count = static_cast<uint8_t>(_blocked.size());

    // Each jump goes past the instructions that follow it, to the dropping return at the end.
    std::vector<sock_filter> program;
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_LEN, 0));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, UdpHeaderBytes + static_cast<uint32_t>(_longestDatagram),
                               static_cast<uint8_t>(count + 3), 0));
    program.push_back(BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, UdpHeaderBytes, 0, static_cast<uint8_t>(count + 2)));
    program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<uint32_t>(SKF_NET_OFF) + SourceAddressOffset));
    for (uint8_t index = 0; index < count; ++index) {
        const auto toDrop = static_cast<uint8_t>(count - index);
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ntohl(_blocked[index].Address), toDrop, 0));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, UINT32_MAX));
    program.push_back(BPF_STMT(BPF_RET | BPF_K, 0));

    // A new filter takes the old one's place at once, so no datagram slips through between them.
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    return setsockopt(_socket, SOL_SOCKET, SO_ATTACH_FILTER, &filter, sizeof filter) == 0;
}

} // namespace vexa
