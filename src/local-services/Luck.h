#pragma once

#include "core/Mutex.h"
#include "local-services/KeyStream.h"

#include <algorithm>
#include <random>
#include <vector>

namespace vexa::services {

/// One of the services' sources of chance. The backend and the matches draw from it on threads of their own.
class Luck {
public:
    explicit Luck(KeyStream stream) : _generator(std::move(stream)) {}

    /// From 0 up to, but not including, `limit`.
    int Below(int limit) EXCLUDES(_mutex) {
        const MutexLock lock(_mutex);
        return std::uniform_int_distribution(0, limit - 1)(_generator);
    }

    int NextSeed() { return Below(std::numeric_limits<int>::max()); }

    /// As many bits as key this source, for a generator of another kind that must be as hard to foresee.
    std::vector<uint32_t> NextKey() EXCLUDES(_mutex) {
        const MutexLock lock(_mutex);
        std::vector<uint32_t> words(KeyStream::KeyBytes / sizeof(uint32_t));
        for (uint32_t& word : words) word = static_cast<uint32_t>(_generator());
        return words;
    }

    /// `count` different items in any order, or all of them if there are no more.
    template <class T>
    std::vector<T> Pick(std::vector<T> items, size_t count) EXCLUDES(_mutex) {
        {
            const MutexLock lock(_mutex);
            std::ranges::shuffle(items, _generator);
        }
        items.resize(std::min(count, items.size()));
        return items;
    }

private:
    Mutex _mutex;
    KeyStream _generator GUARDED_BY(_mutex);
};

/// The services' chance, in two streams that tell nothing of each other, so that what a player is shown gives away
/// nothing of what is still to come. With a seed, both are fixed by it.
struct Chances {
    explicit Chances(std::optional<uint32_t> seed)
        : Shown(KeyStream::Keyed(seed, "shown")), Hidden(KeyStream::Keyed(seed, "hidden")) {}

    /// What every player is shown: new players' names and match seeds.
    Luck Shown;

    /// What would be worth foreseeing: drops, offers, and the AI opponent's team and aim.
    Luck Hidden;
};

} // namespace vexa::services
