/*
 * Looks up a request's headers whatever their case, and takes from `Host` a name made only of
 * letters, digits, dots and hyphens.
 */
#include "local-services/ServiceRequest.h"

#include <algorithm>
#include <cctype>

namespace vexa::services {

std::string ServiceRequest::Header(std::string_view name) const {
    const auto lower = [](unsigned char character) { return std::tolower(character); };
    for (const auto& [key, value] : Headers) {
        if (std::ranges::equal(key, name, {}, lower, lower)) return value;
    }
    return {};
}

std::string ServiceRequest::Host() const {
    const std::string hostAndPort = Header("Host");
    // "localhost:8080" gives "localhost"; "[::1]:8080" gives "[", which the check below turns into
    // an empty result.
    const std::string host = hostAndPort.substr(0, hostAndPort.find(':'));
    const auto fitsAHost = [](unsigned char character) {
        return std::isalnum(character) || character == '.' || character == '-';
    };
    return std::ranges::all_of(host, fitsAHost) ? host : "";
}

} // namespace vexa::services
