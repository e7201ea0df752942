#pragma once

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/panels/list/PanelListLayout.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/gallery/DisplayBase.h"
#include "client/toolkit/gallery/GalleryDisplayBase.h"
#include "client/toolkit/gallery/GalleryElementGroup.h"

namespace vexa {

/// A row of a `PanelList`. It keeps its own copy of what it shows, since the lists behind it are replaced whole.
template <class Display>
class PanelListRep final : public ElementRep<Display> {
public:
    using Item = Display::Item;
    using OnClicked = std::function<void(const Item&)>;

    PanelListRep(float baseOffset, Item item, const OnClicked& onClicked)
        : ElementRep<Display>(baseOffset), _item(std::move(item)), _onClicked(onClicked) {}

    void Refresh() override {
        if (Display* display = this->ElementDisplay()) display->SetDisplay(_item);
    }

private:
    void DisplayElementObtained(Display& display) override {
        display.SetVisualState(true);
        Refresh();

        // Passed as a copy, because a click may rebuild the list.
        this->ListenWhileShown(display.Clicked(), [this] { _onClicked(Item(_item)); });
    }

    Item _item;
    const OnClicked& _onClicked;
};

/// A scrolling list in the add-on panel. A `Display(node, menu)` shows one of its `Item`s through `SetDisplay`, and
/// has a `Height` and a `Clicked()`.
template <class Display>
class PanelList : public GalleryDisplayBase {
public:
    void ChangeOffset(float offset) override {
        GalleryDisplayBase::ChangeOffset(offset);
        _rows.MoveReps(offset, true);
    }

protected:
    using Item = Display::Item;

    PanelList(Node& node, HomeMenuContext& menu, float spacing, size_t columns = 1)
        : GalleryDisplayBase(node, menu.Kit.TouchInput, CanvasStateOf(node)),
          _menu(menu),
          _layout(BuildPanelListLayout(node, menu.Kit)),
          _rowDistance(Display::Height + spacing),
          _columns(columns) {}

    HomeMenuContext& Menu() const { return _menu; }

    /// Replaces the rows and scrolls to the top. `ifEmpty` stands in for them when there are none.
    void ShowItems(std::vector<Item> items, const EmptyListNotice& ifEmpty = {}) {
        _rows.ClearReps();
        for (size_t i = 0; i < items.size(); ++i) {
            const size_t row = i / _columns;
            const float above = static_cast<float>(row) * _rowDistance;
            _rows.AddRep(-(above + Display::Height / 2), std::move(items[i]), _onClicked);
        }
        FitOffsetLimits(0, _rows.LowestPoint());
        ChangeOffset(0);

        _layout.Notice.SetActive(items.empty());
        if (items.empty()) ShowNotice(ifEmpty);
    }

    virtual void OnClicked(const Item& item) = 0;

private:
    using Rep = PanelListRep<Display>;

    Display& CreateElement() {
        const Place place = Place::Around(Anchor::CenterTop, {}, {_layout.Rows.Size().x, Display::Height});
        return Put<Display>(_layout.Rows, "Row", place, _menu);
    }

    void ShowNotice(const EmptyListNotice& notice) const {
        _layout.NoticeIcon.SetSprite(_menu.Kit.UiSprites.GetSprite(notice.Icon));
        _layout.NoticeHeading.SetText(notice.Heading);
        _layout.NoticeHint.SetText(notice.Hint);
    }

    HomeMenuContext& _menu;
    PanelListLayout _layout;
    float _rowDistance;
    size_t _columns;
    Rep::OnClicked _onClicked = [this](const Item& item) { OnClicked(item); };
    GalleryElementGroup<Rep, Display> _rows{[this]() -> Display& { return CreateElement(); }, Limits().Rect,
                                            Display::Height};
};

} // namespace vexa
