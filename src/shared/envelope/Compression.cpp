/*
 * Runs whole buffers through Brotli's streaming coders. Both directions offer the coder no output
 * buffer, take what it holds inside instead, and append that piece by piece until nothing is
 * pending.
 */
#include "shared/envelope/Compression.h"

#include "shared/RecordError.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <memory>

namespace vexa {

std::vector<uint8_t> Compress(std::span<const uint8_t> data) {
    const std::unique_ptr<BrotliEncoderState, decltype(&BrotliEncoderDestroyInstance)> encoder(
        BrotliEncoderCreateInstance(nullptr, nullptr, nullptr), BrotliEncoderDestroyInstance);

    std::vector<uint8_t> stream;
    const uint8_t* input = data.data();
    size_t inputLeft = data.size();
    do {
        size_t size = 0;
        // A flush pushes out everything taken in so far but writes no closing block. It is
        // repeated with the same operation until the input is used up and the output is drained.
        if (!BrotliEncoderCompressStream(encoder.get(), BROTLI_OPERATION_FLUSH, &inputLeft, &input, &size, nullptr,
                                         nullptr)) {
            throw std::runtime_error("Compression failed");
        }
        // A size of 0 asks for all that is ready. The pointer lasts only until the next call on
        // the coder, so the bytes are copied at once.
        const uint8_t* output = BrotliEncoderTakeOutput(encoder.get(), &size);
        stream.insert(stream.end(), output, output + size);
    } while (inputLeft > 0 || BrotliEncoderHasMoreOutput(encoder.get()));
    return stream;
}

std::vector<uint8_t> Decompress(std::span<const uint8_t> stream) {
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);

    std::vector<uint8_t> data;
    const uint8_t* input = stream.data();
    size_t inputLeft = stream.size();
    BrotliDecoderResult result{};
    do {
        size_t size = 0;
        result = BrotliDecoderDecompressStream(decoder.get(), &inputLeft, &input, &size, nullptr, nullptr);
        if (result == BROTLI_DECODER_RESULT_ERROR) {
            throw RecordError("The bytes are not a Brotli stream");
        }
        const uint8_t* output = BrotliDecoderTakeOutput(decoder.get(), &size);
        // Checked before the piece is appended, so `data` never grows past the limit.
        if (data.size() + size > MaxInflatedSize) {
            throw RecordError("The stream inflates beyond its limit");
        }
        data.insert(data.end(), output, output + size);
    } while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT || BrotliDecoderHasMoreOutput(decoder.get()));
    return data;
}

} // namespace vexa
