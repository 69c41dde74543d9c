/*
 * Counts from one amount to another on a label while scaling it, and hands each change in the
 * shown amount to HandlerRole. create places the effect and starts its updates; update then
 * derives the value from elapsed time, and showValue changes the label and the role together.
 */
#include "game/effects/NumIncreasingParticle.h"

#include "game/modules/role/HandlerRole.h"
#include "ui/action/TweenUtil.h"

using namespace engine;

Ref<NumIncreasingParticle> NumIncreasingParticle::create(IWindow* host, int64_t from, int64_t to, float countTime,
                                                         float lifetime, Point offset)
{
    auto effect = Ref<NumIncreasingParticle>::adopt(new NumIncreasingParticle(from, to, countTime));
    effect->setPosition(screenCentre() + offset);
    effect->setUpdating(true);
    effect->finishAfter(lifetime);
    effect->attachTo(host, kInPlace);
    return effect;
}

NumIncreasingParticle::NumIncreasingParticle(int64_t from, int64_t to, float countTime)
    : m_from(from), m_to(to), m_countTime(countTime)
{
    m_label = BitmapTextNode::create("", "fonts/gold_num.fnt");
    if (!m_label)
        return;
    addChild(m_label);
    // The fade waits one second past the count: with a countTime of 2 it runs from 3 s to 3.5 s.
    m_label->run(actions::sequence(actions::delay(countTime + 1), actions::fadeOut(0.5f)));
}

void NumIncreasingParticle::update(float dt)
{
    m_elapsed += dt;
    const float progress = TweenUtil::progress(m_elapsed, m_countTime);
    setScale(TweenUtil::mix(SCALE_BEGIN, SCALE_END, progress));
    // The end is taken as it is: no floating-point number holds every 64-bit amount.
    const double way = static_cast<double>(m_to) - static_cast<double>(m_from);
    // With 100 to 300 at progress 0.25, way is 200 and the value is 150.
    showValue(progress < 1 ? m_from + static_cast<int64_t>(way * progress) : m_to);
}

void NumIncreasingParticle::showValue(int64_t value)
{
    // Frames that leave the whole number unchanged send no coin update.
    if (value == m_shown)
        return;
    if (m_label)
        m_label->setText(std::to_string(value));
    HandlerRole& role = HandlerRole::getInstance();
    // Only the step since the last shown value is passed on: 0, 40, 100 gives 40 and then 60.
    role.decAddCoinsForDisplay(value - std::exchange(m_shown, value));
    role.notifyCoinsUpdate();
}
