/*
 * Draws the guide's steps over the game. `HandlerNewbie` raises an event with the step to display;
 * the manager clears what the last step left, finds the point from the step's position or its
 * target window, and puts up the mask and then the hint there. The panels are built once in
 * `initialize` and afterwards only attached to the screen and detached again. When the mask
 * reports a touch, everything is taken down and the touch is repeated at the hole's centre, so
 * that it reaches what lay beneath.
 */
#include "game/modules/newbie/MaskMgr.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "game/custom_controls/PanelMaskCircle.h"
#include "game/custom_controls/PanelMaskRetangle.h"
#include "game/custom_controls/PanelNewbie.h"
#include "game/custom_controls/PanelNewbieText.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/layout/UiParser.h"

namespace {

using MASK_TYPE = _ST_NEWBIE::MASK_TYPE;
using HINT_TYPE = _ST_NEWBIE::HINT_TYPE;

// Stands in where no window gives a size. `showMask` only logs the size; the hole is measured by
// the step itself.
constexpr Size kNominalTarget{100, 100};
// In the order of `ORIENTATION` from `LEFT` on, because `getPanelNewbie` finds a panel by that
// value less one.
constexpr std::array kHintLayouts{"NewbieHintLeft", "NewbieHintRight", "NewbieHintUp", "NewbieHintDown"};

void attach(IWindow& panel, const char* layout)
{
    UiParser::getInstance().attachFromFile(strformat("ui/huds/1280x720/%s.xml", layout), &panel);
}

// Without a current screen, a panel that is not modal is not shown at all.
void putUp(IWindow& panel, bool modal)
{
    UiSystem& ui = UiSystem::getInstance();
    if (modal)
        ui.showModalWindow(&panel);
    else if (IScreen* screen = ui.getCurrentScreen())
        screen->addChild(&panel);
}

// The caller need not know how the panel was put up: if it is not closed as a modal window, it is
// removed from its parent. One panel may be modal in one step and not in the next.
void takeDown(IWindow& panel)
{
    if (!UiSystem::getInstance().closeModalWindow(&panel))
        panel.removeFromParent();
}

}  // namespace

struct MaskMgr::Panels {
    PanelMaskCircle circle;
    PanelMaskRetangle rectangle;
    std::array<PanelNewbie, kHintLayouts.size()> arrows;  ///< In the order of the orientations.
    PanelNewbieText text;
};

// Both are defined here, where `Panels` is complete, as its `unique_ptr` requires.
MaskMgr::MaskMgr() = default;
MaskMgr::~MaskMgr() = default;

MaskMgr& MaskMgr::getInstance()
{
    static MaskMgr instance;
    return instance;
}

bool MaskMgr::initialize()
{
    m_panels = std::make_unique<Panels>();
    for (PanelMask* mask : std::initializer_list<PanelMask*>{&m_panels->circle, &m_panels->rectangle}) {
        attach(*mask, "PanelMask");
        mask->registerEvent(PanelMaskEvent::PANEL_MASK_NEXT, this, &MaskMgr::onPanelMaskNext);
    }
    for (size_t i = 0; i < kHintLayouts.size(); ++i) {
        attach(m_panels->arrows[i], kHintLayouts[i]);
        // Index 0 becomes orientation 1, `LEFT`, because 0 is `NONE`.
        m_panels->arrows[i].setTextOrientation(static_cast<ORIENTATION>(i + 1));
    }
    attach(m_panels->text, "NewbieHintText");
    HandlerNewbie::getInstance().registerEvent(HandlerNewbieEvent::NEWBIE_EVENT_SHOW_MASK_HINT, this,
                                               &MaskMgr::onShowMaskHint);
    return true;
}

void MaskMgr::terminate()
{
    // The panels leave the screen before they are destroyed, since the interface was handed their
    // bare addresses. Both calls do nothing once the panels are gone, so a second `terminate` does
    // no harm.
    clearMask();
    hideTextHint();
    m_panels.reset();
}

void MaskMgr::onShowMaskHint(const HandlerNewbieEvent& event)
{
    const _ST_NEWBIE& step = event.display;
    LogUtil::debug("onShowMaskHint:[%d][%d][%f, %f][%d]", event.show, step.Locate, step.posX, step.posY, step.Radius);
    // Cleared before `show` is looked at: an event without it is how a step is hidden.
    clearMask();
    hideTextHint();
    if (!event.show)
        return;

    // Moves the hint alone; the mask's hole stays at its own point.
    const Point hintOffset{step.HintOffsetX, step.HintOffsetY};
    const bool masked = step.MaskType != MASK_TYPE::NONE;
    if (step.Locate) {
        const Point point{step.posX, step.posY};
        if (masked)
            showMask(adjustPosByArrowOffset(point, step.hintOrien, step.ArrowOffsetX, step.ArrowOffsetY),
                     kNominalTarget, step);
        showTextHint(point + hintOffset, step);
    } else if (const IWindow* target = HandlerNewbie::getInstance().getTargetWindow()) {
        if (masked)
            showMask(target->getScreenPositionCenter(), target->getSize(), step);
        showTextHint(target->getScreenPositionCenter() + hintOffset, step);
    } else {
        // A lost target is tried with whatever mask the step names, so that the log tells of it.
        showMask({}, kNominalTarget, step);
    }
}

// With `LEFT`, the point (300, 200) and an arrow offset of (10, 15), the result is (300, 215):
// only the shift across the arrow's direction counts. No orientation leaves the point as it was.
Point MaskMgr::adjustPosByArrowOffset(Point point, ORIENTATION orientation, float arrowX, float arrowY)
{
    if (orientation == ORIENTATION::LEFT || orientation == ORIENTATION::RIGHT)
        point.y += arrowY;
    else if (orientation == ORIENTATION::UP || orientation == ORIENTATION::DOWN)
        point.x += arrowX;
    return point;
}

void MaskMgr::showMask(Point center, Size targetSize, const _ST_NEWBIE& step)
{
    LogUtil::debug("showMask start:[%f, %f][%f, %f][%d]", center.x, center.y, targetSize.width, targetSize.height,
                   step.Radius);
    clearMask();
    // A step with another mask type ends here, but the earlier mask has already gone.
    if (!m_panels || (step.MaskType != MASK_TYPE::CIRCLE && step.MaskType != MASK_TYPE::RECTANGLE))
        return;
    m_panels->circle.setRadius(static_cast<float>(step.Radius));
    m_panels->rectangle.setMaskWidth(static_cast<float>(step.MaskWidth));
    m_panels->rectangle.setMaskHeight(static_cast<float>(step.MaskHeight));

    PanelMask* mask = &m_panels->rectangle;
    if (step.MaskType == MASK_TYPE::CIRCLE)
        mask = &m_panels->circle;
    mask->setMaskShow(step.ShowMask);
    mask->setMaskPos(center);
    // Kept for `onPanelMaskNext`, which repeats the touch there.
    m_holeCenter = center;
    putUp(*mask, step.Modal);
    CoordinateUtil::setWindowTopMost(mask);
    LogUtil::debug("showMask end");
}

void MaskMgr::clearMask()
{
    if (!m_panels)
        return;
    takeDown(m_panels->circle);
    takeDown(m_panels->rectangle);
}

PanelNewbie* MaskMgr::getPanelNewbie(ORIENTATION orientation) const
{
    // `NONE` is 0, and 0 less one wraps to the largest `size_t`. The range test thus refuses it
    // together with values above 4 from a script.
    const size_t index = static_cast<size_t>(orientation) - 1;
    return m_panels && index < m_panels->arrows.size() ? &m_panels->arrows[index] : nullptr;
}

void MaskMgr::showTextHint(Point point, const _ST_NEWBIE& step)
{
    PanelNewbie* arrow = getPanelNewbie(step.hintOrien);
    // Without an orientation or a hint type, the text panel is left out too.
    if (!arrow || step.hintType == HINT_TYPE::NONE)
        return;
    hideTextHint();
    // The panels are reused, so a step that gives no size keeps the one that its arrow had before.
    if (step.hintFontSize > 0)
        arrow->setFontSize(step.hintFontSize);
    arrow->setArrowAdjustOffset(static_cast<int>(step.ArrowOffsetX), static_cast<int>(step.ArrowOffsetY));
    arrow->setTextAdjustOffset(static_cast<int>(step.TextOffsetX), static_cast<int>(step.TextOffsetY));
    putUp(*arrow, step.Modal);
    arrow->setPositionByPointPos(point);
    arrow->showHint(true, true);
    // `ARROW` shows the pointer without its bubble.
    arrow->showText(step.hintType != HINT_TYPE::ARROW);

    if (step.hint.empty())
        return;
    putUp(m_panels->text, step.Modal);
    m_panels->text.setPosition(step.TextOffsetX, step.TextOffsetY);
    m_panels->text.showHint(true, true);
}

void MaskMgr::hideTextHint()
{
    if (!m_panels)
        return;
    // Which arrow is up is not recorded, so each of the four is taken down.
    for (PanelNewbie& arrow : m_panels->arrows) {
        arrow.showHint(false, false);
        takeDown(arrow);
    }
    takeDown(m_panels->text);
}

void MaskMgr::onPanelMaskNext()
{
    // The mask must be off the screen before the touch is repeated, or it would catch that touch
    // as well. The centre is copied into the task, so a mask shown in the meantime cannot move it.
    hideTextHint();
    clearMask();
    // The finger's own touch is still being delivered.
    UiSystem::getInstance().scheduleUpdateOnce(0, this, [center = m_holeCenter] {
        const Point point = CoordinateUtil::uiPosition2ScenePositionTopMost(center);
        UiSystem::getInstance().systemTouchBegin(point);
        UiSystem::getInstance().systemTouchEnd(point);
    });
}
