/*
 * Plays the daub of a cell as a timed chain: the burst at once, PARTICLE_SUB_END after 0.4
 * seconds, and the experience label 0.05 seconds later. The label's own chain lasts about 0.73
 * seconds and ends in PARTICLE_END. Cell, label host and burst are weak references that are
 * checked when a step uses them, so the events still come if a window has gone. The label is the
 * one object owned here.
 */
#include "game/effects/MarkParticle.h"

#include "base/Localization.h"
#include "base/LogUtil.h"
#include "game/custom_controls/LabelBMFont.h"
#include "game/effects/UiAnimationUtil.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"

using namespace act;

MarkParticle::MarkParticle(IWindow* labelHost, int experience) : m_labelHost(labelHost), m_experience(experience)
{
    ++m_nTotalInst;
}

MarkParticle::~MarkParticle()
{
    destory();
    LogUtil::debug("destory EffectMarked instance=%d", --m_nTotalInst);
}

void MarkParticle::destory()
{
    m_label = nullptr;
    m_cell = nullptr;
    m_labelHost = nullptr;
}

void MarkParticle::playMarkedAct(IWindow* cell)
{
    m_cell = cell;
    runAction(this, sequence(call([this] { showBoom(); }), delay(0.4f),
                             call([this] { raiseForCell(ParticleEvent::PARTICLE_SUB_END); }), delay(0.05f),
                             call([this] { showExperience(); })));
}

// The burst plays on the particle screen and not in the cell, so the cell's centre has to be
// converted from UI to scene coordinates. Its lifetime of 2 is a backstop, as showExperience
// normally takes it down earlier.
void MarkParticle::showBoom()
{
    const auto boom = m_cell && !m_clipFile.empty() ? MovieClipParticle::create(m_clipFile, 2) : nullptr;
    if (!boom)
        return;
    boom->bindToWindow(UiSystem::getInstance().getParticleScreen());
    boom->setPosition(CoordinateUtil::uiPosition2ScenePosition(m_cell->getScreenPositionCenter()));
    boom->play(0);
    m_boom = boom.get();
}

void MarkParticle::showExperience()
{
    constexpr float kFaint = UiAnimationUtil::kFaint;
    if (m_boom)
        m_boom->bindToWindow(nullptr);
    if (m_experience < 1 || !m_cell || !m_labelHost) {
        // Without a label PARTICLE_END comes right away, about 0.45 seconds after the start, so a
        // listener can wait for it in either case. The return has to follow directly, because the
        // listener may have deleted this object.
        raiseForCell(ParticleEvent::PARTICLE_END);
        return;
    }

    m_label = std::make_unique<LabelBMFont>();
    LabelBMFont* label = m_label.get();
    label->setLabelState(Label::LABEL_STATE_BOLD | Label::LABEL_STATE_CENTER, true);
    // It rises over other cells, which the player must still be able to daub.
    label->setWindowState(IWindow::WINDOW_STATE_VIRTUAL, true);
    label->setText(strformat(locateGetTranslation("+%d EXP"), m_experience));
    label->setSize(120, 30);
    label->setAlpha(kFaint);
    label->setScale(0.75f);
    m_labelHost->addChild(label);
    CoordinateUtil::alignCenterPoint(label, m_cell.get());

    const auto rise = [label](float distance, float alphaFrom, float alphaTo, float from, float to, float duration) {
        return combine(
            UiAnimationUtil::actScaleAndAlphaWindow(label, alphaFrom, alphaTo, {from, from}, {to, to}, duration),
            moveBy(label, {0, -distance}, duration));
    };
    // The label rises 16 while it appears and 67 more while it grows and turns faint, 83 in all,
    // then fades out in place.
    runAction(this,
              sequence(rise(16, kFaint, 1, 0.75f, 1, 0.1f), rise(67, 1, kFaint, 1, 1.6f, 0.5f),
                       alphaTo(label, kFaint, 0, 0.133f), call([this] { raiseForCell(ParticleEvent::PARTICLE_END); })));
}

// The event is a local and the dispatch is the last step, so no member is touched after a listener
// has deleted the effect. Keep it last here and in the callers.
void MarkParticle::raiseForCell(std::string_view id)
{
    ParticleEvent event(id);
    event.pointer = m_cell.get();
    dispatchEvent(event);
}
