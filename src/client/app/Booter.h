#pragma once

#include "client/app/BootFailure.h"
#include "platform/engine/scene/Component.h"

#include <string>

namespace vexa {

struct DataContext;
struct Toolkit;

enum class BootState {
    LoggingIn,
    FailedToLogin,
    InitializingData,
    FailedToInitializeData,
    InitializingAssets,
    FailedToInitializeAssets,
    FailedToStartServices,
};

/// Takes the game from launch to its first screen: logs in, fetches the player's data and loads the assets.
class Booter final : public Component {
public:
    Booter(Node& node, Toolkit& kit, DataContext& data, BootServices services = {})
        : Component(node), _kit(kit), _data(data), _services(std::move(services)) {}

    /// The text is empty unless the state is a failure, after which nothing more happens. A failure's text is one
    /// sentence for the player.
    Event<BootState, const std::string&> BootStateChanged;
    Event<> Finished;

private:
    // Not in the constructor, so that there is time to subscribe.
    void OnStart() override { Run(Boot()); }

    Task<> Boot();

    Toolkit& _kit;
    DataContext& _data;
    BootServices _services;
};

} // namespace vexa
