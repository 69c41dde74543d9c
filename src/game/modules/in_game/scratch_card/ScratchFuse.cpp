/*
 * Draws a fuse that burns down over the tournament's event time, with a bomb standing where each
 * event falls due. light rebuilds the bombs, starts the flame and then the countdown, whose ticks
 * move the burnt edge and the flame along. putOut pauses the countdown and removes the flame but
 * leaves the bombs. The track panel owns the bombs; m_bombs only points at them.
 */
#include "game/modules/in_game/scratch_card/ScratchFuse.h"

#include "base/Format.h"
#include "game/modules/tournament/scratch_card/HandlerTournament.h"
#include "ui/Panel.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/Picture.h"

ScratchFuse::ScratchFuse(Panel& track)
    : m_PanelEventIcons(track),
      m_PicEventIconTemplate(track.detachChild(track.requireChild<Picture>("m_PicEventIconTemplate"))),
      m_PicPrimacordBurn(track.requireChild<Picture>("m_PicPrimacordBurn")),
      m_PicPrimacordScorch(track.requireChild<Picture>("m_PicPrimacordScorch")),
      m_PanelFire(track.requireChild<Panel>("m_PanelFire")),
      m_fireY(m_PanelFire->getPosition().y)
{
    m_countDown.setInterval(0.2f);
}

ScratchFuse::~ScratchFuse() = default;

void ScratchFuse::light(int32_t themeResId)
{
    setupEventIcons();
    createFireParticle(themeResId);
    startEventCountDown();
}

void ScratchFuse::putOut()
{
    stopEventCountDown();
    destoryFireParticle();
}

void ScratchFuse::createFireParticle(int32_t themeResId)
{
    if (!m_fire.get())
        m_fire.play(strformat("theme%02d/movie_clips/huohua.xml", themeResId), m_PanelFire);
}

void ScratchFuse::destoryFireParticle()
{
    m_fire.release();
}

void ScratchFuse::setupEventIcons()
{
    // The old icons go first, so lighting the fuse again does not double them.
    for (Picture* bomb : std::exchange(m_bombs, {}))
        bomb->removeFromParent();
    if (!m_PicEventIconTemplate)
        return;

    const HandlerTournament& tournament = HandlerTournament::getInstance();
    const auto total = static_cast<float>(tournament.getTotalEventTime());
    for (int32_t event = 1; event <= tournament.getTotalEventsNum(); ++event) {
        Picture* bomb = m_bombs.emplace_back(m_PanelEventIcons.addChild(cloneWindow(*m_PicEventIconTemplate)));
        // The bomb is centred at its share of the track: with 45 s of 60 remaining and a track 400
        // wide, at x 300.
        const float share = total > 0 ? static_cast<float>(tournament.getRemainEventTime(event)) / total : 0;
        bomb->setPosition(share * m_PanelEventIcons.getSize().width - bomb->getSize().width / 2 * BMOB_SCALE,
                          bomb->getPosition().y);
        bomb->setScale(BMOB_SCALE);
    }
}

void ScratchFuse::startEventCountDown()
{
    constexpr float kStepsPerSecond = 20;
    const int32_t total = HandlerTournament::getInstance().getTotalEventTime();
    if (total <= 0)
        return;
    m_countDown.startup(total, this, [this] {
        // Elapsed time is cut down to twentieths of a second: 1.234 s gives 24 steps, and 24 of
        // the 1200 in a minute is 0.02.
        setPrimacordProgress(std::trunc(m_countDown.getElapsed() * kStepsPerSecond) /
                             (m_countDown.getTotal() * kStepsPerSecond));
    });
    m_countDown.resume();
}

void ScratchFuse::stopEventCountDown()
{
    m_countDown.pause();
}

void ScratchFuse::setPrimacordProgress(float progress)
{
    const Size fuse = m_PicPrimacordBurn->getSize();
    const float burnt = progress * fuse.width;
    // The two pictures meet at the burnt edge: at progress 0.25 on a fuse 400 wide, the scorch
    // shows 0 to 100 and the unburnt part 100 to 400.
    m_PicPrimacordBurn->setClipRect(makeRect({burnt, 0}, {fuse.width - burnt, fuse.height}));
    m_PicPrimacordScorch->setClipRect(makeRect({}, {burnt, fuse.height}));

    const float half = m_PanelFire->getSize().width / 2;
    m_PanelFire->setPosition(burnt - half, m_fireY - half);
    if (progress >= 1)
        destoryFireParticle();
}

Picture* ScratchFuse::getEventIcon(int32_t event) const
{
    // Events count from 1 and the vector from 0. A number outside the range gives null, which the
    // callers test for.
    return event >= 1 && event <= std::ssize(m_bombs) ? m_bombs[static_cast<size_t>(event - 1)] : nullptr;
}

void ScratchFuse::onPlayBoomMovieClip(int32_t event)
{
    const Picture* bomb = getEventIcon(event);
    const auto flash = bomb ? MovieClipParticle::create("movie_clips/jihuo.plist", 0.5f) : nullptr;
    if (!flash)
        return;
    // The flash is bound to the track and not to the bomb, which is fading by then, so it is
    // placed by the distance between their centres.
    const Point offset = bomb->getScreenPositionCenter() - m_PanelEventIcons.getScreenPositionCenter();
    flash->bindToWindow(&m_PanelEventIcons, Effect::kCentred, 0, offset - Point{0, 20});
    flash->play(0);
}
