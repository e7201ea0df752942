#pragma once

#include "core/Mailbox.h"
#include "platform/http/IHttpClient.h"

#include <thread>

namespace vexa {

/// The real HTTPS client: libcurl on a thread of its own, with the server's certificate and name checked.
class HttpsClient final : public IHttpClient {
public:
    /// With a `trustedCertificate` (PEM), that alone is trusted and no proxy is used; without, the system's list is.
    explicit HttpsClient(Mailbox mainThread, std::string trustedCertificate = {});
    ~HttpsClient() override;

    std::unique_ptr<IHttpCall> Start(HttpRequest request, Receiver receiver) override;

private:
    class Worker;
    class Call;

    Mailbox _mainThread;
    std::string _trustedCertificate;
    std::shared_ptr<Worker> _worker; // A call may outlive the client.
    std::thread _thread;
};

} // namespace vexa
