#pragma once

#include "ui/Panel.h"

/// A panel that clips its children: to its clip rectangle when it has one, and otherwise to itself.
class ClipPanel : public Panel {
public:
    [[nodiscard]] CLIP_INFO_tag getScreenClipInfo() const override;

protected:
    /// Its clip follows its place on the screen, its size and its clip rectangle: the first comes with the origin that
    /// its parent draws it at, and the others with their setters.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ClipPanel>(); }
};
