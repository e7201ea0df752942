/*
 * Keeps what the visuals share in order: how loud each clip has started in this frame, and which
 * visual belongs to which entity id.
 */
#include "client/match-scene/visuals/VisualContext.h"

#include "client/match-scene/visuals/EntityVisual.h"
#include "core/GameLog.h"

namespace vexa {

void VisualContext::PlaySound(ClipType clip, float volume) {
    float& started = StartedVolumes[static_cast<size_t>(clip)];
    // Volumes of 0.25, 0.5 and 0.5 in one frame start the clip twice: the last is no louder than
    // the one before.
    if (volume <= started) return;
    started = volume;
    Kit.AudioPlayer.PlaySound(clip, volume);
}

void VisualContext::AddToVisualList(EntityVisual& visual) {
    const GameEntity& entity = visual.Entity;
    // Ids serve as indices into the list, so entities must arrive as 0, 1, 2 and so on. After a
    // gap, lookups by id miss their visual.
    if (std::ssize(EntityVisuals) != entity.EntityGId) {
        GameLog::Warning("GameEntity GameId({}) was NOT the same as the EntityVisuals.Count({}). EntityInfo {}",
                         entity.EntityGId, EntityVisuals.size(), entity.EntityTypeUnion.ToString());
    }
    EntityVisuals.push_back(&visual);
}

EntityVisual& VisualContext::GetEntityVisualWithGId(const GameEntity& entity) const {
    return *EntityVisuals.at(static_cast<size_t>(entity.EntityGId));
}

} // namespace vexa
