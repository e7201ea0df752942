#include "tests/local-services/support/DatagramFlood.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <random>
#include <thread>
#include <vector>

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr size_t MaxBytes = 60;

/// Datagrams handed to the system in one call, so that one thread can send a quarter of a million a second.
constexpr size_t Batch = 64;

sockaddr_in Address(const std::string& host, uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    return address;
}

} // namespace

DatagramFlood::DatagramFlood(Plan plan) : _plan(std::move(plan)) {
    for (int socket = 0; socket < _plan.Sockets; ++socket) _threads.Start(&DatagramFlood::Run, this, socket);
}

double DatagramFlood::PerSecondSent() const {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    return static_cast<double>(Sent.load()) / seconds;
}

void DatagramFlood::Run(int thread) {
    // This thread's share of the addresses, one socket each; with fewer addresses than threads, they share them.
    std::vector<int> sockets;
    const sockaddr_in first = Address(_plan.From, 0);
    for (int index = thread; index < std::max(_plan.Addresses, _plan.Sockets); index += _plan.Sockets) {
        sockaddr_in near = first;
        const auto address = static_cast<uint32_t>(index % _plan.Addresses);
        near.sin_addr.s_addr = htonl(ntohl(first.sin_addr.s_addr) + address);
        const int socket = sockets.emplace_back(::socket(AF_INET, SOCK_DGRAM, 0));
        if (bind(socket, reinterpret_cast<sockaddr*>(&near), sizeof near) != 0) sockets.pop_back(), close(socket);
    }
    sockaddr_in far = Address(_plan.Host, _plan.Port);

    std::mt19937 junk(_plan.Seed + static_cast<uint32_t>(thread));
    std::array<std::array<uint8_t, MaxBytes>, Batch> bodies{};
    std::array<iovec, Batch> pieces{};
    std::array<mmsghdr, Batch> datagrams{};
    const auto refill = [&] {
        for (size_t slot = 0; slot < Batch; ++slot) {
            for (uint8_t& byte : bodies[slot]) byte = static_cast<uint8_t>(junk());
            pieces[slot] = {bodies[slot].data(), 1 + junk() % MaxBytes};
            datagrams[slot].msg_hdr = {
                .msg_name = &far, .msg_namelen = sizeof far, .msg_iov = &pieces[slot], .msg_iovlen = 1};
        }
    };

    // With many addresses, each sends a few at a time in turn.
    const size_t batch = sockets.size() > 1 ? Batch / 8 : Batch;
    const double perSecond = static_cast<double>(_plan.PerSecond) / _plan.Sockets;
    const int64_t count = _plan.Count / _plan.Sockets;
    int64_t sent = 0;
    int batches = 0;
    while (!sockets.empty() && !_threads.IsDone() && sent < count) {
        const auto elapsed = std::chrono::steady_clock::now() - _start;
        const auto due = static_cast<int64_t>(std::chrono::duration<double>(elapsed).count() * perSecond) - sent;
        if (due <= 0) {
            std::this_thread::sleep_for(100us);
            continue;
        }
        if (batches % 16 == 0) refill();
        const auto wanted = static_cast<unsigned>(std::min<int64_t>({due, static_cast<int64_t>(batch), count - sent}));
        const int went =
            sendmmsg(sockets[static_cast<size_t>(batches++) % sockets.size()], datagrams.data(), wanted, 0);
        if (went <= 0) continue;
        sent += went;
        Sent += went;
    }
    for (const int socket : sockets) close(socket);
}

} // namespace vexa
