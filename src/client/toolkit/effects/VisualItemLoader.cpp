/*
 * Turns an effect type into a pool template, reading its file on the first request. The type gives
 * a path, the file gives a kind and a look, and the kind picks the function that adds the matching
 * component to a new node. Finished templates stay in a map, so later requests skip the file.
 */
#include "client/toolkit/effects/VisualItemLoader.h"

#include "client/toolkit/effects/EffectFile.h"
#include "client/toolkit/effects/LineEffect.h"
#include "client/toolkit/effects/ParticleEffectItem.h"
#include "client/toolkit/effects/PatternedLineEffect.h"
#include "client/toolkit/effects/SpineEffect.h"
#include "client/toolkit/effects/SpriteCutoffEffect.h"
#include "client/toolkit/effects/SpriteEffect.h"
#include "client/toolkit/effects/StatusGaugeRenderer.h"
#include "client/toolkit/effects/TextEffect.h"
#include "client/toolkit/effects/TextureScroller.h"
#include "client/toolkit/effects/TrailEffect.h"
#include "core/GameLog.h"
#include "platform/engine/assets/AssetLoader.h"

namespace vexa {
namespace {

using Builder = void (*)(Node&, const EffectTemplate&);

template <class Effect>
void Build(Node& node, const EffectTemplate& look) {
    node.Add<Effect>(look);
}

// An unknown kind throws, which `TryGetVisualItem` turns into a warning and a null result.
Builder BuilderFor(std::string_view kind) {
    constexpr std::pair<std::string_view, Builder> Kinds[] = {
        {"particles", Build<ParticleEffectItem>},
        {"trail", Build<TrailEffect>},
        {"line", Build<LineEffect>},
        {"patterned-line", Build<PatternedLineEffect>},
        {"sprite", Build<SpriteEffect>},
        {"cutoff-sprite", Build<SpriteCutoffEffect>},
        {"skeleton", Build<SpineEffect>},
        {"gauge", Build<StatusGaugeRenderer>},
        {"text", Build<TextEffect>},
        {"scroller", Build<TextureScroller>},
    };
    for (const auto& [name, builder] : Kinds) {
        if (name == kind) return builder;
    }
    throw std::runtime_error(fmt::format("there is no kind of effect called \"{}\"", kind));
}

} // namespace

const PoolTemplate* VisualItemLoader::TryGetVisualItem(VisualItemType type) {
    if (const auto found = _visualItems.find(type); found != _visualItems.end()) return &found->second;

    const std::string_view address = VisualItemTypeToPath(type);
    if (address.empty()) return nullptr;

    try {
        // The entry is made only after `Load` succeeds, so a failed type is read, and warned
        // about, again on the next request. Map entries do not move, so the returned pointer
        // survives later insertions.
        return &_visualItems.emplace(type, Load(std::string(address))).first->second;
    } catch (const std::exception& error) {
        GameLog::Warning("Cannot load the effect {}: {}", address, error.what());
        return nullptr;
    }
}

PoolTemplate VisualItemLoader::Load(std::string address) {
    EffectFile file = ReadEffectFile(_assets.LoadText("effects/" + address + ".json"), _blank, _assets);
    const Builder build = BuilderFor(file.Kind);
    // The builder keeps a reference to this look, and a deque leaves its elements in place when it
    // grows at the end; a vector could move them.
    const EffectTemplate& look = _looks.emplace_back(std::move(file.Look));
    return {std::move(address), [build, &look](Node& node) { build(node, look); }};
}

} // namespace vexa
