#include "tests/local-services/support/DatagramFlood.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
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
    for (int socket = 0; socket < _plan.Sockets; ++socket)
        _threads.Start(_plan.IsForged ? &DatagramFlood::RunForged : &DatagramFlood::Run, this, socket);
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
    TellCpu();
}

void DatagramFlood::TellCpu() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    const double seconds = static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    for (double was = CpuSeconds; !CpuSeconds.compare_exchange_weak(was, was + seconds);) {
    }
}

void DatagramFlood::RunForged(int thread) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in far = Address(_plan.Host, _plan.Port);
    const uint32_t first = ntohl(Address(_plan.From, 0).sin_addr.s_addr);

    // Each datagram says where it comes from in a control message of its own; the system routes it, and writes its
    // IP header, as if it had been sent from there.
    union Control {
        cmsghdr header;
        std::array<char, CMSG_SPACE(sizeof(in_pktinfo))> space;
    };
    std::mt19937 junk(_plan.Seed + static_cast<uint32_t>(thread));
    std::array<std::array<uint8_t, MaxBytes>, Batch> bodies{};
    std::array<iovec, Batch> pieces{};
    std::array<Control, Batch> controls{};
    std::array<mmsghdr, Batch> datagrams{};
    auto address = static_cast<uint32_t>(thread);
    const auto refill = [&](bool isNewJunk) {
        for (size_t slot = 0; slot < Batch; ++slot) {
            if (!_plan.Body.empty()) {
                pieces[slot] = {_plan.Body.data(), _plan.Body.size()};
            } else if (isNewJunk) {
                for (uint8_t& byte : bodies[slot]) byte = static_cast<uint8_t>(junk());
                pieces[slot] = {bodies[slot].data(), 1 + junk() % MaxBytes};
            }
            datagrams[slot].msg_hdr = {.msg_name = &far,
                                       .msg_namelen = sizeof far,
                                       .msg_iov = &pieces[slot],
                                       .msg_iovlen = 1,
                                       .msg_control = controls[slot].space.data(),
                                       .msg_controllen = sizeof controls[slot].space};
            cmsghdr* header = CMSG_FIRSTHDR(&datagrams[slot].msg_hdr);
            *header = {.cmsg_len = CMSG_LEN(sizeof(in_pktinfo)), .cmsg_level = IPPROTO_IP, .cmsg_type = IP_PKTINFO};
            in_pktinfo source{};
            source.ipi_spec_dst.s_addr = htonl(first + address);
            std::memcpy(CMSG_DATA(header), &source, sizeof source);
            address = (address + static_cast<uint32_t>(_plan.Sockets)) % static_cast<uint32_t>(_plan.Addresses);
        }
    };

    const double perSecond = static_cast<double>(_plan.PerSecond) / _plan.Sockets;
    const int64_t count = _plan.Count / _plan.Sockets;
    int64_t sent = 0;
    int batches = 0;
    while (!_threads.IsDone() && sent < count) {
        const auto elapsed = std::chrono::steady_clock::now() - _start;
        const auto due = static_cast<int64_t>(std::chrono::duration<double>(elapsed).count() * perSecond) - sent;
        if (due <= 0) {
            std::this_thread::sleep_for(100us);
            continue;
        }
        refill(batches++ % 16 == 0);
        const auto wanted = static_cast<unsigned>(std::min<int64_t>({due, static_cast<int64_t>(Batch), count - sent}));
        const int went = sendmmsg(socket, datagrams.data(), wanted, 0);
        if (went < 0 && (errno == EINVAL || errno == EPERM || errno == EACCES || errno == EADDRNOTAVAIL)) {
            CannotForge = true;
            break;
        }
        if (went <= 0) continue;
        sent += went;
        Sent += went;
    }
    close(socket);
    TellCpu();
}

} // namespace vexa
