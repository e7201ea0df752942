#include "tests/local-services/support/InMemoryServices.h"

namespace vexa {

class InMemoryServices::Exchange final : public IExchange {
public:
    Exchange(InMemoryServices& host, services::ServiceRequest request) : _host(host), _request(std::move(request)) {}

    std::optional<HttpProgress> Advance() override {
        if (_host.IsOffline) return HttpProgress{.IsLast = true, .Failure = "The services cannot be reached"};

        if (!_stream) {
            auto [status, body, stream] = _host.Answer(_request);
            if (!stream) return HttpProgress{static_cast<int>(status), std::move(body), true};
            _stream = std::move(stream);
        }

        const auto bytes = _stream->Read();
        if (bytes && bytes->empty()) return std::nullopt;
        return HttpProgress{static_cast<int>(services::HttpStatus::Ok), bytes.value_or(""), !bytes};
    }

private:
    InMemoryServices& _host;
    services::ServiceRequest _request;
    std::unique_ptr<services::IResponseStream> _stream;
};

InMemoryServices::InMemoryServices(const Clock& clock, services::ServicesSettings settings)
    : _services(Seeded(std::move(settings)), clock, Network) {}

std::unique_ptr<DrivenServices::IExchange> InMemoryServices::Carry(HttpRequest request) {
    return std::make_unique<Exchange>(
        *this, services::ServiceRequest{request.Url, request.Headers, request.Body.value_or("")});
}

} // namespace vexa
