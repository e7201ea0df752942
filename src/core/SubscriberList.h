#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vexa {

/// The bookkeeping behind `Event`, the same for every signature.
class SubscriberList {
public:
    struct Subscriber {
        static constexpr uint64_t Subscribed = UINT64_MAX;
        static constexpr uint64_t Ended = 0;

        virtual ~Subscriber() = default;

        /// The number of the last raise that may call it.
        uint64_t LastRaise = Subscribed;
    };

    /// One raise. While any is under way, nobody is taken out of the list.
    class Walk {
    public:
        explicit Walk(std::shared_ptr<SubscriberList> list);
        ~Walk();

        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        /// The next one to call, or null at the end.
        Subscriber* Next();

    private:
        std::shared_ptr<SubscriberList> _list;
        uint64_t _raise;
        size_t _next = 0;
        size_t _end;
    };

    bool IsEmpty() const { return _subscribers.empty(); }
    bool IsClosed() const { return _closed; }

    Subscriber& Add(std::unique_ptr<Subscriber> subscriber);
    void Remove(Subscriber& subscriber, bool finishRaises);

    /// The event is gone: a raise that is under way calls nobody else.
    void Close() { _closed = true; }

private:
    void Sweep();

    std::vector<std::unique_ptr<Subscriber>> _subscribers;
    uint64_t _raises = 0;
    int _walks = 0;
    bool _needsSweep = false;
    bool _closed = false;
};

} // namespace vexa
