#include "core/GameLog.h"
#include "platform/messaging/MessageReader.h"
#include "platform/messaging/MessagingClient.h"
#include "platform/messaging/MessagingServer.h"
#include "platform/messaging/UdpNetwork.h"
#include "tests/platform/messaging/ForgedConnects.h"
#include "tests/platform/messaging/InMemoryNetwork.h"
#include "tests/platform/messaging/UdpRelay.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <numeric>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;

TEST(Message, PacksFieldsWithoutGapsAndRefusesToReadPastThem) {
    Message message;
    message.AddBool(true).AddBits(0xF5, 3).AddUShort(0xABCD).AddInt(-2).AddLong(INT64_MIN + 1).AddString("Zoë");
    EXPECT_EQ(message.BitCount(), 1u + 3 + 16 + 32 + 64 + 16 + 32);
    EXPECT_EQ(message.Bytes()[0], 0xDB);

    MessageReader reader(message);
    EXPECT_TRUE(reader.GetBool());
    EXPECT_EQ(reader.GetBits(3), 5u);
    EXPECT_EQ(reader.GetUShort(), 0xABCD);
    EXPECT_EQ(reader.GetInt(), -2);
    EXPECT_EQ(reader.GetLong(), INT64_MIN + 1);
    EXPECT_EQ(reader.Checked(reader.GetString()), "Zoë");
    EXPECT_EQ(reader.Checked(reader.GetBool()), std::nullopt);
}

/// A client that notes why its connection failed or ended, with the byte that came with the news.
struct Visitor {
    Visitor(INetwork& network, const Clock& clock) : Client(network, clock) {
        Client.ConnectionFailed.Subscribe([this](auto reason, const Message& data) { Note(Failure, reason, data); })
            .Detach();
        Client.Disconnected.Subscribe([this](auto reason, const Message& data) { Note(Ending, reason, data); })
            .Detach();
    }

    void Note(auto& slot, auto reason, const Message& data) {
        slot = reason;
        Byte = MessageReader(data).GetByte();
    }

    MessagingClient Client;
    std::optional<RejectReason> Failure;
    std::optional<DisconnectReason> Ending;
    int Byte = 0;
};

/// A server for one client that lets in whoever says "friend", over the given kind of network.
template <class Network>
class Messaging : public testing::Test {
protected:
    Messaging() {
        _subscriptions += _server->ClientDisconnected.Subscribe([this] { ++_departures; });
        _subscriptions += _server->ConnectionRequested.Subscribe([this](ConnectionId id, const Message& data) {
            const auto word = MessageReader(data).GetString();
            if (word == "friend") return _server->Accept(_guest = id);
            word == "foe" ? _server->Reject(id, Message().AddByte(7)) : _server->Reject(id);
        });
    }

    void Connect(Visitor& visitor, std::string_view word) {
        visitor.Failure.reset();
        visitor.Client.Connect(_address, 3, Message().AddString(word));
        RunUntil(visitor, [&] { return visitor.Client.IsConnected() || visitor.Failure; });
    }

    /// The clock stands still meanwhile, so a slow machine cannot time anything out.
    void RunUntil(Visitor& visitor, const std::function<bool()>& isDone) {
        for (int round = 0; round < 20'000 && !isDone(); ++round) {
            Step(visitor);
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(isDone());
    }

    void Pass(std::chrono::milliseconds time, Visitor& visitor) {
        for (; time > 0ms; time -= 100ms) {
            _clock.Advance(100ms);
            Step(visitor);
        }
    }

    /// A visitor asks to come in, and is let in within 3 s; `meanwhile` is done between the steps.
    bool AVisitorGetsIn(const std::function<void()>& meanwhile = [] {}) {
        Visitor visitor(_network, _clock);
        visitor.Client.Connect(_address, 3, Message().AddString("friend"));
        const auto giveUpAt = std::chrono::steady_clock::now() + 3s;
        while (!visitor.Client.IsConnected() && std::chrono::steady_clock::now() < giveUpAt) {
            Step(visitor);
            meanwhile();
            std::this_thread::sleep_for(1ms);
        }
        return visitor.Client.IsConnected();
    }

    void Step(Visitor& visitor) {
        if (_server) _server->Update();
        if (_relay) _relay->Update();
        visitor.Client.Update();
    }

    ManualClock _clock;
    Network _network;
    std::optional<MessagingServer> _server{std::in_place, _network, _clock, "127.0.0.1", 0, 1};
    std::string _address = "127.0.0.1:" + std::to_string(_server->Port());
    std::optional<UdpRelay> _relay;
    ConnectionId _guest = 0;
    int _departures = 0;
    Subscriptions _subscriptions;
};

/// The real network, where the match server finds that it cannot take over ENet's reading, and leaves it to ENet.
class ReadByENet final : public INetwork {
public:
    std::unique_ptr<ITransport> CreateClient() override { return _network.CreateClient(); }
    std::unique_ptr<ITransport> Listen(const std::string& host, uint16_t port, size_t maxLinks) override {
        return _network.Listen(host, port, maxLinks);
    }

private:
    UdpNetwork _network{{.TakesOverReading = false}};
};

using Networks = testing::Types<UdpNetwork, ReadByENet, InMemoryNetwork>;
TYPED_TEST_SUITE(Messaging, Networks, );

TYPED_TEST(Messaging, TellsEachClientWhyItCannotComeIn) {
    Visitor first(this->_network, this->_clock);
    Visitor second(this->_network, this->_clock);

    this->Connect(first, "foe");
    EXPECT_EQ(first.Failure, RejectReason::Custom);
    EXPECT_EQ(first.Byte, 7);
    this->Connect(first, "stranger");
    EXPECT_EQ(first.Failure, RejectReason::Rejected);

    this->Connect(first, "friend");
    this->Connect(first, "friend");
    EXPECT_EQ(first.Failure, RejectReason::AlreadyConnected);
    EXPECT_TRUE(first.Client.IsConnected());
    this->Connect(second, "friend");
    EXPECT_EQ(second.Failure, RejectReason::ServerFull);
}

TYPED_TEST(Messaging, GivesUpOnceItsAttemptsAreSpent) {
    this->_server.reset();
    for (const auto& address : {this->_address, std::string("no port")}) {
        Visitor visitor(this->_network, this->_clock);
        visitor.Client.Connect(address, 3, {});
        this->Pass(2900ms, visitor);
        EXPECT_EQ(visitor.Failure, std::nullopt);
        this->Pass(100ms, visitor);
        EXPECT_EQ(visitor.Failure, RejectReason::NoConnection);
    }
}

TYPED_TEST(Messaging, TellsBothEndsWhyAConnectionEnded) {
    Visitor visitor(this->_network, this->_clock);
    const struct {
        std::function<void()> cause;
        DisconnectReason reason;
        int byte, departures;
    } cases[] = {
        {[&] { this->_server->Kick(this->_guest, Message().AddByte(2)); }, DisconnectReason::Kicked, 2, 0},
        {[&] { this->_server->Reject(this->_guest); }, DisconnectReason::ConnectionRejected, 0, 0},
        {[&] { visitor.Client.Disconnect(); }, DisconnectReason::Disconnected, 0, 1},
        {[&] { this->_server.reset(); }, DisconnectReason::ServerStopped, 0, 1},
    };
    for (const auto& [cause, reason, byte, departures] : cases) {
        this->Connect(visitor, "friend");
        cause();
        this->RunUntil(visitor, [&] { return !visitor.Client.IsConnected() && this->_departures == departures; });
        EXPECT_EQ(visitor.Ending, reason);
        EXPECT_EQ(visitor.Byte, byte);
    }

    visitor.Client.Connect(this->_address, 3, {});
    visitor.Client.Disconnect();
    EXPECT_EQ(visitor.Ending, DisconnectReason::NeverConnected);
}

TYPED_TEST(Messaging, CallsALinkThatClosesWithoutAGoodbyePoor) {
    const auto bare = this->_network.Listen("127.0.0.1", 0, 1);
    Visitor visitor(this->_network, this->_clock);
    visitor.Client.Connect("127.0.0.1:" + std::to_string(bare->Port()), 1, {});
    this->RunUntil(visitor, [&] {
        if (const auto event = bare->Poll(); event && event->What == TransportEvent::Kind::Received) {
            Link(*bare, event->Link, this->_clock).Send(Frame::Kind::Welcome);
            bare->Close(event->Link);
        }
        return visitor.Ending.has_value();
    });
    EXPECT_EQ(visitor.Ending, DisconnectReason::PoorConnection);
}

using MessagingInMemory = Messaging<InMemoryNetwork>;

TEST_F(MessagingInMemory, KeepsAQuietLineAliveAndNoticesABrokenOne) {
    InMemoryLine line(_network);
    Visitor visitor(line, _clock);
    Connect(visitor, "friend");
    Pass(60s, visitor);
    EXPECT_EQ(visitor.Ending, std::nullopt);

    line.IsCut = true;
    Pass(6s, visitor);
    EXPECT_EQ(visitor.Ending, DisconnectReason::TimedOut);
    EXPECT_EQ(_departures, 1);

    line.IsCut = false;
    Connect(visitor, "friend");
    line.FailsOnce = true;
    Step(visitor);
    EXPECT_EQ(visitor.Ending, DisconnectReason::TransportError);
}

TEST_F(MessagingInMemory, ClosesTheLinksOfStrangersWhoCrowdOneAddressOrDoNotAskToComeIn) {
    InMemoryLine crowd(_network);
    crowd.Address = "127.0.0.2";
    const auto strangers = crowd.CreateClient();
    for (int count = 0; count < 10; ++count) strangers->Open(_address);
    InMemoryLine line(_network);
    line.Address = "127.0.0.3";
    Visitor visitor(line, _clock);
    Connect(visitor, "friend");

    int closed = 0;
    const auto countClosed = [&](std::chrono::milliseconds time) {
        Pass(time, visitor);
        while (const auto event = strangers->Poll()) closed += event->What == TransportEvent::Kind::Closed;
        return closed;
    };
    EXPECT_EQ(countClosed(900ms), 0);
    EXPECT_EQ(countClosed(200ms), static_cast<int>(MessagingServer::MaxStrangersPerAddress));
    EXPECT_EQ(countClosed(10s), static_cast<int>(MessagingServer::MaxStrangersPerAddress));
    EXPECT_TRUE(visitor.Client.IsConnected());
}

using MessagingOverUdp = Messaging<UdpNetwork>;

TEST_F(MessagingOverUdp, TimesOutWhenAllIsLostAndConnectsAgainAfterwards) {
    _address = _relay.emplace(_server->Port()).Address();
    Visitor visitor(_network, _clock);
    Connect(visitor, "friend");

    _relay->LosesDatagram = [] { return true; };
    Pass(6s, visitor);
    EXPECT_EQ(visitor.Ending, DisconnectReason::TimedOut);
    EXPECT_EQ(_departures, 1);

    _relay->LosesDatagram = {};
    Connect(visitor, "friend");
    EXPECT_TRUE(visitor.Client.IsConnected());
}

TEST_F(MessagingOverUdp, PeersThatNeverFinishTheirHandshakeTakeOnlyAFewLinks) {
    // More peers than the server has links, which ask to connect once and then never answer.
    ENetAddress near{};
    ENetAddress far{.port = _server->Port()};
    enet_address_set_host_ip(&near, "127.0.0.2");
    enet_address_set_host_ip(&far, "127.0.0.1");
    const std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> crowd(enet_host_create(&near, 64, 1, 0, 0),
                                                                        enet_host_destroy);
    ASSERT_TRUE(crowd);
    for (int peer = 0; peer < 64; ++peer) enet_host_connect(crowd.get(), &far, 1, 0);
    enet_host_flush(crowd.get());
    for (int update = 0; update < 100; ++update) {
        _server->Update();
        std::this_thread::sleep_for(1ms);
    }

    // Long before ENet gives up on them.
    EXPECT_TRUE(AVisitorGetsIn());
}

TEST_F(MessagingOverUdp, AVisitorFindsALinkThoughACrowdOfAddressesHoldsEveryStrangersPlace) {
    // Sixteen addresses, each under its share, open more silent links than the server has: they finish ENet's
    // handshake and then never ask to come in. The clock stands still, so none of them is sent away for its silence.
    ENetAddress far{.port = _server->Port()};
    enet_address_set_host_ip(&far, "127.0.0.1");
    std::vector<std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>> crowd;
    for (int address = 0; address < 16; ++address) {
        ENetAddress near{};
        enet_address_set_host_ip(&near, fmt::format("127.1.0.{}", address + 1).c_str());
        crowd.emplace_back(enet_host_create(&near, 4, 1, 0, 0), enet_host_destroy);
        ASSERT_TRUE(crowd.back());
        for (size_t link = 0; link + 1 < MessagingServer::MaxStrangersPerAddress; ++link) {
            enet_host_connect(crowd.back().get(), &far, 1, 0);
        }
    }
    const auto serviceCrowd = [&] {
        for (const auto& host : crowd) {
            ENetEvent event;
            while (enet_host_service(host.get(), &event, 0) > 0) {
            }
        }
    };
    for (int update = 0; update < 300; ++update) {
        _server->Update();
        serviceCrowd();
        std::this_thread::sleep_for(1ms);
    }

    EXPECT_TRUE(AVisitorGetsIn(serviceCrowd));
}

TEST_F(MessagingOverUdp, LetsAVisitorInAtOnceThoughJunkThatENetCannotReadFillsTheQueue) {
    // ENet reads neither an empty datagram nor one longer than its buffer, and stops reading its socket at either.
    const int junk = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in near{.sin_family = AF_INET};
    sockaddr_in far{.sin_family = AF_INET, .sin_port = htons(_server->Port())};
    inet_pton(AF_INET, "127.0.0.2", &near.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &far.sin_addr);
    ASSERT_EQ(bind(junk, reinterpret_cast<sockaddr*>(&near), sizeof near), 0);
    const std::vector<uint8_t> overlong(ENET_PROTOCOL_MAXIMUM_MTU + 1);
    for (int sent = 0; sent < 400; ++sent) {
        const size_t bytes = sent % 2 == 0 ? 0 : overlong.size();
        sendto(junk, overlong.data(), bytes, 0, reinterpret_cast<sockaddr*>(&far), sizeof far);
    }
    close(junk);

    // Far fewer updates than there are junk datagrams waiting ahead of the visitor's.
    Visitor visitor(_network, _clock);
    visitor.Client.Connect(_address, 3, Message().AddString("friend"));
    for (int round = 0; round < 40 && !visitor.Client.IsConnected(); ++round) {
        Step(visitor);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(visitor.Client.IsConnected());
}

TEST_F(MessagingOverUdp, TellsOfAFloodInALineEveryFewSecondsThoughTheSystemHoldsItBackInSpells) {
    std::vector<std::string> reports;
    const ScopedLogSinks log({.Warning = [&](std::string_view line) {
        if (line.starts_with("Ignored")) reports.emplace_back(line);
    }});
    const int flooder = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in near{.sin_family = AF_INET};
    sockaddr_in far{.sin_family = AF_INET, .sin_port = htons(_server->Port())};
    inet_pton(AF_INET, "127.0.0.2", &near.sin_addr);
    inet_pton(AF_INET, "127.0.0.1", &far.sin_addr);
    ASSERT_EQ(bind(flooder, reinterpret_cast<sockaddr*>(&near), sizeof near), 0);

    // Twenty thousand pings a second for longer than one spell, then none; the server is updated throughout. Each has
    // the shape of a client's, so the system lets it through to be counted.
    const uint8_t ping[] = {0, 0, ENET_PROTOCOL_COMMAND_PING, 0xFF, 0, 1};
    const auto start = std::chrono::steady_clock::now();
    const auto floodEnds = start + 3500ms;
    size_t reportsWhileFlooding = 0;
    while (std::chrono::steady_clock::now() < start + 10s && reports.size() < 2) {
        const bool isFlooding = std::chrono::steady_clock::now() < floodEnds;
        for (int sent = 0; isFlooding && sent < 20; ++sent) {
            sendto(flooder, ping, sizeof ping, 0, reinterpret_cast<sockaddr*>(&far), sizeof far);
        }
        _server->Update();
        if (isFlooding) reportsWhileFlooding = reports.size();
        std::this_thread::sleep_for(1ms);
    }
    close(flooder);

    EXPECT_EQ(reportsWhileFlooding, 1U);
    EXPECT_EQ(reports.size(), 2U);
    EXPECT_THAT(reports, testing::Each(testing::HasSubstr("from 127.0.0.2:")));
}

/// Forged connects from 127.3.0.1 on, `count` of them from as many addresses; false if the system would not send them.
bool ForgeConnects(uint16_t port, int count, int first = 0) {
    static const std::vector<uint8_t> connect = ClientsFirstDatagram();
    ForgingSocket forger;
    for (int index = first; index < first + count; ++index) {
        const std::string from = fmt::format("127.3.{}.{}", index / 250, index % 250 + 1);
        if (!forger.Send(from, "127.0.0.1", port, connect)) return false;
    }
    return true;
}

TEST_F(MessagingOverUdp, GivesUpTheOldestHandshakeForANewOneAndThoseNotAnsweredInTimeAndSaysSo) {
    std::vector<std::string> refusals;
    const ScopedLogSinks log({.Warning = [&](std::string_view line) {
        if (line.starts_with("Refused a handshake")) refusals.emplace_back(line);
    }});
    constexpr int Forged = static_cast<int>(UdpNetwork::MaxHandshakes) + 44;
    if (!ForgeConnects(_server->Port(), Forged)) GTEST_SKIP() << "The system does not let a socket forge its source";
    const auto& tally = _server->Refusals();
    const auto update = [&](const std::function<bool()>& isDone) {
        const auto giveUpAt = std::chrono::steady_clock::now() + 2 * UdpNetwork::HandshakeTimeLimit;
        while (!isDone() && std::chrono::steady_clock::now() < giveUpAt) {
            _server->Update();
            std::this_thread::sleep_for(1ms);
        }
    };
    update([&] { return tally.Total(MessagingServer::HandshakeGaveWay) >= 44; });
    EXPECT_EQ(tally.Total(MessagingServer::HandshakeGaveWay), 44U);

    // A visitor gets in while every place is taken, and the forged ones are given up once their time is up.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(AVisitorGetsIn());
    update([&] { return tally.Total(MessagingServer::HandshakeTimedOut) >= UdpNetwork::MaxHandshakes - 1; });
    EXPECT_GE(std::chrono::steady_clock::now() - start, UdpNetwork::HandshakeTimeLimit - 100ms);
    EXPECT_EQ(tally.Total(MessagingServer::HandshakeGaveWay) + tally.Total(MessagingServer::HandshakeTimedOut),
              static_cast<size_t>(Forged));
    // The first of each kind is said at once, and the rest in a line once the clock has moved on.
    EXPECT_THAT(refusals, testing::ElementsAre(testing::HasSubstr("oldest"), testing::HasSubstr("in time")));
    // Which forged address is named first depends on the order in which the system handed them over.
    EXPECT_THAT(refusals, testing::Each(testing::HasSubstr("(127.3.")));
    _clock.Advance(RefusalTally::Interval);
    _server->Update();
    EXPECT_THAT(refusals, testing::Contains(testing::HasSubstr("times since the last report, from")));
}

TEST_F(MessagingOverUdp, ConnectsOfNewNumbersFromOneAddressTakeNoMoreThanItsShareOfHandshakes) {
    // From one address and port, each connect with a number of its own, as a client that starts over would send;
    // then the last again, as a client sends it when no answer came.
    constexpr int Sent = static_cast<int>(UdpNetwork::MaxHandshakes) + 100;
    const std::vector<uint8_t> first = ClientsFirstDatagram();
    ASSERT_NE(first[0] & 0x80, 0) << "A client says when it sent its connect";
    ForgingSocket forger;
    std::vector<uint8_t> connect = first;
    for (int sent = 0; sent <= Sent; ++sent) {
        const auto number = static_cast<uint32_t>(std::min(sent, Sent - 1) + 1);
        std::memcpy(&connect[sizeof(ENetProtocolHeader) + offsetof(ENetProtocolConnect, connectID)], &number,
                    sizeof number);
        if (!forger.Send("127.3.0.1", "127.0.0.1", _server->Port(), connect))
            GTEST_SKIP() << "The system does not let a socket forge its source";
    }
    const auto& tally = _server->Refusals();
    const auto enough = static_cast<size_t>(Sent) - UdpNetwork::MaxHandshakesPerAddress;
    for (const auto giveUpAt = std::chrono::steady_clock::now() + 1s;
         tally.Total(MessagingServer::HandshakeGaveWay) < enough && std::chrono::steady_clock::now() < giveUpAt;) {
        _server->Update();
        std::this_thread::sleep_for(1ms);
    }
    for (int update = 0; update < 20; ++update) _server->Update(), std::this_thread::sleep_for(1ms);
    EXPECT_EQ(tally.Total(MessagingServer::HandshakeGaveWay), enough);
    EXPECT_TRUE(AVisitorGetsIn());
}

TEST_F(MessagingOverUdp, AFloodThatForgesALinksAddressFromAnotherPortDoesNotCutTheLinkOff) {
    Visitor visitor(_network, _clock);
    Connect(visitor, "friend");
    ASSERT_TRUE(visitor.Client.IsConnected());
    size_t received = 0;
    _subscriptions += _server->MessageReceived.Subscribe([&](ConnectionId, const Message&) { ++received; });

    // Several times the address' share in well under a second, each datagram shaped as the client's own are.
    const std::vector<uint8_t> ping = {0, 0, ENET_PROTOCOL_COMMAND_PING, 0xFF, 0, 1};
    ForgingSocket forger;
    for (int sent = 0; sent < 5'000; ++sent) {
        if (!forger.Send("127.0.0.1", "127.0.0.1", _server->Port(), ping))
            GTEST_SKIP() << "The system does not let a socket forge its source";
        if (sent % 500 == 0) Step(visitor);
    }
    visitor.Client.Send(Message(MessageSendMode::Reliable, 1));
    for (const auto giveUpAt = std::chrono::steady_clock::now() + 500ms;
         received == 0 && std::chrono::steady_clock::now() < giveUpAt;) {
        Step(visitor);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(received, 1U);
}

/// A match server of one link on real UDP that lets every client in and counts the messages that it hears.
struct OpenServer {
    explicit OpenServer(UdpNetwork& network, const Clock& clock) : Server(network, clock, "127.0.0.1", 0, 1) {
        _subscriptions +=
            Server.ConnectionRequested.Subscribe([this](ConnectionId id, const Message&) { Server.Accept(id); });
        _subscriptions += Server.MessageReceived.Subscribe([this](ConnectionId, const Message&) { ++Received; });
    }

    std::string Address() const { return "127.0.0.1:" + std::to_string(Server.Port()); }

    MessagingServer Server;
    size_t Received = 0;

private:
    Subscriptions _subscriptions;
};

TEST(UdpHandshakes, AClientThatFinishedOneBeforeIsNotPushedOutByForgedOnes) {
    for (const bool hasVisited : {true, false}) {
        ManualClock clock;
        UdpNetwork network;
        OpenServer open(network, clock);
        MessagingServer& server = open.Server;
        const std::string address = open.Address();
        const auto step = [&](MessagingClient& client, std::chrono::milliseconds time) {
            for (const auto until = std::chrono::steady_clock::now() + time;
                 !client.IsConnected() && std::chrono::steady_clock::now() < until;) {
                server.Update();
                client.Update();
                std::this_thread::sleep_for(1ms);
            }
        };
        if (hasVisited) {
            MessagingClient earlier(network, clock);
            earlier.Connect(address, 3, {});
            step(earlier, 2s);
            ASSERT_TRUE(earlier.IsConnected());
            earlier.Disconnect();
            step(earlier, 100ms);
        }

        // Every place is taken when the client asks, and as many again come before it answers.
        if (!ForgeConnects(server.Port(), UdpNetwork::MaxHandshakes)) GTEST_SKIP() << "The system cannot forge";
        for (int update = 0; update < 20; ++update) server.Update(), std::this_thread::sleep_for(1ms);
        MessagingClient client(network, clock);
        client.Connect(address, 3, {});
        client.Update();
        std::this_thread::sleep_for(5ms);
        server.Update();
        ASSERT_TRUE(ForgeConnects(server.Port(), UdpNetwork::MaxHandshakes, UdpNetwork::MaxHandshakes));
        for (int update = 0; update < 20; ++update) server.Update(), std::this_thread::sleep_for(1ms);

        // Far less than a client waits before it sends its connect again.
        step(client, 200ms);
        EXPECT_EQ(client.IsConnected(), hasVisited) << hasVisited;
    }
}

TEST(UdpReading, EveryDatagramReachesTheServerWhoeverReadsItsSocketAndItSaysWho) {
    // Whether the server's function is called for its reading, and whether the datagram that proves it is lost.
    const struct {
        bool takesOver;
        bool losesProof;
    } cases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto [takesOver, losesProof] : cases) {
        std::vector<std::string> warnings;
        const ScopedLogSinks log({.Warning = [&](std::string_view line) { warnings.emplace_back(line); }});
        ManualClock clock;
        UdpNetwork network({.TakesOverReading = takesOver, .LosesProof = losesProof});
        OpenServer open(network, clock);
        MessagingServer& server = open.Server;
        const size_t& received = open.Received;

        MessagingClient client(network, clock);
        client.Connect(open.Address(), 3, {});
        constexpr size_t Sent = 400;
        size_t sent = 0;
        for (const auto until = std::chrono::steady_clock::now() + 3s;
             received < Sent && std::chrono::steady_clock::now() < until;) {
            // Unreliable, so that a datagram that another reader took is not sent again.
            for (int batch = 0; client.IsConnected() && batch < 10 && sent < Sent; ++batch, ++sent)
                client.Send(Message(MessageSendMode::Unreliable, static_cast<int>(sent)));
            client.Update();
            server.Update();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(received, Sent) << takesOver << losesProof;
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [](const std::string& line) {
                                            return line.starts_with("ENet reads the match server's socket itself");
                                        }),
                  takesOver ? 0 : 1)
            << takesOver << losesProof;
    }
}

TEST(UdpReading, AReadThatFailsInPassingCostsOnlyThatReadAndOneThatCannotPassStopsTheServer) {
    const struct {
        int error;
        bool lasts;
    } cases[] = {{ENOBUFS, false},      {ENOMEM, false}, {EINTR, false},
                 {ECONNREFUSED, false}, {EBADF, true},   {EINVAL, true}};
    for (const auto [error, lasts] : cases) {
        std::vector<std::string> warnings;
        const ScopedLogSinks log({.Warning = [&](std::string_view line) { warnings.emplace_back(line); }});
        std::atomic<int> failNext = 0;
        ManualClock clock;
        UdpNetwork network({.ReadError = [&] { return failNext.exchange(0); }});
        OpenServer open(network, clock);
        MessagingServer& server = open.Server;
        const size_t& received = open.Received;
        MessagingClient client(network, clock);
        client.Connect(open.Address(), 3, {});

        std::optional<std::string> failure;
        const auto step = [&](const std::function<bool()>& isDone) {
            for (const auto until = std::chrono::steady_clock::now() + 2s;
                 !isDone() && !failure && std::chrono::steady_clock::now() < until;) {
                client.Update();
                try {
                    server.Update();
                } catch (const std::runtime_error& stopped) {
                    failure = stopped.what();
                }
                std::this_thread::sleep_for(1ms);
            }
        };
        step([&] { return client.IsConnected(); });
        ASSERT_TRUE(client.IsConnected()) << error;

        failNext = error;
        step([&] { return failNext == 0; });
        client.Send(Message(MessageSendMode::Reliable, 1));
        step([&] { return received > 0; });
        EXPECT_EQ(failure.has_value(), lasts) << error;
        EXPECT_EQ(received, lasts ? 0U : 1U) << error;
        if (lasts) EXPECT_THAT(failure.value_or(""), testing::HasSubstr(std::strerror(error))) << error;
        if (!lasts) {
            EXPECT_THAT(warnings, testing::Contains(testing::AllOf(testing::HasSubstr("failed 1 time"),
                                                                   testing::HasSubstr(std::strerror(error)))))
                << error;
        }
    }
}

TEST_F(MessagingOverUdp, DeliversReliableMessagesInOrderThroughPacketLoss) {
    _address = _relay.emplace(_server->Port()).Address();
    Visitor visitor(_network, _clock);
    Connect(visitor, "friend");
    _relay->LosesDatagram = [count = 0]() mutable { return ++count % 5 == 0; };

    std::vector<int> echoed;
    size_t unreliableCount = 0;
    _subscriptions +=
        visitor.Client.MessageReceived.Subscribe([&](const Message& message) { echoed.push_back(message.Id()); });
    _subscriptions += _server->MessageReceived.Subscribe([&](ConnectionId, const Message& message) {
        message.SendMode() == MessageSendMode::Reliable ? _server->SendToAll(message) : void(++unreliableCount);
    });

    std::vector<int> sent(40);
    std::iota(sent.begin(), sent.end(), 300);
    for (size_t i = 0; i < sent.size(); ++i) visitor.Client.Send(Message(MessageSendMode::Unreliable, 0));
    for (const int id : sent) {
        visitor.Client.Send(Message(MessageSendMode::Reliable, id).AddString(std::string(id == 320 ? 5000 : 1, 'x')));
    }
    RunUntil(visitor, [&] { return echoed.size() >= sent.size(); });

    EXPECT_EQ(echoed, sent);
    EXPECT_THAT(unreliableCount, testing::AllOf(testing::Gt(0u), testing::Lt(sent.size())));
}

} // namespace
} // namespace vexa
