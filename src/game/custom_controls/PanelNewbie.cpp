/*
 * Points a bobbing arrow at a spot and shows a bubble of text with it. The layout's positions are
 * stored once on attaching, and each `showHint` starts from them and adds the current adjustments,
 * so repeated calls do not pile up offsets.
 */
#include "game/custom_controls/PanelNewbie.h"

#include "game/modules/newbie/HandlerNewbie.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

bool PanelNewbie::postAttachedFromXml()
{
    m_PanelHint = requireChild<Panel>("m_PanelHint");
    m_LblText = m_PanelHint->requireChild<Label>("m_LblText");
    m_PicArrow = requireChild<Picture>("m_PicArrow");
    m_anchorHome = requireChild<Panel>("m_PanelAnchor")->getPosition();
    m_arrowHome = m_PicArrow->getPosition();
    m_hintHome = m_PanelHint->getPosition();
    return true;
}

void PanelNewbie::setText(const std::string& text)
{
    m_LblText->setText(text);
}

void PanelNewbie::setFontSize(int size)
{
    m_LblText->setFontSize(static_cast<float>(size));
}

void PanelNewbie::showHint(bool show, bool takeText)
{
    using namespace act;
    constexpr float kBobTime = 0.3f;
    // The old bob has to end before the arrow is placed, or it would go on moving it between its
    // former points.
    m_bob.cancel();
    setVisible(show);
    if (!show)
        return m_PicArrow->setPosition(m_arrowHome);

    if (takeText)
        setText(HandlerNewbie::getInstance().getNewbieHelpHint());
    m_PanelHint->setPosition(m_hintHome + m_textAdjust);
    const Point rest = m_arrowHome + m_arrowAdjust;
    // With a home x of 200, an adjustment of 5 and LEFT, the arrow swings between 205 and 215.
    const Point out = rest + getArrowPosOffset();
    m_PicArrow->setPosition(rest);
    m_bob.run(
        loop(kForever, sequence(moveTo(m_PicArrow, rest, out, kBobTime), moveTo(m_PicArrow, out, rest, kBobTime))));
}

Point PanelNewbie::getArrowPosOffset() const
{
    constexpr float kBob = 10;
    // Y grows downwards, so UP is the negative one. An orientation not listed leaves the arrow
    // still.
    switch (m_orientation) {
    case ORIENTATION::LEFT: return {kBob, 0};
    case ORIENTATION::RIGHT: return {-kBob, 0};
    case ORIENTATION::UP: return {0, -kBob};
    case ORIENTATION::DOWN: return {0, kBob};
    default: return {};
    }
}
