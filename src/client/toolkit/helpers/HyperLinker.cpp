#include "client/toolkit/helpers/HyperLinker.h"

#include "platform/engine/scene/Engine.h"

namespace vexa {

void HyperLinker::OpenURL(LinkType link) const {
    _engine.OpenLink(URLs.at(link));
}

} // namespace vexa
