/*
 * Runs queued notices across a bar, driven by the high-frequency update. addSystemNotice queues a
 * text and subscribes to the update; onUpdate then starts the first notice, waits out a pause or
 * advances the text. The front of the queue is the running notice and stays there until its last
 * pass ends. m_run belongs to that notice, so whatever removes it also resets m_run.
 */
#include "game/modules/mise/PanelSystemNotice.h"

#include "game/custom_controls/Marquee.h"
#include "game/scene/SceneMgr.h"
#include "ui/UiSystem.h"
#include "ui/layout/UiParser.h"

namespace {

constexpr float kTop = 85;
constexpr float kSpeed = 80;
constexpr float kPauseSeconds = 10;
constexpr int kPasses = 3;

}  // namespace

bool PanelSystemNotice::onCreated()
{
    return UiParser::getInstance().attachFromFile("ui/huds/1280x720/system_notice.xml", this);
}

bool PanelSystemNotice::postAttachedFromXml()
{
    m_Marquee = requireChild<Marquee>("m_Marquee");
    m_Marquee->setSize(getSize());
    setVisible(false);
    SceneMgr::getInstance().registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this,
                                          &PanelSystemNotice::updateVisibility);
    return true;
}

void PanelSystemNotice::addSystemNotice(const std::string& text)
{
    // The text is queued before the layer is looked for, so without a layer it waits for a later
    // call that finds one.
    m_notices.push_back(text);
    UiSystem& ui = UiSystem::getInstance();
    IWindow* topLayer = ui.getParticleScreen();
    if (!topLayer)
        return;
    topLayer->addChild(this);
    setPosition((topLayer->getSize().width - getSize().width) / 2, kTop);
    ui.registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PanelSystemNotice::onUpdate);
}

void PanelSystemNotice::clearSystemNotice()
{
    m_notices.clear();
    m_run = {};
    updateVisibility();
}

void PanelSystemNotice::onUpdate(const SystemEvent& event)
{
    // The subscription ends here, on the first update that finds the queue empty, and the next
    // notice renews it.
    if (m_notices.empty())
        UiSystem::getInstance().unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this);
    else if (!m_run.started)
        startSystemNoticeAct(m_notices.front());
    else if (m_run.pauseLeft > 0)
        m_run.pauseLeft -= event.dt;
    else
        advance(event.dt);
}

void PanelSystemNotice::startSystemNoticeAct(const std::string& text)
{
    m_run = {.started = true};
    m_Marquee->setText(text, false);
    setTravelled(0);
    updateVisibility();
}

void PanelSystemNotice::advance(float dt)
{
    m_run.elapsed += dt;
    const float travelled = m_run.elapsed * kSpeed;
    // A pass ends when the text has crossed the bar and its own length. With a bar of 800 and a
    // text of 400 that is 1200 units, or 15 seconds at a speed of 80.
    if (travelled < getSize().width + m_Marquee->getTextLength())
        return setTravelled(travelled);

    setTravelled(0);
    m_run.elapsed = 0;
    m_run.pauseLeft = kPauseSeconds;
    // The last pass drops the pause just set, because stopping resets the run; the next notice
    // starts on the next update.
    if (++m_run.passes == kPasses)
        systemNoticeActionStop();
}

void PanelSystemNotice::systemNoticeActionStop()
{
    m_notices.pop_front();
    m_run = {};
    updateVisibility();
}

/// Measured from where the text waits, just beyond the right edge.
void PanelSystemNotice::setTravelled(float distance)
{
    // At distance 0 the scroll position is minus the bar's width; it reaches 0 once the text has
    // travelled that width.
    m_Marquee->setTextScrollPosX(distance - getSize().width, true);
}

void PanelSystemNotice::updateVisibility()
{
    // Only the display depends on the scene: onUpdate goes on counting while the loading scene
    // hides the bar.
    setVisible(!m_notices.empty() && SceneMgr::getInstance().getFrontSceneId() != SCENE_IDS::LOADING);
}
