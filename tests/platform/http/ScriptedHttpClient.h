#pragma once

#include "platform/http/IHttpClient.h"

#include <vector>

namespace vexa {

/// An HTTP client whose answers a test gives by hand, to the latest request.
class ScriptedHttpClient final : public IHttpClient {
public:
    std::unique_ptr<IHttpCall> Start(HttpRequest request, Receiver receiver) override {
        Requests.push_back(std::move(request));
        auto call = std::make_unique<Call>();
        _latest = call->Addressee = std::make_shared<Receiver>(std::move(receiver));
        return call;
    }

    void Report(HttpProgress progress) {
        if (const auto receiver = _latest.lock()) (*receiver)(std::move(progress));
    }

    void Stream(std::string bytes) { Report({200, std::move(bytes)}); }
    void Answer(std::string body = {}, int status = 200) { Report({status, std::move(body), true}); }

    bool IsCallHeld() const { return !_latest.expired(); }

    std::vector<HttpRequest> Requests;

private:
    struct Call final : IHttpCall {
        std::shared_ptr<Receiver> Addressee;
    };

    std::weak_ptr<Receiver> _latest;
};

} // namespace vexa
