#include "platform/messaging/BlockedAddresses.h"
#include "platform/messaging/DatagramRates.h"
#include "platform/messaging/DatagramReader.h"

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

    /// Whether a datagram of `bytes` sent from `host` reaches the socket.
    bool Reaches(const char* host, size_t bytes = 1) {
        const int sender = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in near = Loopback(host, 0);
        sockaddr_in far = Loopback("127.0.0.9", _port);
        bind(sender, reinterpret_cast<sockaddr*>(&near), sizeof near);
        const std::string body(bytes, 'x');
        sendto(sender, body.data(), bytes, 0, reinterpret_cast<sockaddr*>(&far), sizeof far);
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

    int _socket = socket(AF_INET, SOCK_DGRAM, 0);
    uint16_t _port = 0;
    BlockedAddresses _blocked{_socket, Longest};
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
    EXPECT_TRUE(Reaches("127.0.0.1"));

    // The list is bounded: those past it are read, and left for the reader to ignore.
    EXPECT_TRUE(Reaches(("127.0.1." + std::to_string(BlockedAddresses::MaxBlocked + 1)).c_str()));
    EXPECT_TRUE(Reaches("127.0.0.2"));

    _blocked.Update(now + BlockedAddresses::BlockTime);
    EXPECT_TRUE(Reaches("127.0.1.1"));
}

TEST_F(BlockedAddressesTest, NeverLetThroughADatagramThatTheReaderCouldNotTakeFromAnyone) {
    EXPECT_TRUE(_blocked.IsScreening());
    const auto now = std::chrono::steady_clock::now();
    // Also while an address is blocked, and once it is let in again.
    for (const auto& at : {now - 1min, now, now + BlockedAddresses::BlockTime}) {
        if (at == now) _blocked.Block(Address("127.0.0.2"), now);
        _blocked.Update(at);
        const std::string when = std::to_string((at - now) / 1s);
        EXPECT_FALSE(Reaches("127.0.0.3", 0)) << when;
        EXPECT_TRUE(Reaches("127.0.0.3", 1)) << when;
        EXPECT_TRUE(Reaches("127.0.0.3", Longest)) << when;
        EXPECT_FALSE(Reaches("127.0.0.3", Longest + 1)) << when;
    }
}

/// The first datagram that ENet's own client sends, as it asks to connect.
std::vector<uint8_t> ClientsFirstDatagram() {
    const int server = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in own{.sin_family = AF_INET};
    inet_pton(AF_INET, "127.0.0.1", &own.sin_addr);
    socklen_t size = sizeof own;
    bind(server, reinterpret_cast<sockaddr*>(&own), size);
    getsockname(server, reinterpret_cast<sockaddr*>(&own), &size);

    enet_initialize();
    ENetHost* client = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress far{.port = ntohs(own.sin_port)};
    enet_address_set_host_ip(&far, "127.0.0.1");
    enet_host_connect(client, &far, 1, 0);
    enet_host_flush(client);

    std::vector<uint8_t> datagram(ENET_PROTOCOL_MAXIMUM_MTU);
    const ssize_t got = recv(server, datagram.data(), datagram.size(), 0);
    datagram.resize(static_cast<size_t>(std::max<ssize_t>(got, 0)));
    enet_host_destroy(client);
    enet_deinitialize();
    close(server);
    return datagram;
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
