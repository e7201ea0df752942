#include "platform/messaging/BlockedAddresses.h"
#include "platform/messaging/DatagramRates.h"
#include "platform/messaging/DatagramReader.h"
#include "tests/platform/messaging/ForgedConnects.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr uint32_t Flooder = 0x0200'007F;

/// Datagrams that `address` gets through, one a microsecond from `start` on, before it is first refused.
int AdmittedInARow(DatagramRates& rates, uint32_t address, uint32_t start, size_t links, int& linkCounts) {
    const auto countLinks = [&](uint32_t) {
        ++linkCounts;
        return links;
    };
    int admitted = 0;
    while (admitted < 100'000 && rates.Admit(address, start + static_cast<uint32_t>(admitted / 1'000), countLinks))
        ++admitted;
    return admitted;
}

TEST(DatagramRates, RefuseAnAddressPastItsLinksSharesUntilItsNextSecond) {
    constexpr uint32_t Share = DatagramRates::PerLinkPerSecond;
    for (const size_t links : {0U, 1U, 3U}) {
        DatagramRates rates(7);
        int linkCounts = 0;
        EXPECT_EQ(AdmittedInARow(rates, Flooder, 0, links, linkCounts), Share * (1 + links)) << links;
        EXPECT_FALSE(rates.Admit(Flooder, 999, [&](uint32_t) { return ++linkCounts, links; })) << links;

        // Its links are counted once in its second, and others are not held up by it.
        EXPECT_EQ(linkCounts, 1) << links;
        EXPECT_TRUE(rates.Admit(Flooder + 1, 999, [](uint32_t) { return 0U; })) << links;
        EXPECT_EQ(AdmittedInARow(rates, Flooder, 1'000, links, linkCounts), Share * (1 + links)) << links;
    }
}

TEST(DatagramRates, KeepCountOfAFlooderAmongAMillionAddressesThatSendOneEach) {
    DatagramRates rates(7);
    const auto noLinks = [](uint32_t) { return 0U; };
    int flooderAdmitted = 0;
    int othersRefused = 0;
    constexpr uint32_t Others = 1'000'000;
    for (uint32_t other = 0; other < Others; ++other) {
        const uint32_t now = other / (Others / 1'000);
        othersRefused += !rates.Admit(0x0100'000A + other, now, noLinks);
        if (other % 200 == 0) flooderAdmitted += rates.Admit(Flooder, now, noLinks);
    }
    EXPECT_EQ(othersRefused, 0);
    EXPECT_EQ(flooderAdmitted, static_cast<int>(DatagramRates::PerLinkPerSecond));
}

/// What a client sends the peer numbered `peer` when it has nothing else to say: two bytes that name the peer, then a
/// ping's command header.
std::vector<uint8_t> APing(uint8_t peer = 0) {
    return {0, peer, ENET_PROTOCOL_COMMAND_PING | uint8_t{ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE}, 0xFF, 0, 1};
}

/// A socket on 127.0.0.9 and the senders that may reach it.
class BlockedAddressesTest : public testing::Test {
protected:
    BlockedAddressesTest() {
        sockaddr_in own = Loopback("127.0.0.9", 0);
        socklen_t size = sizeof own;
        bind(_socket, reinterpret_cast<sockaddr*>(&own), size);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&own), &size);
        _port = own.sin_port;
    }
    ~BlockedAddressesTest() override { close(_socket); }

    static sockaddr_in Loopback(const char* host, uint16_t port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = port};
        inet_pton(AF_INET, host, &address.sin_addr);
        return address;
    }

    static uint32_t Address(const char* host) { return Loopback(host, 0).sin_addr.s_addr; }

    /// Whether `datagram` sent from `host` reaches the socket.
    bool Reaches(const char* host, const std::vector<uint8_t>& datagram = APing()) {
        const int sender = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in near = Loopback(host, 0);
        sockaddr_in far = Loopback("127.0.0.9", _port);
        bind(sender, reinterpret_cast<sockaddr*>(&near), sizeof near);
        sendto(sender, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&far), sizeof far);
        close(sender);

        char byte = 0;
        sockaddr_in from{};
        socklen_t size = sizeof from;
        while (recvfrom(_socket, &byte, 1, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &size) >= 0) {
            if (from.sin_addr.s_addr == near.sin_addr.s_addr) return true;
        }
        return false;
    }

    static constexpr size_t Longest = 100;
    static constexpr size_t Peers = 20;

    int _socket = socket(AF_INET, SOCK_DGRAM, 0);
    uint16_t _port = 0;
    BlockedAddresses _blocked{_socket, Longest, Peers};
};

TEST_F(BlockedAddressesTest, NeverReachTheSocketUntilTheirTimeIsUp) {
    const auto now = std::chrono::steady_clock::now();
    for (int last = 1; last <= static_cast<int>(BlockedAddresses::MaxBlocked) + 1; ++last) {
        _blocked.Block(Address(("127.0.1." + std::to_string(last)).c_str()), now);
    }
    _blocked.Block(Address("127.0.0.2"), now + 1s);
    _blocked.Update(now);

    EXPECT_FALSE(Reaches("127.0.1.1"));
    EXPECT_FALSE(Reaches(("127.0.1." + std::to_string(BlockedAddresses::MaxBlocked)).c_str()));
    EXPECT_FALSE(Reaches("127.0.1.1", ClientsFirstDatagram()));
    EXPECT_TRUE(Reaches("127.0.0.1"));

    // The list is bounded: those past it are read, and left for the reader to ignore.
    EXPECT_TRUE(Reaches(("127.0.1." + std::to_string(BlockedAddresses::MaxBlocked + 1)).c_str()));
    EXPECT_TRUE(Reaches("127.0.0.2"));

    _blocked.Update(now + BlockedAddresses::BlockTime);
    EXPECT_TRUE(Reaches("127.0.1.1"));
}

TEST_F(BlockedAddressesTest, LetThroughOnlyWhatHasTheShapeOfAClientsDatagram) {
    EXPECT_TRUE(_blocked.IsScreening());
    const std::vector<uint8_t> connect = ClientsFirstDatagram();
    ASSERT_FALSE(connect.empty());

    using Change = std::function<void(std::vector<uint8_t>&)>;
    const auto withTime = [](std::vector<uint8_t>& bytes) {
        bytes[0] |= 0x80;
        bytes.insert(bytes.begin() + 2, {0x12, 0x34});
    };
    const struct {
        const char* what;
        std::vector<uint8_t> datagram;
        Change change;
        bool reaches;
    } cases[] = {
        {"a ping", APing(), [](auto&) {}, true},
        {"a ping that says when it was sent", APing(), withTime, true},
        {"for the last peer", APing(Peers - 1), [](auto&) {}, true},
        {"for a peer past the last", APing(Peers), [](auto&) {}, false},
        {"for a peer past the last, with its time", APing(Peers), withTime, false},
        {"in a session of its own", APing(3), [](auto& bytes) { bytes[0] |= 0x30; }, true},
        {"compressed", APing(), [](auto& bytes) { bytes[0] |= 0x40; }, false},
        {"with no command", APing(), [](auto& bytes) { bytes[2] = 0x80; }, false},
        {"with a command past the last", APing(), [](auto& bytes) { bytes[2] = 0x8D; }, false},
        {"with a command on channel 0", APing(), [](auto& bytes) { bytes[3] = 0; }, true},
        {"with a command on channel 1", APing(), [](auto& bytes) { bytes[3] = 1; }, false},
        {"the longest", APing(), [](auto& bytes) { bytes.resize(Longest); }, true},
        {"longer than the longest", APing(), [](auto& bytes) { bytes.resize(Longest + 1); }, false},
        {"shorter than a command", APing(), [](auto& bytes) { bytes.pop_back(); }, false},
        {"empty", {}, [](auto&) {}, false},
        {"junk", {'x', 'y', 'z', 'z', 'y', 'x', 'x'}, [](auto&) {}, false},
        {"a connect", connect, [](auto&) {}, true},
        {"a connect that says nothing of its time", connect,
         [](auto& bytes) {
             bytes.erase(bytes.begin() + 2, bytes.begin() + 4);
             bytes[0] &= 0x7F;
         },
         true},
        {"a connect cut short", connect, [](auto& bytes) { bytes.resize(4 + 47); }, false},
        {"a connect with another command first", connect, [](auto& bytes) { bytes[4] = (bytes[4] & 0xF0) | 0xD; },
         false},
    };
    for (const auto& [what, datagram, change, reaches] : cases) {
        std::vector<uint8_t> bytes = datagram;
        change(bytes);
        EXPECT_EQ(Reaches("127.0.0.3", bytes), reaches) << what;
    }
}

TEST(DatagramReader, TakesForAConnectOnlyWhatHasTheShapeOfOne) {
    const std::vector<uint8_t> sent = ClientsFirstDatagram();
    ASSERT_FALSE(sent.empty());
    ASSERT_NE(sent[0] & 0x80, 0) << "A client says when it sent its connect";

    using Change = std::function<void(std::vector<uint8_t>&)>;
    const struct {
        const char* what;
        Change change;
        bool isConnect;
    } cases[] = {
        {"as the client sent it", [](auto&) {}, true},
        {"without the time it was sent",
         [](auto& bytes) {
             bytes.erase(bytes.begin() + 2, bytes.begin() + 4);
             bytes[0] &= 0x7F;
         },
         true},
        {"compressed", [](auto& bytes) { bytes[0] |= 0x40; }, false},
        {"for a peer", [](auto& bytes) { bytes[0] &= 0xF0, bytes[1] = 7; }, false},
        {"with another command first", [](auto& bytes) { bytes[4] = (bytes[4] & 0xF0) | 5; }, false},
        {"cut short", [](auto& bytes) { bytes.resize(4 + 47); }, false},
        {"empty", [](auto& bytes) { bytes.clear(); }, false},
    };
    for (const auto& [what, change, isConnect] : cases) {
        std::vector<uint8_t> bytes = sent;
        change(bytes);
        EXPECT_EQ(DatagramReader::IsConnect(bytes), isConnect) << what;
    }
}

} // namespace
} // namespace vexa
