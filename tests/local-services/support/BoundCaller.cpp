#include "tests/local-services/support/BoundCaller.h"

#include "platform/backend/BackendJson.h"
#include "platform/backend/BackendProtocol.h"
#include "platform/storage/Secrets.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace vexa {

struct BoundCaller::Handle {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> Easy{curl_easy_init(), curl_easy_cleanup};
    std::string Interface;
    std::string Certificate;
};

namespace {

size_t Append(char* bytes, size_t size, size_t count, void* answer) {
    static_cast<std::string*>(answer)->append(bytes, size * count);
    return size * count;
}

} // namespace

BoundCaller::BoundCaller(const std::string& sourceAddress, const std::string& domain, const std::string& certificate,
                         const std::string& secret)
    : _handle(std::make_unique<Handle>()), _domain(domain) {
    _handle->Interface = "host!" + sourceAddress;
    _handle->Certificate = certificate;
    const auto data = Post(BackendProtocol::LoginWithGooglePlayGamesServices,
                           PrintJson(LoginWithGooglePlayGamesServicesRequest{Sha256Hex(secret), true}));
    const auto login = ParseForeignJson(data).get<LoginResult>();
    EntityId = login.EntityToken.Entity.Id;
    _token = login.EntityToken.EntityToken;
}

BoundCaller::BoundCaller(const std::string& sourceAddress, const BoundCaller& player)
    : EntityId(player.EntityId), _handle(std::make_unique<Handle>()), _domain(player._domain), _token(player._token) {
    _handle->Interface = "host!" + sourceAddress;
    _handle->Certificate = player._handle->Certificate;
}

BoundCaller::~BoundCaller() = default;

GetEntityLeaderboardResponse BoundCaller::Leaderboard(const GetEntityLeaderboardRequest& request) {
    return ParseForeignJson(Post(BackendProtocol::GetLeaderboard, PrintJson(request)))
        .get<GetEntityLeaderboardResponse>();
}

std::string BoundCaller::Execute(const std::string& function, const std::string& parameter) {
    const auto data = Post(BackendProtocol::ExecuteFunction, PrintJson(ExecuteFunctionRequest{function, parameter}));
    return ParseForeignJson(data).get<ExecuteFunctionResult>().FunctionResult;
}

std::string BoundCaller::Post(std::string_view path, const std::string& body) {
    CURL* easy = _handle->Easy.get();
    const std::string url = fmt::format("https://{}{}", _domain, path);
    curl_blob certificate{_handle->Certificate.data(), _handle->Certificate.size(), CURL_BLOB_NOCOPY};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
    headers.reset(curl_slist_append(headers.release(), "Content-Type: application/json"));
    if (!_token.empty()) {
        const std::string token = fmt::format("{}: {}", BackendProtocol::TokenHeader, _token);
        headers.reset(curl_slist_append(headers.release(), token.c_str()));
    }

    std::string answer;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_INTERFACE, _handle->Interface.c_str());
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &certificate);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 10'000L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
    if (const CURLcode status = curl_easy_perform(easy); status != CURLE_OK) {
        throw std::runtime_error(std::string("The call failed: ") + curl_easy_strerror(status));
    }

    const auto json = ParseForeignJson(answer);
    if (json.at("code") != 200) throw std::runtime_error("The call was refused: " + answer);
    return json.at("data").dump();
}

} // namespace vexa
