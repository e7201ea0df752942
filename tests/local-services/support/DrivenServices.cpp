#include "tests/local-services/support/DrivenServices.h"

namespace vexa {

struct DrivenServices::Pending {
    /// None once it has ended.
    std::unique_ptr<IExchange> Exchange;
    Receiver Report;
};

class DrivenServices::Call final : public IHttpCall {
public:
    explicit Call(std::shared_ptr<Pending> pending) : _pending(std::move(pending)) {}

private:
    std::shared_ptr<Pending> _pending;
};

std::unique_ptr<IHttpCall> DrivenServices::Start(HttpRequest request, Receiver receiver) {
    request.Url.erase(0, request.Url.find('/', std::string_view("https://").size()));

    auto pending = std::make_shared<Pending>(Pending{Carry(std::move(request)), std::move(receiver)});
    _pending.push_back(pending);
    return std::make_unique<Call>(std::move(pending));
}

void DrivenServices::Update() {
    if (HoldsWinnings) {
        Hosted().UpdateMatches();
    } else {
        Hosted().Update();
    }

    std::erase_if(_pending, [](const auto& pending) { return pending.expired(); });
    for (const auto& waiting : std::vector(_pending)) {
        const auto pending = waiting.lock();
        if (!pending || !pending->Exchange) continue;
        if (auto progress = pending->Exchange->Advance()) {
            if (progress->IsLast) pending->Exchange.reset();
            pending->Report(std::move(*progress));
        }
    }
}

services::ServicesSettings DrivenServices::Seeded(services::ServicesSettings settings) {
    settings.Seed = settings.Seed.value_or(DefaultSeed);
    return settings;
}

} // namespace vexa
