#pragma once

#include "client/app/BootMessageLayout.h"
#include "client/app/Booter.h"

namespace vexa {

/// Tells the player how far start-up has come, or why it stopped.
class BootMessageDisplay final : public Component {
public:
    BootMessageDisplay(Node& node, const Booter& booter);

private:
    void Show(BootState state, const std::string& error);

    BootMessageLayout _layout;
};

} // namespace vexa
