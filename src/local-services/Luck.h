#pragma once

#include <algorithm>
#include <mutex>
#include <random>
#include <vector>

namespace vexa::services {

/// The services' source of chance. The backend and the matches draw from it on threads of their own.
class Luck {
public:
    explicit Luck(uint32_t seed) : _generator(seed) {}

    /// From 0 up to, but not including, `limit`.
    int Below(int limit) {
        const std::scoped_lock lock(_mutex);
        return std::uniform_int_distribution(0, limit - 1)(_generator);
    }

    int NextSeed() { return Below(std::numeric_limits<int>::max()); }

    /// `count` different items in any order, or all of them if there are no more.
    template <class T>
    std::vector<T> Pick(std::vector<T> items, size_t count) {
        {
            const std::scoped_lock lock(_mutex);
            std::ranges::shuffle(items, _generator);
        }
        items.resize(std::min(count, items.size()));
        return items;
    }

private:
    std::mutex _mutex;
    std::mt19937 _generator;
};

} // namespace vexa::services
