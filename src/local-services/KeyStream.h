#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

struct evp_cipher_ctx_st;

namespace vexa::services {

/// Random bits that nobody can foresee without the key, even after seeing any number of them: the key stream of
/// ChaCha20. It serves as a generator for the standard distributions.
class KeyStream {
public:
    using result_type = uint64_t;

    static constexpr size_t KeyBytes = 32;

    /// Without a seed, keyed with the system's randomness. With one, keyed with a digest of the seed and `name`, so
    /// that each name gives a stream of its own and the same one on every run.
    static KeyStream Keyed(std::optional<uint32_t> seed, std::string_view name);

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()();

private:
    static constexpr size_t BufferBytes = 512;

    explicit KeyStream(std::string_view key);

    void Refill();

    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> _cipher;
    unsigned char _buffer[BufferBytes] = {};
    size_t _used = BufferBytes;
};

} // namespace vexa::services
