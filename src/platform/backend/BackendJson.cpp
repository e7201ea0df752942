/*
 * Converts the backend's records to and from JSON where a plain field-by-field mapping is not
 * enough: dates, optional fields and JSON carried as text. The library finds the `to_json` and
 * `from_json` overloads by argument type, so nested records, such as the token inside a login
 * result, pass through them too.
 */
#include "platform/backend/BackendJson.h"

#include "core/JsonNesting.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace vexa {
namespace {

using Json = nlohmann::json;

std::string PrintDate(Clock::TimePoint time) {
    // Fractions of a second are dropped, rounding down also for times before 1970.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(seconds));
}

Clock::TimePoint ParseDate(const Json& json) {
    std::tm fields{};
    std::istringstream text(json.get<std::string>());
    // Reading stops after the seconds, so "2024-05-01T10:00:00.123Z" gives 10:00:00 and the rest
    // is ignored. The fields are taken as UTC.
    if (!(text >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S"))) throw std::invalid_argument("A date is malformed");

    // The clock spans only a few centuries, and "never" is often written as the year 9999.
    using std::chrono::seconds;
    // Clamping happens in whole seconds, before the conversion to the clock's own unit, which
    // could otherwise overflow.
    constexpr auto Reach = std::chrono::floor<seconds>(Clock::TimePoint::duration::max());
    return std::chrono::sys_seconds(std::clamp(seconds(timegm(&fields)), -Reach, Reach));
}

} // namespace

Json ParseForeignJson(std::string_view text) {
    if (!JsonNestsWithinLimit(text)) throw std::invalid_argument("The JSON is nested too deeply");
    return Json::parse(text);
}

std::string PrintJson(const Json& json) {
    // The library's default would throw on bytes that are not UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void to_json(Json& json, const GetEntityTokenResponse& response) {
    json = {{"Entity", response.Entity}, {"EntityToken", response.EntityToken}};
    if (response.TokenExpiration) json["TokenExpiration"] = PrintDate(*response.TokenExpiration);
}

void from_json(const Json& json, GetEntityTokenResponse& response) {
    response = {json.at("Entity"), json.at("EntityToken")};
    // A missing field and an explicit null both mean that no expiry is known.
    if (const auto expiry = json.value("TokenExpiration", Json()); !expiry.is_null()) {
        response.TokenExpiration = ParseDate(expiry);
    }
}

void to_json(Json& json, const TitleNewsItem& item) {
    json = {{"Title", item.Title}, {"Body", item.Body}, {"Timestamp", PrintDate(item.Timestamp)}};
}

void from_json(const Json& json, TitleNewsItem& item) {
    item = {json.at("Title"), json.at("Body"), ParseDate(json.at("Timestamp"))};
}

void to_json(Json& json, const ExecuteFunctionRequest& request) {
    // The text is parsed so that it is embedded as a value, not as a quoted string. Text that is
    // not JSON, the empty string included, throws here.
    json = {{"FunctionName", request.FunctionName}, {"FunctionParameter", Json::parse(request.FunctionParameter)}};
}

void from_json(const Json& json, ExecuteFunctionRequest& request) {
    request = {json.at("FunctionName"), PrintJson(json.value("FunctionParameter", Json()))};
}

void to_json(Json& json, const ExecuteFunctionResult& result) {
    json = {{"FunctionResult", Json::parse(result.FunctionResult)},
            {"ExecutionTimeMilliseconds", result.ExecutionTimeMilliseconds}};
}

void from_json(const Json& json, ExecuteFunctionResult& result) {
    // A missing result becomes the text "null", which `to_json` can parse again.
    result = {PrintJson(json.value("FunctionResult", Json())), json.value("ExecutionTimeMilliseconds", 0)};
}

} // namespace vexa
