#pragma once

#include "ui/widgets/ScrollContainer.h"

/// For a container whose children have just been laid out in a row `width` wide, from its left edge: it scrolls when
/// they do not fit. A short row stays where the layout starts it.
inline void fitRow(ScrollContainer& container, float width)
{
    const Size view = container.getSize();
    container.setScrollState(ScrollContainer::SCROLL_STATE_VERTICAL, false);
    container.setScrollState(ScrollContainer::SCROLL_STATE_HORIZONTAL, width > view.width);
    container.setPageSize(view);
    container.setContentSize({width, view.height});
    container.setScrollPosition(0, 0);
}
