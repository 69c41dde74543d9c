#pragma once

#include "ui/IWindow.h"

/// Where a child stands that a layout holds only to mark a place. The child is removed.
inline Rect takeMarker(IWindow& parent, std::string_view id,
                       std::source_location caller = std::source_location::current())
{
    IWindow* marker = parent.requireChild(id, caller);
    const Rect place = makeRect(marker->getPosition(), marker->getSize());
    parent.removeChild(marker);
    return place;
}
