#include "bot/TeamCreator.h"
#include "local-services/backend/TitleContent.h"
#include "local-services/match-server/HostedMatch.h"
#include "local-services/match-server/MatchJournal.h"
#include "local-services/match-server/MatchServer.h"
#include "match-protocol/MessageHelpers.h"
#include "platform/messaging/MessagingClient.h"
#include "platform/messaging/UdpNetwork.h"
#include "tests/platform/messaging/UdpRelay.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <numeric>
#include <thread>

namespace vexa::services {
namespace {

using namespace std::chrono_literals;

/// As often as the services' own thread does it.
constexpr int UpdatesPerTick = 10;
constexpr auto UpdateInterval = GameSimulation::TickLength / UpdatesPerTick;

/// Just short of the time limit, so that every match which ends has ended early.
constexpr int MeasuredSeconds = 238;

/// A match server and its players on real loopback sockets. Each player tries a card twice a second.
class Arena {
public:
    /// With a journal, it is kept where the services would keep it: in a file on the disk.
    explicit Arena(int matchCount, bool isJournaled = false)
        : _journal(isJournaled ? std::make_unique<MatchJournal>(_folder / "matches.sqlite") : nullptr) {
        _server.MatchFinished.Subscribe([this] { ++_finishedCount; }).Detach();
        for (int match = 0; match < matchCount; ++match) Open();
        ConnectAll();
        for (auto waited = 0ms; waited < HostedMatch::IntroTime + 1s; waited += GameSimulation::TickLength) Tick();
    }

    /// Plays one tick and tells how many seconds of processor time the server took for it.
    double Tick(std::chrono::milliseconds pausePerUpdate = 0ms) {
        std::clock_t taken = 0;
        for (int update = 0; update < UpdatesPerTick; ++update) {
            _clock.Advance(UpdateInterval);
            const std::clock_t start = std::clock();
            const auto wallStart = std::chrono::steady_clock::now();
            _server.Update();
            taken += std::clock() - start;
            _worstWallUpdate = std::max(_worstWallUpdate, std::chrono::steady_clock::now() - wallStart);

            _firstPlayersLine.Update();
            for (size_t player = update; player < _players.size(); player += UpdatesPerTick) Play(player);
            std::this_thread::sleep_for(pausePerUpdate);
        }
        return static_cast<double>(taken) / CLOCKS_PER_SEC;
    }

    double ConnectedCount() const { return std::ranges::count_if(_players, &MessagingClient::IsConnected); }
    double FinishedCount() const { return _finishedCount; }
    double BytesOfOnePlayer() const { return _firstPlayersLine.BytesCarried; }
    /// Waiting for the disk included, which the processor time leaves out.
    double WorstWallUpdateMs() const { return std::chrono::duration<double, std::milli>(_worstWallUpdate).count(); }

private:
    void Open() {
        GameSessionInfo session;
        for (int seat = 0; seat < 2; ++seat) {
            const std::string id = std::to_string(_players.size());
            const auto [team, cards] = TeamCreator::CreateOpposingTeam({}, {}, _moves.NextSeed());
            session.EntityTicketIds.push_back({id, id});
            session.PlayerDataChunks.push_back({.EntityId = id, .PartialEntityItemInstanceList = cards, .Team = team});

            _players.emplace_back(_network, _clock);
        }
        _server.Open(session);
    }

    /// Every player from one address, as many at once as the server lets one address shake hands, so that all of
    /// them are playing when the time is taken; the matches' clock stands meanwhile.
    void ConnectAll() {
        const size_t batch = MessagingServer::MaxStrangersPerAddress;
        for (size_t first = 0; first < _players.size(); first += batch) {
            const size_t end = std::min(first + batch, _players.size());
            for (size_t player = first; player < end; ++player) {
                const auto address =
                    player == 0 ? _firstPlayersLine.Address() : "127.0.0.1:" + std::to_string(_server.Port());
                _players[player].Connect(address, 10, MessageHelpers::CreateConnectionRequest(std::to_string(player)));
            }
            const auto giveUpAt = std::chrono::steady_clock::now() + 2s;
            while (!std::ranges::all_of(std::ranges::subrange(_players.begin() + first, _players.begin() + end),
                                        &MessagingClient::IsConnected) &&
                   std::chrono::steady_clock::now() < giveUpAt) {
                _server.Update();
                _firstPlayersLine.Update();
                for (size_t player = first; player < end; ++player) _players[player].Update();
                std::this_thread::sleep_for(100us);
            }
        }
    }

    void Play(size_t player) {
        _players[player].Update();
        if (_moves.Below(GameTicksPerSecond / 2) != 0) return;

        const GameSide side = NumToSide(player % 2);
        const F64Vec2 direction{F64::Ratio(_moves.Below(21) - 10, 10), F64(ToOppositeSign(side))};
        const auto input =
            GameInput::EntitySummonInput(side, _moves.Below(C::TeamMemberCount), F64::Ratio(2, 3), direction);
        MessageHelpers::SendClientInput(_players[player], input.CompressedInput());
    }

    ManualClock _clock;
    Luck _moves{KeyStream::Keyed(1, "moves")};
    Chances _chances{1};
    UdpNetwork _network;
    TemporaryFolder _folder;
    std::unique_ptr<MatchJournal> _journal;
    MatchServer _server{_network,      "127.0.0.1", 0,
                        _clock,        _chances,    TitleContent::Parse(TitleContent::BuiltInText()).Matches,
                        _journal.get()};
    std::deque<MessagingClient> _players;
    UdpRelay _firstPlayersLine{_server.Port()};
    int _finishedCount = 0;
    std::chrono::steady_clock::duration _worstWallUpdate{};
};

/// The server's time for one 40 ms tick of all matches, from their start to their time limit; with the second
/// argument, every tick of all matches is also committed to the journal, in one transaction, before it is sent.
void MatchServerTick(benchmark::State& state) {
    Arena arena(static_cast<int>(state.range(0)), state.range(1) != 0);
    state.counters["clients"] = arena.ConnectedCount();

    std::vector<double> ticks;
    for (auto _ : state) state.SetIterationTime(ticks.emplace_back(arena.Tick()));

    double busiestSecond = 0;
    for (auto first = ticks.begin(); ticks.end() - first >= GameTicksPerSecond; ++first) {
        busiestSecond = std::max(busiestSecond, std::accumulate(first, first + GameTicksPerSecond, 0.0));
    }
    state.counters["worst ms"] = std::ranges::max(ticks) * 1000;
    state.counters["busiest second ms"] = busiestSecond * 1000;
    state.counters["ended early"] = arena.FinishedCount();
    state.counters["worst update wall ms"] = arena.WorstWallUpdateMs();
}
BENCHMARK(MatchServerTick)
    ->ArgNames({"matches", "journal"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Iterations(MeasuredSeconds* GameTicksPerSecond)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// One client's bytes, both ways and with their IP and UDP headers. It runs in real time, which the transport's own
/// pings go by.
void MatchTraffic(benchmark::State& state) {
    Arena arena(1);
    const double before = arena.BytesOfOnePlayer();
    for (auto _ : state) arena.Tick(UpdateInterval);
    state.counters["bytes per second"] = (arena.BytesOfOnePlayer() - before) * GameTicksPerSecond / state.iterations();
}
BENCHMARK(MatchTraffic)->Iterations(10 * GameTicksPerSecond)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexa::services
