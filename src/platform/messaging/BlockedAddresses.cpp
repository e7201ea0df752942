#include "platform/messaging/BlockedAddresses.h"

#include <arpa/inet.h>
#include <enet/protocol.h>
#include <linux/filter.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

namespace vexa {
namespace {

/// A filter program whose jumps name the places they go to, which are worked out once it is whole.
class FilterProgram {
public:
    enum class Label { Drop, Keep, Connect, SentTime, PeerId, Sender, Count };

    /// `Count` stands for the next instruction.
    void Add(sock_filter instruction) { _instructions.push_back({instruction, Label::Count, Label::Count}); }

    /// A jump on `test` against `value`.
    void Jump(uint16_t test, uint32_t value, Label then, Label otherwise = Label::Count) {
        _instructions.push_back({BPF_JUMP(BPF_JMP | test | BPF_K, value, 0, 0), then, otherwise});
    }

    void Always(Label to) { _instructions.push_back({BPF_STMT(BPF_JMP | BPF_JA, 0), to, Label::Count}); }

    void Place(Label label) { _places[static_cast<size_t>(label)] = _instructions.size(); }

    std::vector<sock_filter> Build() const {
        std::vector<sock_filter> program;
        for (size_t index = 0; index < _instructions.size(); ++index) {
            auto [instruction, then, otherwise] = _instructions[index];
            const auto offset = [&](Label label) { return _places[static_cast<size_t>(label)] - index - 1; };
            if (instruction.code == (BPF_JMP | BPF_JA)) {
                instruction.k = static_cast<uint32_t>(offset(then));
            } else if (BPF_CLASS(instruction.code) == BPF_JMP) {
                instruction.jt = then == Label::Count ? 0 : static_cast<uint8_t>(offset(then));
                instruction.jf = otherwise == Label::Count ? 0 : static_cast<uint8_t>(offset(otherwise));
            }
            program.push_back(instruction);
        }
        return program;
    }

private:
    struct Instruction {
        sock_filter Code;
        Label Then;
        Label Otherwise;
    };

    std::vector<Instruction> _instructions;
    std::array<size_t, static_cast<size_t>(Label::Count)> _places{};
};

} // namespace

BlockedAddresses::BlockedAddresses(int socket, size_t longestDatagram, size_t peerCount)
    : _socket(socket), _longestDatagram(longestDatagram), _peerCount(peerCount), _isScreening(Install()) {}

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

/// The filter reads ENet's header as ENet does: two bytes that name the peer, with the flags that say whether the time
/// it was sent follows; then the first command's number and channel. A connect names no peer, and is whole. Then it
/// reads the sender's address from the IP header and drops the datagram if that is blocked.
bool BlockedAddresses::Install() const {
    using Label = FilterProgram::Label;
    // The filter sees the datagram from its UDP header on, and its length counts that header too.
    constexpr uint32_t Payload = 8;
    constexpr uint32_t SourceAddressOffset = 12;
    constexpr uint32_t CommandHeaderBytes = sizeof(ENetProtocolCommandHeader);
    constexpr uint32_t ShortestHeader = sizeof(ENetProtocolHeader::peerID);
    // The commands that a client sends on its one channel, or on none.
    constexpr uint32_t OnNoChannel = 0xFF;
    constexpr uint32_t LastCommand = ENET_PROTOCOL_COMMAND_COUNT - 1;
    constexpr uint32_t PeerIdMask = ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK) & 0xFFFF;

    FilterProgram program;
    program.Add(BPF_STMT(BPF_LD | BPF_W | BPF_LEN, 0));
    program.Jump(BPF_JGT, Payload + static_cast<uint32_t>(_longestDatagram), Label::Drop);
    program.Jump(BPF_JGE, Payload + ShortestHeader + CommandHeaderBytes, Label::Count, Label::Drop);
    // Nothing of ours compresses, so a datagram that says it is compressed is no client's.
    program.Add(BPF_STMT(BPF_LD | BPF_H | BPF_ABS, Payload));
    program.Jump(BPF_JSET, ENET_PROTOCOL_HEADER_FLAG_COMPRESSED, Label::Drop);
    program.Jump(BPF_JSET, ENET_PROTOCOL_HEADER_FLAG_SENT_TIME, Label::SentTime);
    program.Add(BPF_STMT(BPF_LDX | BPF_W | BPF_IMM, Payload + ShortestHeader));
    program.Always(Label::PeerId);
    program.Place(Label::SentTime);
    program.Add(BPF_STMT(BPF_LDX | BPF_W | BPF_IMM, Payload + static_cast<uint32_t>(sizeof(ENetProtocolHeader))));

    // X is now where the first command starts.
    program.Place(Label::PeerId);
    program.Add(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, PeerIdMask));
    program.Jump(BPF_JEQ, ENET_PROTOCOL_MAXIMUM_PEER_ID, Label::Connect);
    program.Jump(BPF_JGE, static_cast<uint32_t>(_peerCount), Label::Drop);
    program.Add(BPF_STMT(BPF_LD | BPF_B | BPF_IND, 0));
    program.Add(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, ENET_PROTOCOL_COMMAND_MASK));
    program.Jump(BPF_JEQ, ENET_PROTOCOL_COMMAND_NONE, Label::Drop);
    program.Jump(BPF_JGT, LastCommand, Label::Drop);
    program.Add(BPF_STMT(BPF_LD | BPF_B | BPF_IND, offsetof(ENetProtocolCommandHeader, channelID)));
    program.Jump(BPF_JEQ, 0, Label::Sender);
    program.Jump(BPF_JEQ, OnNoChannel, Label::Sender, Label::Drop);

    program.Place(Label::Connect);
    program.Add(BPF_STMT(BPF_LD | BPF_B | BPF_IND, 0));
    program.Add(BPF_STMT(BPF_ALU | BPF_AND | BPF_K, ENET_PROTOCOL_COMMAND_MASK));
    program.Jump(BPF_JEQ, ENET_PROTOCOL_COMMAND_CONNECT, Label::Count, Label::Drop);
    program.Add(BPF_STMT(BPF_LD | BPF_W | BPF_LEN, 0));
    program.Add(BPF_STMT(BPF_ALU | BPF_SUB | BPF_X, 0));
    program.Jump(BPF_JGE, sizeof(ENetProtocolConnect), Label::Sender, Label::Drop);

    program.Place(Label::Sender);
    program.Add(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<uint32_t>(SKF_NET_OFF) + SourceAddressOffset));
    for (const Entry& entry : _blocked) program.Jump(BPF_JEQ, ntohl(entry.Address), Label::Drop);
    program.Place(Label::Keep);
    program.Add(BPF_STMT(BPF_RET | BPF_K, UINT32_MAX));
    program.Place(Label::Drop);
    program.Add(BPF_STMT(BPF_RET | BPF_K, 0));

    // A new filter takes the old one's place at once, so no datagram slips through between them.
    std::vector<sock_filter> instructions = program.Build();
    const sock_fprog filter{static_cast<unsigned short>(instructions.size()), instructions.data()};
    return setsockopt(_socket, SOL_SOCKET, SO_ATTACH_FILTER, &filter, sizeof filter) == 0;
}

} // namespace vexa
