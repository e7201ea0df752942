#pragma once

#include "platform/messaging/INetwork.h"

#include <deque>
#include <functional>
#include <map>

namespace vexa {

/// A network without sockets, threads or real time: a packet is at the other end as soon as it is sent.
///
/// The server listens on the network itself. A client that gets an `InMemoryLine` to it in its place can have its
/// packets lost or its line cut. Hosts are ignored; only ports count.
class InMemoryNetwork final : public INetwork {
public:
    struct Conditions {
        /// Nothing gets through. Reliable packets wait, and follow in order once the line is whole again.
        bool IsCut = false;

        /// Asked about each unreliable packet, in either direction.
        std::function<bool()> LosesPacket;

        /// The next poll reports a socket error.
        bool FailsOnce = false;

        /// Where the server sees its links come from; none if empty.
        std::string Address = {};
    };

    std::unique_ptr<ITransport> CreateClient() override { return CreateClient(_perfect); }

    std::unique_ptr<ITransport> CreateClient(Conditions& conditions) {
        return std::make_unique<Transport>(*this, 0, conditions);
    }

    std::unique_ptr<ITransport> Listen(const std::string&, uint16_t port, size_t) override {
        if (port == 0) port = _nextPort++;
        return _listeners.contains(port) ? nullptr : std::make_unique<Transport>(*this, port, _perfect);
    }

private:
    /// One end of a link.
    struct End {
        std::shared_ptr<std::deque<TransportEvent>> Inbox;
        std::shared_ptr<std::deque<TransportEvent>> Outbox;
        Conditions* Line;
        const ITransport* Client;
    };

    class Transport final : public ITransport {
    public:
        Transport(InMemoryNetwork& network, uint16_t port, Conditions& line)
            : _network(network), _port(port), _line(line) {
            if (_port != 0) _network._listeners[_port] = this;
        }

        ~Transport() override {
            _network._listeners.erase(_port);

            // The far ends live on, and may outlive this client's conditions.
            for (const auto& [port, listener] : _network._listeners) {
                for (auto& [link, end] : listener->_ends) {
                    if (end.Client == this) end.Line = &_network._perfect;
                }
            }
        }

        std::optional<LinkId> Open(const std::string& address) override {
            const LinkId link = ++_network._lastLink;
            const auto port = static_cast<uint16_t>(std::atoi(address.substr(address.rfind(':') + 1).c_str()));
            const auto listener = _network._listeners.find(port);
            if (listener == _network._listeners.end() || _line.IsCut) return link;

            const std::deque<TransportEvent> opened{{TransportEvent::Kind::Opened, link}};
            const std::deque<TransportEvent> openedFrom{
                {.What = TransportEvent::Kind::Opened, .Link = link, .PeerAddress = _line.Address}};
            const End near{std::make_shared<std::deque<TransportEvent>>(opened),
                           std::make_shared<std::deque<TransportEvent>>(openedFrom), &_line, this};
            _ends[link] = near;
            listener->second->_ends[link] = {near.Outbox, near.Inbox, &_line, this};
            return link;
        }

        void Send(LinkId link, std::span<const uint8_t> packet, MessageSendMode mode) override {
            if (!_ends.contains(link)) return;
            const End& end = _ends.at(link);
            const auto& line = *end.Line;
            if (mode == MessageSendMode::Unreliable && (line.IsCut || (line.LosesPacket && line.LosesPacket()))) return;
            end.Outbox->push_back({TransportEvent::Kind::Received, link, {packet.begin(), packet.end()}});
        }

        void Close(LinkId link) override {
            if (auto end = _ends.extract(link)) end.mapped().Outbox->push_back({TransportEvent::Kind::Closed, link});
        }

        void Drop(LinkId link) override {
            if (auto end = _ends.extract(link)) end.mapped().Outbox->clear();
        }

        void Flush() override {}

        std::optional<TransportEvent> Poll() override {
            if (std::exchange(_line.FailsOnce, false)) return TransportEvent{TransportEvent::Kind::Failed};
            for (auto& [link, end] : _ends) {
                if (end.Line->IsCut || end.Inbox->empty()) continue;
                auto event = std::move(end.Inbox->front());
                end.Inbox->pop_front();
                if (event.What == TransportEvent::Kind::Closed) _ends.erase(event.Link);
                return event;
            }
            return std::nullopt;
        }

        uint16_t Port() const override { return _port; }

    private:
        InMemoryNetwork& _network;
        uint16_t _port;
        Conditions& _line;
        std::map<LinkId, End> _ends;
    };

    Conditions _perfect;
    std::map<uint16_t, Transport*> _listeners;
    uint16_t _nextPort = 7000;
    LinkId _lastLink = 0;
};

/// One client's way into an `InMemoryNetwork`, with conditions of its own. It must outlive that client.
class InMemoryLine final : public INetwork, public InMemoryNetwork::Conditions {
public:
    explicit InMemoryLine(InMemoryNetwork& network) : _network(network) {}

    std::unique_ptr<ITransport> CreateClient() override { return _network.CreateClient(*this); }

    std::unique_ptr<ITransport> Listen(const std::string& host, uint16_t port, size_t maxLinks) override {
        return _network.Listen(host, port, maxLinks);
    }

private:
    InMemoryNetwork& _network;
};

} // namespace vexa
