#pragma once

#include "ui/Panel.h"

/// A panel that clips its children: to its clip rectangle when it has one, and otherwise to itself.
class ClipPanel : public Panel {
public:
    [[nodiscard]] CLIP_INFO_tag getScreenClipInfo() const override;
};
