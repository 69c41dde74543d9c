/*
 * Slides a content panel into and out of view inside a window that has a parent only while it is
 * in use. open() attaches and places the window, then starts a delayed slide; close() slides the
 * content back or skips that, and ends in leave(), which detaches the window and reports it. Both
 * first remove the two actions by id, so the slides never run against each other. Both slides use
 * the positions read in postAttachedFromXml(), which must therefore have run before.
 */
#include "game/modules/slot/in_game/PanelThemeIntroduction.h"

#include "ui/CoordinateUtil.h"
#include "ui/action/ActionMgr.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

namespace {

constexpr float kOpenDelay = 0.1f;
constexpr float kSlideTime = 0.5f;

}  // namespace

const uint32_t PanelThemeIntroduction::ACT_OPEN = ActionMgr::genId();
const uint32_t PanelThemeIntroduction::ACT_CLOSE = ActionMgr::genId();

bool PanelThemeIntroduction::postAttachedFromXml()
{
    m_PanelContent = requireChild<Panel>("m_PanelContent");
    m_PanelContent->requireChild<Picture>("m_PicBg");
    m_PanelContent->requireChild<Button>("m_BtnOk")->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                                                   [this] { close(true); });
    m_shownPosition = m_PanelContent->getPosition();
    // Only y differs between the two positions, so the slide is purely vertical: a content 300
    // high hides at y = -300.
    m_hiddenPosition = {m_shownPosition.x, -m_PanelContent->getSize().height};
    return true;
}

void PanelThemeIntroduction::open(IWindow* parent, Point screenPosition, const IWindow* before)
{
    // Comes before the check of the parent, so open() with a null parent still stops a slide that
    // is under way.
    removeAllActions();
    if (!parent)
        return;
    parent->addChild(this, parent->findChild(before) ? parent->getChildIndex(before) : kOnTop);
    CoordinateUtil::setScreenPosition(this, screenPosition);
    // The move itself starts only after the delay; without this line the content would stand at
    // its former place until then.
    m_PanelContent->setPosition(m_hiddenPosition);

    const auto announce = [this] {
        dispatchEvent(PanelThemeIntroductionEvent(PanelThemeIntroductionEvent::THEME_INTRO_OPEN));
    };
    runProtected(ACT_OPEN, act::sequence(act::delay(kOpenDelay),
                                         act::moveTo(m_PanelContent, m_hiddenPosition, m_shownPosition, kSlideTime),
                                         act::call(announce)));
}

bool PanelThemeIntroduction::close(bool animated)
{
    removeAllActions();
    if (!getParent())
        return false;
    if (animated) {
        runProtected(ACT_CLOSE,
                     act::sequence(act::moveTo(m_PanelContent, m_shownPosition, m_hiddenPosition, kSlideTime),
                                   act::call([this] { leave(); })));
    } else {
        leave();
    }
    return true;
}

void PanelThemeIntroduction::leave()
{
    // Detached before the event goes out, so a listener already finds the panel without a parent.
    removeFromParent();
    dispatchEvent(PanelThemeIntroductionEvent(PanelThemeIntroductionEvent::THEME_INTRO_CLOSE));
}

void PanelThemeIntroduction::runProtected(uint32_t id, ActionPtr action)
{
    // The flag has to be set first, because the next line moves the action away.
    action->setActionFlag(IAction::FLAG_PROTECTED, true);
    runAction(this, act::withId(id, std::move(action)));
}

void PanelThemeIntroduction::removeAllActions()
{
    ActionMgr::getInstance().removeActionById(ACT_OPEN);
    ActionMgr::getInstance().removeActionById(ACT_CLOSE);
}
