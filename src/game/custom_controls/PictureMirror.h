#pragma once

#include "ui/widgets/Picture.h"

/// Draws a symmetrical picture from its left half: the piece at its own size, and its mirror image to the right.
/// The window's size and scale mode do not count.
class PictureMirror : public Picture {
protected:
    void render(Point origin, IStyle::STATE state) override;
};
