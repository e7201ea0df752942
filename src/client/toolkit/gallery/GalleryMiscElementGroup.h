#pragma once

#include "client/toolkit/gallery/GalleryLimits.h"

#include <vector>

namespace vexa {

/// Something that scrolls with a gallery without being one of its rows.
class IMiscellaneousElement {
public:
    virtual ~IMiscellaneousElement() = default;

    virtual bool IsShown() const = 0;
    virtual float BottomPosition() const = 0;
    virtual float TopPosition() const = 0;
    virtual void SetOffset(float offset) = 0;
    virtual void SetVisualState(bool isShown) = 0;
};

/// Moves a gallery's headers and the like, and hides those that are out of sight.
class GalleryMiscElementGroup {
public:
    explicit GalleryMiscElementGroup(GalleryRange positionLimits) : _positionLimits(positionLimits) {}

    /// The element must outlive the group's use.
    void AddElement(IMiscellaneousElement& element) { _elements.push_back(&element); }

    void MoveElements(float offset, bool partial) const {
        for (IMiscellaneousElement* element : _elements) {
            element->SetOffset(offset);
            const bool isInside = _positionLimits.Shows(element->BottomPosition(), element->TopPosition(), partial);
            if (isInside != element->IsShown()) element->SetVisualState(isInside);
        }
    }

private:
    GalleryRange _positionLimits;
    std::vector<IMiscellaneousElement*> _elements;
};

} // namespace vexa
