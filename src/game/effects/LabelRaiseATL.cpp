/*
 * Shows a text label that moves in two stages while it fades in and out, built anew at each start
 * of the timeline. The label belongs to the timeline, and its parent only shows it between the
 * start and the end of the rise step.
 */
#include "game/effects/LabelRaiseATL.h"

#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"

using engine::Ref;

Ref<LabelRaiseATL> LabelRaiseATL::createATL(const INFO_tag& info, std::string name)
{
    return Ref<LabelRaiseATL>::adopt(new LabelRaiseATL(info, std::move(name)));
}

LabelRaiseATL::LabelRaiseATL(const INFO_tag& info, std::string name) : TimeLine(std::move(name)), m_info(info) {}

void LabelRaiseATL::onBegin()
{
    constexpr Size kSize{73, 28};
    // The old steps hold bare pointers to the old label, so they go before it is replaced.
    removeAllSubTimeLines();
    m_label = std::make_unique<LabelBMFont>();
    LabelBMFont* label = m_label.get();
    const Point start = m_info.centre - halfOf(kSize);
    const Point middle = start + m_info.firstOffset;
    label->setText(m_info.text);
    label->setSize(kSize);
    label->setLabelState(m_info.labelState, true);
    label->setWindowState(IWindow::WINDOW_STATE_VIRTUAL, true);
    label->setScale(m_info.scale);
    label->setPosition(start);
    label->setAlpha(0);

    const auto rise = atl::call(
        this,
        [this, label] {
            if (m_info.parent)
                m_info.parent->addChild(label);
        },
        "LabelMoveATL");
    rise->setOnStopOrAbort([label] { label->removeFromParent(); });
    rise->addSubTimeLine(atl::play(this, act::moveTo(label, start, middle, m_info.firstTime)));
    // Both offsets count from the start: 20 and then 50 ends 50 away, not 70.
    rise->then(atl::play(this, act::moveTo(label, middle, start + m_info.secondOffset, m_info.secondTime)));
    rise->addSubTimeLine(atl::play(this, act::alphaTo(label, 0, 1, m_info.firstTime)));
    rise->then(atl::play(this, act::alphaTo(label, 1, 0, m_info.fadeOutTime)));
    addSubTimeLine(rise);
}
