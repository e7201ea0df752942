#include "tests/local-services/support/InMemoryServices.h"

namespace vexa {
namespace {

services::ServicesSettings Seeded(services::ServicesSettings settings) {
    settings.Seed = settings.Seed.value_or(InMemoryServices::DefaultSeed);
    return settings;
}

std::string PathOf(const std::string& url) {
    return url.substr(url.find('/', std::string_view("https://").size()));
}

} // namespace

struct InMemoryServices::Exchange {
    services::ServiceRequest Request;
    Receiver Report;
    std::unique_ptr<services::IResponseStream> Stream = {};
    bool HasEnded = false;
};

class InMemoryServices::Call final : public IHttpCall {
public:
    explicit Call(std::shared_ptr<Exchange> exchange) : _exchange(std::move(exchange)) {}

private:
    std::shared_ptr<Exchange> _exchange;
};

InMemoryServices::InMemoryServices(const Clock& clock, services::ServicesSettings settings)
    : _services(Seeded(std::move(settings)), clock, Network) {}

std::unique_ptr<IHttpCall> InMemoryServices::Start(HttpRequest request, Receiver receiver) {
    auto exchange = std::make_shared<Exchange>(
        Exchange{{PathOf(request.Url), request.Headers, request.Body.value_or("")}, std::move(receiver)});
    _exchanges.push_back(exchange);
    return std::make_unique<Call>(std::move(exchange));
}

void InMemoryServices::Update() {
    _services.Update();

    std::erase_if(_exchanges, [](const auto& exchange) { return exchange.expired(); });
    for (const auto& waiting : std::vector(_exchanges)) {
        const auto exchange = waiting.lock();
        if (!exchange || exchange->HasEnded) continue;
        if (auto progress = Advance(*exchange)) {
            exchange->HasEnded = progress->IsLast;
            if (exchange->HasEnded) exchange->Stream.reset();
            exchange->Report(std::move(*progress));
        }
    }
}

std::optional<HttpProgress> InMemoryServices::Advance(Exchange& exchange) {
    if (IsOffline) return HttpProgress{.IsLast = true, .Failure = "The services cannot be reached"};

    if (!exchange.Stream) {
        auto [status, body, stream] = _services.Answer(exchange.Request);
        if (!stream) return HttpProgress{static_cast<int>(status), std::move(body), true};
        exchange.Stream = std::move(stream);
    }

    const auto bytes = exchange.Stream->Read();
    if (bytes && bytes->empty()) return std::nullopt;
    return HttpProgress{static_cast<int>(services::HttpStatus::Ok), bytes.value_or(""), !bytes};
}

} // namespace vexa
