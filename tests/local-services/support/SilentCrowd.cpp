#include "tests/local-services/support/SilentCrowd.h"

#include "tests/local-services/support/LoopbackSocket.h"

#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr auto RoundPause = 20ms;

} // namespace

SilentCrowd::SilentCrowd(Plan plan) : _plan(std::move(plan)) {
    _threads.Start(&SilentCrowd::Hold, this);
}

void SilentCrowd::Hold() {
    std::vector<std::vector<int>> open(static_cast<size_t>(_plan.Addresses));
    while (!_threads.IsDone()) {
        for (size_t address = 0; address < open.size() && !_threads.IsDone(); ++address) {
            std::erase_if(open[address], [this](int socket) {
                if (!HasHungUp(socket)) return false;
                close(socket);
                ++HungUp;
                return true;
            });
            const std::string from =
                fmt::format("127.1.{}.{}", _plan.Network + static_cast<int>(address / 250), address % 250 + 1);
            while (static_cast<int>(open[address].size()) < _plan.PerAddress && !_threads.IsDone()) {
                const int socket = ConnectFrom(from, _plan.Host, _plan.Port, 1s);
                if (socket < 0) break;
                if (!_plan.Hello.empty() && send(socket, _plan.Hello.data(), _plan.Hello.size(), MSG_NOSIGNAL) !=
                                                static_cast<ssize_t>(_plan.Hello.size())) {
                    close(socket);
                    break;
                }
                open[address].push_back(socket);
                ++Opened;
            }
        }
        ++Rounds;
        std::this_thread::sleep_for(RoundPause);
    }
    for (const auto& sockets : open) {
        for (const int socket : sockets) close(socket);
    }
}

} // namespace vexa
