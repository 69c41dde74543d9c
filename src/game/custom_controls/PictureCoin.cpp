/*
 * Pops an icon by drawing it larger for a moment. hint() starts the pulse and subscribes to frame
 * updates; onUpdate turns the falling pulse into a scale and an alpha, and unsubscribes once the
 * pulse has reached 1; render applies the scale.
 */
#include "game/custom_controls/PictureCoin.h"

#include "game/sound/SoundMgr.h"
#include "ui/UiSystem.h"
#include "ui/action/TweenUtil.h"

#include <algorithm>

namespace {

constexpr float kPeak = 1.5f;
constexpr float kFlashUntil = 1.45f;
constexpr std::chrono::milliseconds kMinHintInterval{100};

}  // namespace

void PictureCoin::hint()
{
    const Clock::Duration now = Clock::monotonic();
    if (m_lastHint && now - *m_lastHint <= kMinHintInterval)
        return;
    m_lastHint = now;
    m_pulse = kPeak;
    UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PictureCoin::onUpdate);
    SoundMgr::getInstance().playSfx("SFX_COINS_ENLARGE");
}

void PictureCoin::onUpdate(const SystemEvent& event)
{
    if (m_pulse <= 1) {
        UiSystem::getInstance().unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PictureCoin::onUpdate);
        return;
    }
    m_pulse = std::max(m_pulse - event.dt, 1.0f);
    // Maps the pulse from 1.5 down to 1 onto 0 to 1, so 1.25 gives 0.5. The back easing
    // overshoots, which takes the icon slightly below full size before it settles.
    const float shrunk = TweenUtil::tween((kPeak - m_pulse) * 2, TweenUtil::TWEEN_TYPE_BACK, TweenUtil::EASE_OUT);
    changeRendered(m_drawScale, TweenUtil::mix(kPeak, 1.0f, shrunk));
    setAlpha(m_pulse > kFlashUntil ? m_pulse * 1.2f : 1);
}

void PictureCoin::render(Point origin, IStyle::STATE state)
{
    const Size size = getSize() * m_drawScale;
    // Keeps the centre fixed: a 40 wide icon at scale 1.5 is drawn 60 wide, starting 10 further
    // left.
    const Point topLeft = origin + getPosition() + halfOf(getSize()) - halfOf(size);
    renderPiece(makeRect(topLeft, size), state);
}
