/*
 * Fades a picture out and in for as long as the hint is shown. attach() or create() must come
 * first, since show() has no effect without a picture.
 */
#include "game/modules/in_game/BlinkingHint.h"

#include "ui/action/Actions.h"

void BlinkingHint::attach(Picture* picture)
{
    m_picture = picture;
    picture->setWindowState(IWindow::WINDOW_STATE_VIRTUAL, true);
    show(false);
}

void BlinkingHint::create(IWindow& parent, std::string_view piece, Picture::SCALE_MODE mode, const Rect& place)
{
    Picture* picture = parent.createChild<Picture>();
    picture->setPieceInfo(piece);
    picture->setScaleMode(mode);
    picture->setPosition(place.x, place.y);
    picture->setSize(place.width, place.height);
    attach(picture);
}

void BlinkingHint::show(bool shown)
{
    using namespace act;
    constexpr float kFadeTime = 0.7f;
    // Comes before the null check, so the loop also ends when the picture is gone.
    m_blink.cancel();
    Picture* picture = m_picture.get();
    if (!picture)
        return;
    picture->setVisible(shown);
    if (shown)
        m_blink.run(loop(kForever, sequence(alphaTo(picture, 1, 0, kFadeTime), alphaTo(picture, 0, 1, kFadeTime))));
}
