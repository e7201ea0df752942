#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vexa {

struct HttpRequest {
    std::string Url;
    std::map<std::string, std::string> Headers = {};

    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> Body = {};

    /// For the whole exchange. Without one, only connecting is limited.
    std::optional<std::chrono::milliseconds> Timeout = {};
};

/// What has come of a request since the last report.
struct HttpProgress {
    int Status = 0;
    std::string Bytes = {};
    bool IsLast = false;

    /// Why the exchange broke off; empty if it did not.
    std::string Failure = {};
};

/// A request under way. Dropping it ends the request, and nothing more is reported.
class IHttpCall {
public:
    virtual ~IHttpCall() = default;
};

/// Sends HTTPS requests without blocking. `HttpExchange` is the comfortable way to use it.
class IHttpClient {
public:
    using Receiver = std::function<void(HttpProgress)>;

    virtual ~IHttpClient() = default;

    /// `receiver` is called on the main thread, in order, and never from within this call. It may drop the call.
    virtual std::unique_ptr<IHttpCall> Start(HttpRequest request, Receiver receiver) = 0;
};

} // namespace vexa
