/*
 * Feeds fuzzer input to the readers of binary records and of the compressed stream, and aborts
 * when a record does not survive being written and read again. The input chooses between raw text,
 * raw bytes for a picked record type, and a valid sample that is damaged first. A RecordError is
 * an accepted refusal and ends the run quietly.
 */
#include "shared/envelope/Envelope.h"
#include "tests/shared/SampleRecords.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace vexa {
namespace {

using Bytes = std::vector<uint8_t>;

/// Whatever was read can be written again, and then reads the same.
template <class Root>
void ReadAndRewrite(const Bytes& buffer) {
    // The two written forms are compared, not the input, because different buffer layouts can hold
    // the same record.
    const Bytes written = WriteFlatBuffer(ReadFlatBuffer<Root>(buffer));
    if (WriteFlatBuffer(ReadFlatBuffer<Root>(written)) != written) std::abort();
}

/// Random bytes seldom get far into a buffer or a stream, so some inputs damage a good one instead.
Bytes Damaged(Bytes bytes, FuzzedDataProvider& input) {
    while (input.remaining_bytes() > 0) {
        // The buffer must not be empty, or size() - 1 would wrap round to the largest size_t.
        const auto at = input.ConsumeIntegralInRange<size_t>(0, bytes.size() - 1);
        bytes[at] = input.ConsumeIntegral<uint8_t>();
    }
    return bytes;
}

void Fuzz(FuzzedDataProvider input) {
#define READER(Root) ReadAndRewrite<Root>,
    static constexpr void (*Readers[])(const Bytes&) = {VEXA_ROOT_RECORDS(READER)};
    // Static, so that the samples are built once and not for each input.
    static const Bytes PlayerData = WriteFlatBuffer(SamplePlayerData());
    static const Bytes History = WriteFlatBuffer(MatchHistoryEntry{{SampleReplay()}});
    static const Bytes Stream = Compress(PlayerData);

    const auto read = input.PickValueInArray(Readers);
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0: Deserialize<FlatGetDataResult>(input.ConsumeRemainingBytesAsString()); break;
    case 1: read(input.ConsumeRemainingBytes<uint8_t>()); break;
    case 2: ReadAndRewrite<FlatGetDataResult>(Decompress(Damaged(Stream, input))); break;
    case 3: ReadAndRewrite<FlatGetDataResult>(Damaged(PlayerData, input)); break;
    default: ReadAndRewrite<MatchHistoryEntry>(Damaged(History, input));
    }
}

} // namespace
} // namespace vexa

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        vexa::Fuzz({data, size});
    } catch (const vexa::RecordError&) {
    }
    return 0;
}
