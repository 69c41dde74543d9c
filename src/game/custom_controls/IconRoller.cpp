/*
 * Rolls icons downwards like a slot machine reel, using two pictures that take turns in the view.
 * Each frame `update` advances the states: Rolling, StopRequested until the minimum time is over,
 * Stopping to half an icon too far, RollingBack, and Idle. Offsets are measured from `m_base`, one
 * icon above the view, so the picture in view rests at an offset of one icon height.
 */
#include "game/custom_controls/IconRoller.h"

#include "base/Random.h"
#include "ui/UiSystem.h"
#include "ui/widgets/Picture.h"

#include <algorithm>
#include <cmath>

bool IconRoller::postAttachedFromXml()
{
    const Picture* marker = requireChild<Picture>("m_Picture1");
    const Size size = marker->getSize();
    const Picture::SCALE_MODE scaleMode = marker->getScaleMode();
    // At least 1, since `moveDown` divides by it. The marker is read before `removeAllChildren`
    // takes it away.
    m_iconHeight = std::max(size.height, 1.0f);
    m_base = marker->getPosition() - Point{0, m_iconHeight};

    removeAllChildren();
    for (Picture*& icon : m_icons) {
        icon = addChild(createIcon());
        icon->setSize(size);
        icon->setScaleMode(scaleMode);
    }
    return true;
}

void IconRoller::initIcons(int32_t count, std::vector<int32_t> rolling, std::vector<int32_t> resting)
{
    if (rolling.empty()) {
        for (int32_t id = 1; id <= count; ++id)
            rolling.push_back(id);
    }
    // Copied before `rolling` is moved from. `count` matters only when no rolling ids are given.
    m_restingIds = resting.empty() ? rolling : std::move(resting);
    m_rollingIds = std::move(rolling);
    reset();
}

void IconRoller::reset()
{
    const int32_t resting = m_restingIds.empty() ? m_blankId : m_restingIds.back();
    showAtRest(resting, resting);
    m_elapsed = 0;
    m_minimumTime = 0;
    m_speedFactor = 1;
    onReset();
    comeToRest();
}

bool IconRoller::startRolling()
{
    if (isRolling() || !getResultIcon())
        return false;
    // Clears the elapsed and minimum times, so a minimum set before the start does not last.
    reset();
    m_state = State::Rolling;
    UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &IconRoller::update);
    return true;
}

bool IconRoller::stopRolling(int32_t id, float minimumTime)
{
    // Stored in any state: a second call before the stop begins changes the minimum time but not
    // the id.
    m_minimumTime = minimumTime;
    if (m_state != State::Rolling)
        return false;
    m_state = State::StopRequested;
    // In the order they enter at the top: `id` comes first and ends in view, the drawn one ends
    // above it.
    m_stopIds = {id, drawId()};
    m_nextStop = 0;
    return true;
}

// The last id is the one shown at rest, and does not pass by.
int32_t IconRoller::drawId() const
{
    if (m_rollingIds.empty())
        return m_blankId;
    // Of the ids 4, 5 and 6 this draws 4 or 5; a list of one id still yields that id.
    return m_rollingIds[Random::shared().index(std::max<size_t>(m_rollingIds.size() - 1, 1))];
}

int32_t IconRoller::nextStopId()
{
    return m_nextStop < m_stopIds.size() ? m_stopIds[m_nextStop++] : 1;
}

float IconRoller::offsetOf(const Picture& icon) const
{
    return icon.getPosition().y - m_base.y;
}

void IconRoller::showAtRest(int32_t above, int32_t inView)
{
    if (!getResultIcon())
        return;
    m_icons[0]->setPosition(m_base);
    m_icons[1]->setPosition(m_base + Point{0, m_iconHeight});
    showIcon(*m_icons[0], above);
    showIcon(*m_icons[1], inView);
}

void IconRoller::comeToRest()
{
    m_state = State::Idle;
    UiSystem::getInstance().unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &IconRoller::update);
}

void IconRoller::update(const SystemEvent& event)
{
    // Counted in real time, which the speed factor does not touch.
    m_elapsed += event.dt;
    if (m_state == State::StopRequested && m_elapsed >= m_minimumTime)
        beginStopping();

    const float time = event.dt * m_speedFactor;
    switch (m_state) {
    case State::Rolling:
    case State::StopRequested: moveDown(time * ROLLING_DOWN_SPEED); break;
    case State::Stopping: stopBy(time * ROLLING_DOWN_SPEED); break;
    // `m_backSpeed` has to be negative, as `rollBack` needs a positive step to use up its
    // distance.
    case State::RollingBack: rollBack(time * -m_backSpeed); break;
    case State::Idle: break;
    }
}

// A picture that leaves at the bottom comes back at the top with another icon.
void IconRoller::moveDown(float step)
{
    const float lap = 2 * m_iconHeight;
    for (Picture* icon : m_icons) {
        float offset = offsetOf(*icon) + step;
        if (offset >= lap) {
            showIcon(*icon, m_state == State::Stopping ? nextStopId() : drawId());
            // With icons 100 high, 230 becomes 30 and 330 becomes -70, so even a long step lands
            // within one icon of the base.
            offset -= lap * std::trunc((offset + m_iconHeight) / lap);
        }
        icon->setPosition(m_base.x, m_base.y + offset);
    }
}

void IconRoller::beginStopping()
{
    const float lap = 2 * m_iconHeight;
    m_state = State::Stopping;
    // With icons 100 high at offsets 30 and 130 this gives 200 - 30 + 50 = 220. Both wrap once:
    // the lower one takes the stop id and reaches 150, the other reaches 50, each half an icon
    // past its rest.
    m_distanceLeft = lap - std::min({lap, offsetOf(*m_icons[0]), offsetOf(*m_icons[1])}) + m_iconHeight / 2;
}

void IconRoller::stopBy(float step)
{
    // The last step is cut so that the overshoot is exactly half an icon.
    moveDown(std::min(step, m_distanceLeft));
    m_distanceLeft -= step;
    if (m_distanceLeft > 0)
        return;
    onOvershot();
    m_state = State::RollingBack;
    m_distanceLeft = m_iconHeight / 2;
}

void IconRoller::rollBack(float step)
{
    for (Picture* icon : m_icons)
        icon->setPosition(icon->getPosition() - Point{0, step});
    m_distanceLeft -= step;
    if (m_distanceLeft > 0)
        return;
    // Sets the exact places, since the last step back may go too far.
    showAtRest(m_stopIds[1], m_stopIds[0]);
    // Comes before `onRollEnd`, so that the hook finds the roller idle.
    comeToRest();
    onRollEnd();
}
