/*
 * Makes weighted random gestures on a running game, one per Move. A move takes a fresh ScreenView,
 * tallies its sights, picks a gesture by a chain of throws and then pauses. The gestures put
 * themselves on a bounded trail, and the pause adds its length to the last entry, so a gesture
 * must have noted something before Pause runs. Tap counts feed back into the choice of buttons.
 * Chance comes from one seeded dice, so adding or reordering a throw changes what follows for a
 * given seed.
 */
#include "tests/journeys/fingers/RandomFingers.h"

#include "client/match-scene/GameSceneOrchestrator.h"
#include "tests/client/match-scene/support/HandDriver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace vexa {
namespace {

constexpr double LongFrame = 0.25;
constexpr size_t TrailLength = 25;
/// A match takes minutes, so its buttons are shunned until the menu has had this many moves.
constexpr int MovesBetweenMatches = 400;

constexpr const char* Texts[] = {"a",       "Fox",     " ",    "7-_!",     "<color=\"red\">",
                                 "{0}%s\\", "é漢字🙂", "\n\t", "\xff\xc3", "AVeryLongNameThatGoesOnAndOn"};

bool StartsMatch(const Node& button) {
    return button.Name() == "Play" || button.Name() == "Train";
}

// The parent's name keeps buttons of the same name apart in the tally and on the trail. The button
// must have a parent.
std::string NameOf(const Node& button) {
    return button.Parent()->Name() + "/" + button.Name();
}

} // namespace

void RandomFingers::Move() {
    const ScreenView view(_game);
    // A sight counts only if the previous move did not have it, so a screen that stays for ten
    // moves counts once. _sights must still hold the previous view here.
    for (const std::string& sight : view.Sights) _visits[sight] += !_sights.contains(sight);
    _sights = view.Sights;
    _movesSinceMatch = IsInMatch() ? 0 : _movesSinceMatch + 1;

    // Each chance applies to what the ones before it left over. In the menu with the keyboard
    // closed that makes 1% typing, 69% button taps, 15% swipes, 9% blind taps, 4% scribbles and 2%
    // looking away.
    if (Chance(_game.GetEngine().GetKeyboard().IsOpen() ? 0.7f : 0.01f)) {
        Type();
    } else if (IsInMatch() && Chance(0.5f)) {
        LaunchCard(view);
    } else if (Chance(0.7f)) {
        TapButton(view);
    } else if (Chance(0.5f)) {
        Swipe();
    } else if (Chance(0.6f)) {
        TapBlindly();
    } else if (Chance(0.6f)) {
        Scribble();
    } else {
        LookAway();
    }

    if (Chance(0.03f)) _game.CountDrawCalls();
    Pause();
}

void RandomFingers::Wait(double seconds) {
    // Wait(0.6) steps by 0.25, 0.25 and 0.1; zero or less steps not at all.
    for (; seconds > 0; seconds -= LongFrame) _game.StepBy(std::min(seconds, LongFrame));
}

std::string RandomFingers::Trail() const {
    return fmt::format("{}\nwith {} on screen", fmt::join(_trail, "\n"), fmt::join(_sights, ", "));
}

void RandomFingers::TapButton(const ScreenView& view) {
    // Sorting by these keys shuffles the buttons, with each as likely to come first as it is appealing.
    std::multimap<float, const Node*> shuffled;
    // The negated logarithm is an exponential draw with the appeal as its rate, and the smallest
    // key comes first. With appeals 1 and 0.25 the first button leads four times in five; a
    // fraction of 0.5 would give them keys 0.69 and 2.77.
    for (const Node* button : view.Buttons)
        shuffled.emplace(-std::log1p(-_dice.Fraction()) / AppealOf(*button), button);

    for (const auto& [key, button] : shuffled) {
        const auto point = view.Reach(*button);
        if (!point) continue;

        ++_tapsByName[NameOf(*button)];
        Note("tap " + NameOf(*button));
        _game.Press(*point);
        if (Chance(0.05f)) Wait(_dice.Between(0, 1));
        _game.Release();
        // The point dates from before the first tap, so the second one hits whatever lies there by
        // now.
        if (Chance(0.1f)) {
            Note("and again");
            _game.Tap(*point);
        }
        return;
    }
    TapBlindly();
}

void RandomFingers::TapBlindly() {
    const Vec2 point = Anywhere();
    Note(fmt::format("tap {:.0f}, {:.0f}", point.x, point.y));
    _game.Tap(point);
}

void RandomFingers::Swipe() {
    const Vec2 from = Anywhere();
    const float length = _dice.Between(-800, 800);
    const Vec2 way = Chance(0.3f) ? Vec2(length, 0) : Vec2(0, length);
    Note(fmt::format("swipe {:.0f}, {:.0f} by {:.0f}, {:.0f}", from.x, from.y, way.x, way.y));
    _game.Drag(from, from + way, _dice.Between(0, 0.1f));
}

void RandomFingers::Scribble() {
    Note("scribble");
    _game.Press(Anywhere());
    for (int strokes = _dice.Roll(1, 3); strokes > 0; --strokes) {
        // Strokes may leave the screen on any side: at a width of 540, x runs from -130 to 626.
        _game.MoveTo(Anywhere() * 1.4f - Vec2(130), 0.03);
        if (Chance(0.3f)) Wait(_dice.Between(0, 1));
    }
    // Here the focus is lost while the finger is still down.
    if (Chance(0.1f)) LookAway();
    _game.Release();
}

void RandomFingers::LaunchCard(const ScreenView& view) {
    const auto card = view.Reach(fmt::format("Card{}", _dice.Roll(0, 7)));
    if (!card) return TapButton(view);

    const HandDriver hand(_game, _game.MatchScene());
    const Vec2 launch{_dice.Between(-5, 5), _dice.Between(-2, 8)};
    Note(fmt::format("launch the card at {:.0f}, {:.0f} by {:.1f}, {:.1f}", card->x, card->y, launch.x, launch.y));
    _game.Tap(*card);
    _game.Drag(hand.FingerFor({0, 0}), hand.FingerFor(launch), 0.03);
}

void RandomFingers::Type() {
    if (Chance(0.5f)) {
        const int text = _dice.Roll(0, std::ssize(Texts) - 1);
        // The trail gets the index, because some texts hold line breaks or invalid UTF-8 and the
        // trail has one gesture to a line.
        Note(fmt::format("type text {}", text));
        _game.Type(Texts[text]);
    } else {
        const int key = _dice.Roll(0, static_cast<int>(EditKey::Escape));
        Note(fmt::format("press key {}", key));
        _game.PressKey(static_cast<EditKey>(key));
    }
}

void RandomFingers::LookAway() {
    Note("look away");
    _game.GetEngine().SetFocus(false);
    // A phone may run no frame at all until the player is back.
    if (Chance(0.2f)) _game.GetClock().Advance(std::chrono::seconds(_dice.Roll(1, 4)));
    Wait(_dice.Between(0, 0.5f));
    _game.GetEngine().SetFocus(true);
}

void RandomFingers::Pause() {
    if (Chance(0.3f)) return;

    // In a match half of these pauses range up to 5 s, elsewhere three in a hundred do; the others
    // stay within 0.6 s.
    const float seconds = _dice.Between(0, Chance(IsInMatch() ? 0.5f : 0.03f) ? 5 : 0.6f);
    _trail.back() += fmt::format(", wait {:.2f} s", seconds);
    Wait(seconds);
}

/// What has been tapped least appeals most, which leads into the far corners.
float RandomFingers::AppealOf(const Node& button) {
    const bool isTutorialDone = _game.Kit().TutorialStateManager.GetTutorialState() == TutorialState::Completed;
    // Once the tutorial is done, a start button is all but ignored for 400 moves after a match and
    // then has full appeal, however often it was tapped. During the tutorial it is weighed like
    // other buttons.
    if (StartsMatch(button) && isTutorialDone) return _movesSinceMatch < MovesBetweenMatches ? 1e-6f : 1;
    if (button.Name() == "Confirm") return 1;

    // An untapped button has appeal 1, one tapped three times 0.25, or 1.25 if it is "More".
    const float appeal = 1 / (1 + static_cast<float>(_tapsByName[NameOf(button)]));
    // The fingers would seldom stay long enough for all that lies behind this one.
    return button.Name() == "More" ? 5 * appeal : appeal;
}

void RandomFingers::Note(std::string gesture) {
    _trail.push_back(std::move(gesture));
    if (_trail.size() > TrailLength) _trail.pop_front();
}

Vec2 RandomFingers::Anywhere() {
    return Vec2{_dice.Fraction(), _dice.Fraction()} * _game.GetEngine().ScreenSize();
}

} // namespace vexa
