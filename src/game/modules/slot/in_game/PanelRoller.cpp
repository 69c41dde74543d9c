/*
 * Rolls a reel's pictures down a strip that wraps, and brings them to rest on the icons asked for.
 * startRolling registers update for the high-frequency event, and update drives the states from
 * Rolling through Stopping and RollingBack until becomeIdle unregisters it. stopRolling only notes
 * icons and time; the next update at or past that time begins the stop. The times, distances and
 * icons of a roll live in m_run, which reset clears, so a speed factor or stop time must be set
 * after startRolling.
 */
#include "game/modules/slot/in_game/PanelRoller.h"

#include "base/Assert.h"
#include "base/Random.h"
#include "game/modules/slot/in_game/RollIcon.h"
#include "game/sound/SoundMgr.h"
#include "ui/UiSystem.h"
#include "ui/action/ActionMgr.h"
#include "ui/action/Actions.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Pixels a second.
constexpr float kRollSpeed = 2000;
constexpr float kRollBackSpeed = 625;

constexpr float kWildTurn = 6.28f;
constexpr float kWildTurnTime = 1;

/// The last of two or more ids is never drawn.
int32_t drawFrom(const PanelRoller::IconIds& ids)
{
    return ids.empty() ? GameDefine::ICON_ID_INVALID : ids[Random::shared().index(ids.size() - 1)];
}

}  // namespace

const uint32_t PanelRoller::ACTION_WILD_ROTATION = ActionMgr::genId();

bool PanelRoller::postAttachedFromXml()
{
    const auto* model = findChildAs<Picture>("m_Picture1");
    // Without the model m_slots stays empty, which the other methods allow for: startRolling gives
    // false and getRowIcon gives null.
    if (!GAME_ASSERT(model))
        return true;
    m_iconSize = model->getSize();
    // One icon above the model, because slot 0 is the hidden one. A model at y 0 with a height of
    // 100 puts the base at -100, and slot 1, the top row, at 0.
    m_base = model->getPosition() - Point{0, m_iconSize.height};
    const Picture::SCALE_MODE scaleMode = model->getScaleMode();

    removeAllChildren();
    m_slots.resize(kSlots);
    for (RollIcon*& icon : m_slots) {
        icon = createChild<RollIcon>();
        icon->setSize(m_iconSize);
        icon->setScaleMode(scaleMode);
    }
    return true;
}

void PanelRoller::initIcons(int32_t themeId, int32_t count, const IconIds* rollingIds, const IconIds* resetIds)
{
    if (themeId == GameDefine::INVALID_THEME_ID)
        return;
    m_themeId = themeId;
    if (rollingIds) {
        m_rollingIds = *rollingIds;
    } else {
        m_rollingIds.resize(std::clamp(count, 0, SlotGrid::kGemIcon));
        std::iota(m_rollingIds.begin(), m_rollingIds.end(), 1);
    }
    m_resetIds = resetIds ? *resetIds : m_rollingIds;
    reset();
}

void PanelRoller::reset()
{
    m_run = {};
    for (int32_t slot = 0; slot < std::ssize(m_slots); ++slot)
        placeAtRest(slot, getRandomResetIconId());
    removeWildAction();
    stopSfx();
    becomeIdle();
}

void PanelRoller::becomeIdle()
{
    m_state = State::Idle;
    UiSystem::getInstance().unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PanelRoller::update);
}

bool PanelRoller::startRolling()
{
    if (isRolling() || m_slots.empty())
        return false;
    // Must come before the state is set, since reset ends in Idle and unregisters update.
    reset();
    m_state = State::Rolling;
    UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PanelRoller::update);
    return true;
}

bool PanelRoller::setSpeedFactor(float factor)
{
    m_run.speedFactor = factor;
    return true;
}

bool PanelRoller::stopRolling(int32_t topIcon, int32_t middleIcon, int32_t bottomIcon, float stopTime)
{
    // Stored before the state is checked, so that a second call can still move the time of a stop
    // that has not begun. Once the reel is Stopping the time is no longer read.
    m_run.stopTime = stopTime;
    if (m_state != State::Rolling)
        return false;
    m_state = State::StopRequested;
    // The picture that wraps first ends lowest, so the bottom icon leads. The fourth goes to the
    // hidden slot and can be random.
    m_run.stopIcons = {bottomIcon, middleIcon, topIcon, getRandomRollingIconId()};
    return true;
}

void PanelRoller::update(const SystemEvent& event)
{
    m_run.elapsed += event.dt;
    if (m_state == State::StopRequested && m_run.elapsed >= m_run.stopTime)
        beginStopping();

    switch (m_state) {
    case State::Idle: return;
    case State::Rolling:
    case State::StopRequested: return updateRollingDownIcons(event.dt);
    case State::Stopping: return updateStopRollingIcons(event.dt);
    case State::RollingBack: return updateRollingBackIcons(event.dt);
    }
}

void PanelRoller::updateRollingDownIcons(float dt)
{
    moveIcons(dt * kRollSpeed * m_run.speedFactor, &PanelRoller::getRandomRollingIconId);
}

void PanelRoller::beginStopping()
{
    m_state = State::Stopping;
    m_run.rollBackLeft = calculateRollingBackDist();
    // With icons 100 high and the highest picture 30 below the base, the stop takes 400 - 30 =
    // 370, plus 50 to roll back, so 420. That picture reaches 450, wraps to 50 and settles at 0,
    // the hidden slot.
    m_run.stopLeft = calculateStopingDist() + m_run.rollBackLeft;
}

// Far enough for every picture to wrap once, and for the highest to end in the hidden slot.
float PanelRoller::calculateStopingDist() const
{
    float highest = stripHeight();
    for (const RollIcon* icon : m_slots)
        highest = std::min(highest, icon->getPosition().y - m_base.y);
    return stripHeight() - highest;
}

void PanelRoller::updateStopRollingIcons(float dt)
{
    // Capped at what is left, so a long frame cannot carry the strip past its end, and stopLeft
    // comes to exactly 0.
    const float distance = std::min(dt * kRollSpeed * m_run.speedFactor, m_run.stopLeft);
    moveIcons(distance, &PanelRoller::getNextStopIconId);
    m_run.stopLeft -= distance;
    if (m_run.stopLeft > 0)
        return;
    playRollEndSfx();
    m_state = State::RollingBack;
}

void PanelRoller::updateRollingBackIcons(float dt)
{
    const float distance = std::min(dt * kRollBackSpeed * m_run.speedFactor, m_run.rollBackLeft);
    for (RollIcon* icon : m_slots)
        icon->setPosition(icon->getPosition() - Point{0, distance});
    m_run.rollBackLeft -= distance;
    if (m_run.rollBackLeft > 0)
        return;

    // This also puts right two pictures that wrapped in one long frame and took their icons out of turn.
    for (int32_t slot = 0; slot < kSlots; ++slot)
        placeAtRest(slot, m_run.stopIcons[kSlots - 1 - slot]);
    // Idle comes before the event, so that a listener finds isRolling false and can start the reel
    // again at once.
    becomeIdle();
    dispatchEvent(PanelRollerEvent(PanelRollerEvent::ROLL_END));
}

void PanelRoller::moveIcons(float distance, int32_t (PanelRoller::*nextIcon)())
{
    for (RollIcon* icon : m_slots) {
        float offset = icon->getPosition().y - m_base.y + distance;
        if (offset >= stripHeight()) {
            // Normally one strip comes off: at a height of 100, 430 gives floor(530 / 400) = 1 and
            // becomes 30. After a very long frame more can come off: 700 gives 2 and becomes -100.
            // The result lies from -100 up to, but not including, 300.
            offset -= stripHeight() * std::floor((offset + m_iconSize.height) / stripHeight());
            icon->setIcon(m_themeId, (this->*nextIcon)());
        }
        icon->setPosition(m_base.x, m_base.y + offset);
    }
}

void PanelRoller::placeAtRest(int32_t slot, int32_t iconId)
{
    m_slots[slot]->setPosition(m_base.x, m_base.y + static_cast<float>(slot) * m_iconSize.height);
    m_slots[slot]->setIcon(m_themeId, iconId);
}

int32_t PanelRoller::getRandomRollingIconId()
{
    return drawFrom(m_rollingIds);
}

int32_t PanelRoller::getRandomResetIconId()
{
    return drawFrom(m_resetIds);
}

int32_t PanelRoller::getNextStopIconId()
{
    // A picture that wraps after the four icons are used up gets a filler; placeAtRest sets the
    // right one at the end of the roll.
    return m_run.nextStopIcon < kSlots ? m_run.stopIcons[m_run.nextStopIcon++] : GameDefine::ICON_ID_LOW1;
}

Point PanelRoller::getIconScreenPosition(int32_t row) const
{
    return getScreenPosition() + m_base + Point{0, (static_cast<float>(row) + 1) * m_iconSize.height};
}

RollIcon* PanelRoller::getRowIcon(int32_t row) const
{
    // Slot 0 is hidden, hence the one added. Slot and row agree only at rest: while the reel
    // rolls, the picture returned may be anywhere on the strip.
    return row >= 0 && row < SlotGrid::kRows && !m_slots.empty() ? m_slots[row + 1] : nullptr;
}

bool PanelRoller::setSpecialIcon(int32_t row, int32_t iconId)
{
    RollIcon* icon = getRowIcon(row);
    if (icon)
        icon->setIcon(m_themeId, iconId);
    return icon != nullptr;
}

void PanelRoller::showIcon(int32_t row, bool visible)
{
    if (RollIcon* icon = getRowIcon(row))
        icon->setVisible(visible);
}

void PanelRoller::showAllIcon(bool visible)
{
    for (RollIcon* icon : m_slots)
        icon->setVisible(visible);
}

void PanelRoller::runWildIconAnimation(int32_t row)
{
    if (RollIcon* icon = getRowIcon(row)) {
        icon->bringToTop();
        runAction(this, act::withId(ACTION_WILD_ROTATION, act::rotateTo(icon, 0, kWildTurn, kWildTurnTime)));
    }
}

void PanelRoller::removeWildAction()
{
    ActionMgr::getInstance().removeActionById(ACTION_WILD_ROTATION);
    // A turn that is cut short can leave a picture at an angle, so each is set upright again.
    for (RollIcon* icon : m_slots)
        icon->setRotation(0);
}

void PanelRoller::playRollEndSfx()
{
    stopSfx();
    m_landingSound = SoundMgr::getInstance().playSfx(SoundConfig::SFX_SPIN_END);
}

void PanelRoller::stopSfx()
{
    // The handle is set to 0 as it is handed over, so a second call does nothing.
    if (m_landingSound != 0)
        SoundMgr::getInstance().stopSfx(std::exchange(m_landingSound, 0));
}
