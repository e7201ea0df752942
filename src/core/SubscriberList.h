#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vexa {

/// The bookkeeping behind `Event`, the same for every signature.
class SubscriberList {
public:
    struct Subscriber {
        virtual ~Subscriber() = default;

        bool HasEnded = false;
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
        size_t _next = 0;
        size_t _end;
    };

    bool IsEmpty() const { return _subscribers.empty(); }
    bool IsClosed() const { return _closed; }

    Subscriber& Add(std::unique_ptr<Subscriber> subscriber);
    void Remove(Subscriber& subscriber);

    /// The event is gone: a raise that is under way calls nobody else.
    void Close() { _closed = true; }

private:
    void Sweep();

    std::vector<std::unique_ptr<Subscriber>> _subscribers;
    int _walks = 0;
    bool _needsSweep = false;
    bool _closed = false;
};

} // namespace vexa
