/*
 * Looks up a link's address and has the engine open it, skipping missing or empty ones.
 */
#include "client/toolkit/helpers/HyperLinker.h"

#include "platform/engine/scene/Engine.h"

namespace vexa {

void HyperLinker::OpenURL(LinkType link) const {
    const auto target = URLs.find(link);
    if (target != URLs.end() && !target->second.empty()) _engine.OpenLink(target->second);
}

} // namespace vexa
