#include "tests/local-services/CuttingRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace vexa {
namespace {

sockaddr_in Loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int Connect(const std::string& domain) {
    const auto port = static_cast<uint16_t>(std::stoi(domain.substr(domain.rfind(':') + 1)));
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = Loopback(port);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

bool SendAll(int socket, const char* bytes, ssize_t length) {
    while (length > 0) {
        const ssize_t sent = send(socket, bytes, static_cast<size_t>(length), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes += sent;
        length -= sent;
    }
    return true;
}

} // namespace

CuttingRelay::CuttingRelay() {
    _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 16) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("The relay cannot listen");
    }
    _port = ntohs(address.sin_port);
    _threads.Start(&CuttingRelay::Run, this);
}

CuttingRelay::~CuttingRelay() {
    _threads.Stop();
    for (const Pair& pair : _pairs) {
        close(pair.Client);
        close(pair.Server);
    }
    close(_listener);
}

void CuttingRelay::SetServer(const std::string& domain) {
    const std::scoped_lock lock(_mutex);
    _server = domain;
}

void CuttingRelay::Arm(std::optional<std::chrono::microseconds> delay, std::function<bool()> committed,
                       std::function<void()> errand) {
    const std::scoped_lock lock(_mutex);
    _hasCut = false;
    _plan = Plan{delay, std::move(committed), std::move(errand), std::nullopt, std::chrono::steady_clock::now()};
}

void CuttingRelay::Run() {
    std::array<char, 16 * 1024> buffer;
    while (!_threads.IsDone()) {
        std::vector<pollfd> watched{{_listener, POLLIN, 0}};
        for (const Pair& pair : _pairs) {
            watched.push_back({pair.Client, POLLIN, 0});
            watched.push_back({pair.Server, POLLIN, 0});
        }
        poll(watched.data(), watched.size(), 1);

        const std::scoped_lock lock(_mutex);
        // The services answer only once they have committed, so nothing of the answer has passed yet.
        if (_plan && _plan->Committed()) {
            Cut();
            continue;
        }
        if (watched[0].revents & POLLIN) {
            const int client = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
            const int server = client < 0 || _server.empty() ? -1 : Connect(_server);
            if (server < 0) {
                if (client >= 0) close(client);
            } else {
                _pairs.push_back({client, server});
            }
        }

        std::vector<size_t> broken;
        for (size_t index = 0; index + 1 < watched.size() && index / 2 < _pairs.size(); index += 2) {
            const Pair& pair = _pairs[index / 2];
            const pollfd& fromClient = watched[index + 1];
            const pollfd& fromServer = watched[index + 2];
            bool isBroken = false;
            if (fromClient.revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t length = recv(pair.Client, buffer.data(), buffer.size(), 0);
                isBroken = length <= 0 || !SendAll(pair.Server, buffer.data(), length);
                if (_plan && _plan->Delay && !_plan->CutAt)
                    _plan->CutAt = std::chrono::steady_clock::now() + *_plan->Delay;
            }
            if (fromServer.revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t length = recv(pair.Server, buffer.data(), buffer.size(), 0);
                isBroken = isBroken || length <= 0 || !SendAll(pair.Client, buffer.data(), length);
            }
            if (isBroken) broken.push_back(index / 2);
        }
        for (auto index = broken.rbegin(); index != broken.rend(); ++index) {
            close(_pairs[*index].Client);
            close(_pairs[*index].Server);
            _pairs.erase(_pairs.begin() + static_cast<ptrdiff_t>(*index));
        }

        if (_plan) {
            const auto now = std::chrono::steady_clock::now();
            if ((_plan->CutAt && now >= *_plan->CutAt) || now > _plan->ArmedAt + GiveUp) Cut();
        }
    }
}

void CuttingRelay::Cut() {
    _plan->Errand();
    for (const Pair& pair : _pairs) {
        close(pair.Client);
        close(pair.Server);
    }
    _pairs.clear();
    _plan.reset();
    _hasCut = true;
}

} // namespace vexa
