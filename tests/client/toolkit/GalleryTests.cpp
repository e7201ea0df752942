/*
 * Scrolls a list of rows by finger and by code, and checks which rows own a display and where the
 * offset comes to rest. List passes each offset to the base and then to its group, which lends a
 * small set of displays to the rows in view; a display goes back when its row leaves. Input
 * reaches the list through TouchInput once the canvas state has been broadcast as on and a frame
 * has passed.
 */
#include "client/toolkit/gallery/DisplayBase.h"
#include "client/toolkit/gallery/FullScreenGauge.h"
#include "client/toolkit/gallery/GalleryDisplayBase.h"
#include "client/toolkit/gallery/GalleryElementGroup.h"
#include "client/toolkit/gallery/MiscellaneousElement.h"
#include "platform/engine/canvas/Place.h"
#include "tests/support/SceneDriver.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

constexpr float RowHeight = 100;
constexpr int RowCount = 30;
constexpr float ViewHeight = 450;
// 30 * 100 - 450 = 2550: at this offset the last row touches the bottom of the view.
constexpr float UpperLimit = RowCount * RowHeight - ViewHeight;

struct RowDisplay final : DisplayBase {
    explicit RowDisplay(Node& node) : DisplayBase(node) {}

    Event<> Clicked;
};

class Row final : public ElementRep<RowDisplay> {
public:
    // Rows are placed by their centres, downwards from zero: row 0 at -50, row 29 at -2950.
    explicit Row(int index) : ElementRep(-RowHeight * (static_cast<float>(index) + 0.5f)) {}

    void Refresh() override {}

    int Clicks = 0;

private:
    void DisplayElementObtained(RowDisplay& display) override {
        display.SetVisualState(true);
        // Displays are shared between rows, so the listener must go when the display does;
        // otherwise a click would also count for rows that held it before.
        ListenWhileShown(display.Clicked, [this] { ++Clicks; });
    }
};

class List final : public GalleryDisplayBase {
public:
    List(Node& node, const TouchInput& touch, const CanvasStateBroadcaster& state)
        : GalleryDisplayBase(node, touch, state) {
        // The limits come from the lowest row, so the rows have to be added first; the closing
        // ChangeOffset lays them out for the first time.
        for (int i = 0; i < RowCount; ++i) Rows.AddRep(i);
        FitOffsetLimits(0, Rows.LowestPoint());
        ChangeOffset(0);
    }

    void ChangeOffset(float offset) override {
        GalleryDisplayBase::ChangeOffset(offset);
        Rows.MoveReps(offset, true);
    }

    GalleryElementGroup<Row, RowDisplay> Rows{
        [this]() -> RowDisplay& { return GetNode().AddChild("Row").Add<RowDisplay>(); }, Limits().Rect, RowHeight};
    int Presses = 0;

private:
    void OnInputDown(Vec2 position) override {
        GalleryDisplayBase::OnInputDown(position);
        ++Presses;
    }
};

class Galleries : public testing::Test {
protected:
    void TurnOn() {
        state.BroadcastCanvasState(true);
        driver.Step();
    }

    SceneDriver driver;
    TouchInput touch{driver.GetEngine()};
    CanvasStateBroadcaster& state = driver.Root().AddChild("Canvas").Add<CanvasStateBroadcaster>();
    List& list = Put<List>(driver.Root(), "List", Place::Center({}, {600, ViewHeight}), touch, state);
};

TEST_F(Galleries, RowsShareTheFewDisplaysThatCanBeSeen) {
    for (float offset = 0; offset <= UpperLimit; offset += 170) list.ChangeOffset(offset);
    // A view of 450 can cut across at most six rows of 100, wherever the list stands.
    EXPECT_LE(list.GetNode().Children().size(), 6u);

    for (const auto& node : list.GetNode().Children()) node->Get<RowDisplay>()->Clicked.Raise();
    for (const auto& row : list.Rows.ElementReps()) {
        // The loop ends at 2550, where rows 25 to 29 stand at 0 to -400 and row 24, at 100, is out
        // of view.
        const bool isSeen = row->Position() <= RowHeight / 2;
        ASSERT_EQ(row->IsOccupied(), isSeen);
        EXPECT_EQ(row->Clicks, isSeen ? 1 : 0);
        if (isSeen) EXPECT_EQ(row->ElementDisplay()->GetNode().Position().y, row->Position());
    }

    list.Rows.MoveReps(20, false);
    EXPECT_EQ(std::ranges::count_if(list.Rows.ElementReps(), &Row::IsOccupied), 3);
    list.Rows.ClearReps();
    EXPECT_FALSE(driver.IsShown("Row"));
}

TEST_F(Galleries, AListFollowsTheFingerFlingsAndStopsWhenTouched) {
    TurnOn();
    // 400 across and 30 up locks to the horizontal axis, so the list stays where it is.
    driver.Drag({100, 100}, {500, 130});
    EXPECT_EQ(list.CurrentOffset(), 0);

    driver.Drag({100, 100}, {100, 400}, 0.25);
    EXPECT_NEAR(list.CurrentOffset(), 300, 25);
    driver.Run(0.1);
    EXPECT_GT(list.CurrentOffset(), 350);

    driver.Tap(Vec2(100, 100));
    const float stopped = list.CurrentOffset();
    driver.Run(1);
    EXPECT_EQ(list.CurrentOffset(), stopped);
}

TEST_F(Galleries, AListAlwaysComesToRestWithinItsLimits) {
    TurnOn();
    driver.Drag({100, 600}, {100, 300});
    driver.Run(0.1);
    driver.Tap(Vec2(100, 100));
    EXPECT_LT(list.CurrentOffset(), -50);
    driver.Run(0.5);
    EXPECT_EQ(list.CurrentOffset(), 0);

    // Starts at 1750 and drags by 700 to about 2450, so the last 100 and the overshoot come from
    // the fling.
    list.ChangeOffset(UpperLimit - 800);
    driver.Drag({100, 100}, {100, 800}, 0.2);
    float furthest = 0;
    EXPECT_TRUE(driver.RunUntil([&] {
        furthest = std::max(furthest, list.CurrentOffset());
        return list.CurrentOffset() == UpperLimit;
    }));
    EXPECT_NEAR(furthest, UpperLimit + 100, 90);
}

TEST_F(Galleries, AListListensOnceAndOnlyWhileItsCanvasIsOn) {
    // Switched on and off before a frame passes, the list must not begin to listen.
    state.BroadcastCanvasState(true);
    state.BroadcastCanvasState(false);
    driver.Step();
    driver.Tap(Vec2(100, 100));
    EXPECT_EQ(list.Presses, 0);

    // Being told three times that the canvas is on must leave one listener, so one press counts
    // once.
    state.BroadcastCanvasState(true);
    TurnOn();
    TurnOn();
    driver.Drag({100, 100}, {100, 400});
    EXPECT_EQ(list.Presses, 1);

    state.BroadcastCanvasState(false);
    driver.Run(1);
    EXPECT_EQ(list.CurrentOffset(), 0);
}

TEST_F(Galleries, AListThatAppearsDuringADragDoesNotJump) {
    Pointer& finger = driver.GetEngine().GetPointer();
    // The finger travels 600 before the list listens; that distance must not be added to the
    // offset, while the next 30 is.
    for (const float y : {100.f, 700.f}) {
        finger.Report({100, y}, true);
        driver.Step();
    }
    list.ChangeOffset(200);
    TurnOn();
    driver.Step(2);
    EXPECT_EQ(list.CurrentOffset(), 200);

    finger.Report({100, 730}, true);
    driver.Step();
    EXPECT_EQ(list.CurrentOffset(), 230);
}

TEST_F(Galleries, HeadersAndTheRoadsBarFollowTheOffset) {
    Node& header = AddRect(list.GetNode(), "Header", Place::Center({}, {600, 60}));
    MiscellaneousElement element(-50, header);
    GalleryMiscElementGroup headers(list.Limits().Rect);
    headers.AddElement(element);

    Node& bar = driver.Root().AddChild("Bar");
    FullScreenGauge gauge(bar, 125, 2.5f);
    gauge.SetScore(10);

    // The bar is as long as 125 + 10 * 2.5 - offset, so 80 at 70 and 550 at -400, held between 0
    // and the screen height plus 50.
    const struct {
        float offset;
        bool isHeaderShown;
        float barLength;
    } cases[] = {
        {70, true, 80}, {200, false, 0}, {-400, true, 550}, {-9000, false, SD(driver.GetEngine()).ScreenUiHeight + 50}};
    for (auto [offset, isHeaderShown, barLength] : cases) {
        headers.MoveElements(offset, true);
        gauge.SetOffset(offset);
        EXPECT_EQ(header.IsActive(), isHeaderShown) << offset;
        EXPECT_EQ(bar.Size().y, barLength) << offset;
    }
}

} // namespace
} // namespace vexa
