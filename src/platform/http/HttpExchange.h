#pragma once

#include "core/Completion.h"
#include "core/Task.h"
#include "platform/http/IHttpClient.h"
#include "platform/http/LineBuffer.h"

#include <stdexcept>

namespace vexa {

/// A request that could not be made, or an answer that broke off.
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HttpResponse {
    int Status = 0;
    std::string Body;
};

/// One request and its answer, read either whole or line by line. Dropping it ends the request.
class HttpExchange {
public:
    static constexpr size_t MaxBodySize = 16 * 1024 * 1024;

    /// Throws `HttpError`, and sends nothing, if a header holds a line break or another control character.
    HttpExchange(IHttpClient& client, HttpRequest request);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    /// The answer, whatever its status. Throws `HttpError` if none came whole.
    Task<HttpResponse> ReadAll();

    /// The next line of the answer, or nothing at its end. Throws `HttpError` for a status other than success and,
    /// after the lines that did arrive, for a broken stream; see `LineBuffer` for an overlong line.
    Task<std::optional<std::string>> ReadLine();

    /// The service has answered with success so far, whatever came of the answer after.
    bool IsAnswered() const { return _unread.Status / 100 == 2; }

private:
    void Receive(HttpProgress progress);
    void ThrowIfBroken() const;
    void ThrowIfRefused() const;

    HttpProgress _unread;
    LineBuffer _lines;
    Completion<> _progressed;
    std::unique_ptr<IHttpCall> _call;
};

} // namespace vexa
