#pragma once

#include "shared/RecordError.h"
#include "shared/envelope/Base64.h"
#include "shared/envelope/Compression.h"

#include <functional>

// A root record travels and is stored as text: the Base64 of the Brotli stream of its FlatBuffers buffer.
// RootRecords.h lists the roots.

namespace vexa {

struct MatchHistoryEntry;

template <class Root>
std::vector<uint8_t> WriteFlatBuffer(const Root& record);

/// Throws `RecordError` for a buffer that does not verify, or that holds a value that cannot exist.
template <class Root>
Root ReadFlatBuffer(std::span<const uint8_t> buffer);

template <class Root>
std::string FlatSerialize(const Root& record) {
    return ToBase64(Compress(WriteFlatBuffer(record)));
}

/// Throws `RecordError`.
template <class Root>
Root Deserialize(std::string_view text) {
    return ReadFlatBuffer<Root>(Decompress(FromBase64(text)));
}

/// Hears which replay of a history was left out (counting from 0) and why.
using LeftOutReplay = std::function<void(size_t index, const RecordError& why)>;

/// A match history read replay by replay: one that holds a value this version cannot read is left out, and the
/// others are kept. Throws `RecordError` only for a text or a buffer that is damaged as a whole.
MatchHistoryEntry DeserializeMatchHistory(std::string_view text, const LeftOutReplay& leftOut);

} // namespace vexa
