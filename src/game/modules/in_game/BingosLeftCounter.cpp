/*
 * Shows how many bingos are left, either at once or through a queue in which a number swells and
 * fades before the next one comes. update() sets a number above 20 directly and queues a lower
 * one. playQueued() shows and speaks the first in the queue, and the end of its burst schedules
 * onNumberShown(), which plays the next or reports that none is waiting.
 */
#include "game/modules/in_game/BingosLeftCounter.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "base/Saturating.h"
#include "game/sound/SoundMgr.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Label.h"

namespace {

constexpr int32_t kCountedFrom = 20;

}  // namespace

BingosLeftCounter::BingosLeftCounter(Label& number, Label& front, std::function<void()> onCaughtUp)
    : m_number(number), m_front(front), m_onCaughtUp(std::move(onCaughtUp))
{}

void BingosLeftCounter::reset(int32_t count)
{
    m_burst.cancel();
    m_queue.clear();
    m_lowestSpoken = kNoneSpoken;
    update(true, count);
}

void BingosLeftCounter::update(bool immediate, int32_t count)
{
    if (immediate || count > kCountedFrom) {
        m_number.setInt(count);
        m_front.setVisible(false);
        return;
    }
    m_queue.push_back(count);
    playQueued();
}

void BingosLeftCounter::playQueued()
{
    using namespace act;
    if (m_queue.empty() || m_burst.isActive())
        return;
    const int32_t count = m_queue.front();
    m_queue.pop_front();
    m_number.setInt(count);
    m_front.setInt(count);
    m_front.setScale(1);
    m_front.setVisible(true);
    speak(count);

    // The more numbers wait, the faster they go by: faster by one step for each ten.
    const size_t steps = m_queue.size() / 10 + 1;
    // The number being shown has already left the queue: with 9 still waiting the burst lasts 0.25
    // s, with 10 it lasts 0.125 s.
    const float duration = 0.25f / static_cast<float>(steps);
    LogUtil::debug("duration = %f", duration);
    m_burst.run(sequence(combine(scaleTo(&m_front, 1, 2, duration), alphaTo(&m_front, 1, 0, duration)), call([this] {
                             m_front.setVisible(false);
                             UiSystem::getInstance().scheduleUpdateOnce(0, this, &BingosLeftCounter::onNumberShown);
                         })));
}

void BingosLeftCounter::onNumberShown()
{
    if (m_queue.empty())
        m_onCaughtUp();
    else
        playQueued();
}

void BingosLeftCounter::speak(int32_t count)
{
    constexpr std::chrono::milliseconds kShortestPause{125};
    constexpr int32_t kStep = 5;
    SoundMgr& sound = SoundMgr::getInstance();
    // Above 5 the clip is that of the next multiple of 5: 7 gives (7 + 4) / 5 * 5 = 10, while 20
    // stays 20.
    const std::string type = strformat(SoundConfig::SFX_ONLY_BINGO,
                                       count <= kStep ? count : saturating::add(count, kStep - 1) / kStep * kStep);
    if (count >= m_lowestSpoken || !sound.checkSfxExist(type))
        return;
    const Clock::Duration now = Clock::monotonic();
    if (m_lastSpoken && now - *m_lastSpoken < kShortestPause) {
        LogUtil::debug("skip play left num sfx");
        return;
    }
    // A number skipped for the pause does not get here, so it does not lower the bar for those
    // after it.
    m_lowestSpoken = count;
    m_lastSpoken = now;
    sound.playSfx(type);
}
