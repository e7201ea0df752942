/*
 * Turns each update of the Duke's hit counter into a number on his figure and, for low counts, a
 * note. The status bar follows the same counter by itself, with a gauge for every hit.
 */
#include "client/match-scene/visuals/travelers/DukeVisual.h"

#include "client/toolkit/effects/TextEffect.h"

namespace vexa {
namespace {

constexpr Color CountColor{0.63f, 0.21f, 1, 1};
constexpr int SmallestCountSize = 2;
constexpr int LargestCountSize = 20;

constexpr float NoteVolume = 0.2f;
constexpr ClipType RisingNotes[] = {ClipType::Duke_Increment_0, ClipType::Duke_Increment_1, ClipType::Duke_Increment_2,
                                    ClipType::Duke_Increment_3};
constexpr int NoteCount = std::size(RisingNotes);

} // namespace

DukeVisual::DukeVisual(const DukeTraveler& duke, VisualSeat seat) : TravelerVisual(duke, seat, Look) {
    const Counter& hits = duke.HitCountdown;
    StatusBar().AddCounterListener(hits, true);
    Listen(hits.Updated, [this, &hits] { OnHitCountdownUpdated(hits.CurrentCount()); });
    Listen(duke.Exploded, [this] { Explode(DrawnPosition()); });
}

void DukeVisual::OnHitCountdownUpdated(int count) const {
    // At zero there is no number to show, and the index count - 1 below would be out of range.
    if (count <= 0) return;

    SpawnOnVisual<TextEffect>(VisualItemType::TextEffect, Vec2(0), SideRotation())
        .AnimateSize(count, SmallestCountSize, LargestCountSize, CountColor);

    // Counts 1 to 4 play one note each, so 3 plays the note at index 2. A count of 5 sounds the
    // lowest and highest index together, and anything above shows its number in silence.
    if (count <= NoteCount) {
        PlaySound(RisingNotes[count - 1], NoteVolume);
    } else if (count == NoteCount + 1) {
        PlaySound(RisingNotes[0], NoteVolume);
        PlaySound(RisingNotes[NoteCount - 1], NoteVolume);
    }
}

} // namespace vexa
