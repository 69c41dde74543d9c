/*
 * Fakes a spin by scaling the width with the cosine of an angle, and swaps front and mirrored back
 * while the picture is edge-on.
 */
#include "game/custom_controls/FlipPicture.h"

#include "ui/action/Actions.h"
#include "ui/action/ProtectedAction.h"

#include <cmath>

namespace {

constexpr float kEdgeOn = 1.57f;
constexpr float kUpsideDown = 3.14f;

}  // namespace

void FlipPicture::flipFront2Back2Front(float quarterTime)
{
    using namespace act;
    const auto turn = [this, quarterTime](float from, float to) {
        return lerp([this](float angle) { setScale(std::cos(angle), 1); }, from, to, quarterTime);
    };
    // The angle runs up and down between 0 and a quarter turn, so the cosine never turns negative.
    // Each swap falls where the width is about 0.0008, too thin to be seen.
    auto flip = sequence(call([this] { setScale(1); }), turn(0, kEdgeOn), call([this] { showBackSide(true); }),
                         turn(kEdgeOn, 0), turn(0, kEdgeOn), call([this] { showBackSide(false); }), turn(kEdgeOn, 0));
    m_flip.run(protect(std::move(flip)));
}

void FlipPicture::showBackSide(bool back)
{
    // Half a turn and a vertical flip make the mirror image.
    changeRendered(m_backSide, back);
    setRotation(back ? kUpsideDown : 0);
}

void FlipPicture::render(Point origin, IStyle::STATE state)
{
    renderBg(origin, state);
    renderPiece(getRenderRect(origin, getScaleMode()), state, false, m_backSide);
}
