#pragma once

#include "ui/action/ActionHandle.h"
#include "ui/widgets/Picture.h"

/// Makes a picture with which the guide points at something blink.
class BlinkingHint : public IEventDispatcher {
public:
    /// Takes charge of `picture`, which is hidden and takes no touches from now on.
    void attach(Picture* picture);
    /// Makes the picture on `parent` first.
    void create(IWindow& parent, std::string_view piece, Picture::SCALE_MODE mode, const Rect& place);
    void show(bool shown);

private:
    WeakRef<Picture> m_picture;
    ActionHandle m_blink{this};
};
