/*
 * Sets up a libcurl handle from a request and turns what libcurl tells it into `HttpProgress`
 * reports. `OnBytes` reports each piece of the body as it comes; whoever drives the transfer then
 * calls `Finish`, whose report is marked as the last.
 */
#include "platform/http/CurlTransfer.h"

namespace vexa {
namespace {

constexpr long ConnectTimeoutMilliseconds = 10'000;

} // namespace

template <class T>
void CurlTransfer::Set(CURLoption option, T value) {
    curl_easy_setopt(Handle(), option, value);
}

CurlTransfer::CurlTransfer(const HttpRequest& request, std::string trustedCertificate, IHttpClient::Receiver report)
    : _report(std::move(report)) {
    Set(CURLOPT_URL, request.Url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "https");
    // Keeps libcurl from using signals for its timeouts, which does not go with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TCP_KEEPALIVE, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, ConnectTimeoutMilliseconds);
    Set(CURLOPT_ERRORBUFFER, _failure.data());
    Set(CURLOPT_WRITEFUNCTION, &OnBytes);
    Set(CURLOPT_WRITEDATA, this);
    if (request.Timeout) Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout->count()));

    for (const auto& [name, value] : request.Headers) {
        _headers.reset(curl_slist_append(_headers.release(), (name + ": " + value).c_str()));
    }
    // libcurl does not copy the list, so `_headers` keeps it for as long as the handle lives.
    Set(CURLOPT_HTTPHEADER, _headers.get());

    if (request.Body) {
        // The size must come first: the next option copies that many bytes, zero bytes included.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body->size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.Body->data());
    }

    if (!trustedCertificate.empty()) {
        curl_blob certificate{trustedCertificate.data(), trustedCertificate.size(), CURL_BLOB_COPY};
        Set(CURLOPT_CAINFO_BLOB, &certificate);
        // Clears the default sources, which would otherwise be trusted beside the blob.
        Set(CURLOPT_CAINFO, nullptr);
        Set(CURLOPT_CAPATH, nullptr);
        Set(CURLOPT_PROXY, "");
    }
}

void CurlTransfer::Finish(CURLcode result) {
    HttpProgress progress{.Status = Status(), .IsLast = true};
    if (result != CURLE_OK) progress.Failure = _failure.front() ? _failure.data() : curl_easy_strerror(result);
    _report(std::move(progress));
}

size_t CurlTransfer::OnBytes(char* bytes, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    transfer._report({.Status = transfer.Status(), .Bytes = std::string(bytes, size * count)});
    // Any other count makes libcurl abort the transfer.
    return size * count;
}

// Gives 0 until a response has begun.
int CurlTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

} // namespace vexa
