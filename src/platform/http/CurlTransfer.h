/*
 * Owns the libcurl handle of one request and what that handle points to, from the setup in the
 * constructor to the last report in `Finish`.
 */
#pragma once

#include "platform/http/IHttpClient.h"

#include <curl/curl.h>

#include <array>

namespace vexa {

/// One request as libcurl sees it. It reports its progress on the thread that drives it.
class CurlTransfer {
public:
    CurlTransfer(const HttpRequest& request, std::string trustedCertificate, IHttpClient::Receiver report);
    // The handle holds the addresses of this object and its error buffer, so neither may move.
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return _handle.get(); }

    void Finish(CURLcode result);

private:
    static size_t OnBytes(char* bytes, size_t size, size_t count, void* self);

    template <class T>
    void Set(CURLoption option, T value);
    int Status() const;

    IHttpClient::Receiver _report;
    std::array<char, CURL_ERROR_SIZE> _failure{};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    // Declared last to be cleaned up first, while the header list and error buffer still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

} // namespace vexa
