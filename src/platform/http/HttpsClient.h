#pragma once

#include "core/Mailbox.h"
#include "platform/http/IHttpClient.h"

#include <thread>

namespace vexa {

/// The real HTTPS client: libcurl on a thread of its own, with the server's certificate and name checked. A call rides
/// a connection that an earlier one left open, where the server kept it.
class HttpsClient final : public IHttpClient {
public:
    /// With a `trustedCertificate` (PEM), that alone is trusted and no proxy is used; without, the system's list is.
    explicit HttpsClient(Mailbox mainThread, std::string trustedCertificate = {});
    ~HttpsClient() override;

    std::unique_ptr<IHttpCall> Start(HttpRequest request, Receiver receiver) override;

    /// The connections that the finished calls have opened so far; a call on a kept connection opened none. From any
    /// thread.
    size_t ConnectionsOpened() const;

private:
    class Worker;
    class Call;

    Mailbox _mainThread;
    std::string _trustedCertificate;
    std::shared_ptr<Worker> _worker; // A call may outlive the client.
    std::thread _thread;
};

} // namespace vexa
