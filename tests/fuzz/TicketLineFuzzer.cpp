#include "tests/match-listener/TicketWatcher.h"
#include "tests/platform/http/ScriptedHttpClient.h"

#include <cstdlib>

namespace vexa {
namespace {

std::vector<std::string> HeardInPiecesOf(size_t pieceSize, std::string_view stream) {
    ScriptedHttpClient http;
    TicketWatcher watcher(http, "host", "entity", "ticket");
    for (size_t start = 0; start < stream.size(); start += pieceSize) {
        http.Stream(std::string(stream.substr(start, pieceSize)));
    }
    http.Answer();
    watcher.Listening.Result();
    return watcher.Heard;
}

} // namespace
} // namespace vexa

/// Whatever the service sends, the listener ends, and hears the same however the bytes were cut.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view stream(reinterpret_cast<const char*>(data), size);
    if (vexa::HeardInPiecesOf(size, stream) != vexa::HeardInPiecesOf(1 + size / 5, stream)) std::abort();
    return 0;
}
