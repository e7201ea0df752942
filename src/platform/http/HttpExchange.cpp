/*
 * Gathers the reports of one HTTP call in `_unread` for a coroutine that reads the answer.
 * `Receive` joins each report to the bytes not yet taken and wakes the reader through
 * `_progressed`. `ReadAll` waits for the last report, while `ReadLine` moves the bytes into
 * `_lines` as they come.
 */
#include "platform/http/HttpExchange.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace vexa {
namespace {

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char character) { return std::iscntrl(character); });
}

} // namespace

HttpExchange::HttpExchange(IHttpClient& client, HttpRequest request) {
    for (const auto& [name, value] : request.Headers) {
        if (HasControlCharacter(name + value)) throw HttpError("A request header holds a control character");
    }
    _call = client.Start(std::move(request), [this](HttpProgress progress) { Receive(std::move(progress)); });
}

Task<HttpResponse> HttpExchange::ReadAll() {
    while (!_unread.IsLast) co_await _progressed;
    ThrowIfBroken();
    co_return HttpResponse{_unread.Status, std::move(_unread.Bytes)};
}

Task<std::optional<std::string>> HttpExchange::ReadLine() {
    while (true) {
        ThrowIfRefused();
        _lines.Append(std::exchange(_unread.Bytes, {}));
        if (auto line = _lines.TakeLine()) co_return line;
        if (_unread.IsLast) break;
        co_await _progressed;
    }
    ThrowIfBroken();
    co_return _lines.TakeRest();
}

void HttpExchange::Receive(HttpProgress progress) {
    progress.Bytes = std::move(_unread.Bytes) + progress.Bytes;
    _unread = std::move(progress);
    // Only unread bytes count, so a stream whose lines are taken as they arrive may exceed the
    // limit in total.
    if (_unread.Bytes.size() > MaxBodySize) {
        _unread = {.IsLast = true, .Failure = "The answer is too large"};
        _call.reset();
    }

    // The reader that wakes here may destroy us.
    std::exchange(_progressed, {}).TrySet();
}

void HttpExchange::ThrowIfBroken() const {
    if (!_unread.Failure.empty()) throw HttpError(_unread.Failure);
}

void HttpExchange::ThrowIfRefused() const {
    // Status 0 means that none has come yet. 204 / 100 is 2 and passes; 302 / 100 is 3 and throws.
    const bool isKnown = _unread.Status != 0;
    if (isKnown && _unread.Status / 100 != 2) {
        throw HttpError(fmt::format("The service answered with HTTP status {}", _unread.Status));
    }
}

} // namespace vexa
