#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::services {

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    PayloadTooLarge = 413,
    InternalServerError = 500,
    ServiceUnavailable = 503,
};

/// An HTTP request as the services see it, whatever carried it here.
struct ServiceRequest {
    static constexpr size_t MaxBodySize = 256 * 1024;

    std::string Path;
    std::map<std::string, std::string> Headers = {};
    std::string Body = {};

    /// The caller's IP address as the socket shows it, without the port; empty where no socket carried the request.
    /// Limits that are kept per caller count by it.
    std::string PeerAddress = {};

    /// The body that came was longer than `MaxBodySize`, and is not here: what carried it did not keep it.
    bool IsBodyTooLarge = false;

    /// The header's value whatever the case of its name; empty if it is missing.
    std::string Header(std::string_view name) const;

    /// The name or address by which the caller reached us, without the port; empty if it gave none that is sound.
    std::string Host() const;
};

/// An answer that goes on arriving. Dropping it tells the service that nobody listens any more.
class IResponseStream {
public:
    virtual ~IResponseStream() = default;

    /// What there is to send now, which may be no bytes; nothing once the stream has ended.
    virtual std::optional<std::string> Read() = 0;
};

struct ServiceResponse {
    HttpStatus Status = HttpStatus::Ok;
    std::string Body = {};

    /// Takes the place of the body.
    std::unique_ptr<IResponseStream> Stream = {};
};

} // namespace vexa::services
