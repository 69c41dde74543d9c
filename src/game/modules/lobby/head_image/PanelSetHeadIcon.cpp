/*
 * Shows the heads a player can choose from as a modal window without a mask. The spacing and
 * layout of the grid come from sample cells, and `createSystemHead` rebuilds it at each opening,
 * when the role is initialized and when the login platform changes. A tap on a cell sends a
 * request and hides the panel; the mark is set from the role's own data when events report a
 * change. `m_shown` pairs each opening of the modal window with one closing.
 */
#include "game/modules/lobby/head_image/PanelSetHeadIcon.h"

#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/modules/lobby/head_image/SystemHeadIcon.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/role/HandlerHead.h"
#include "game/modules/role/HandlerRole.h"
#include "game/scene/SceneMgr.h"
#include "game/utils/PlatformUtil.h"
#include "ui/ModalScreen.h"
#include "ui/UiSystem.h"

namespace {

constexpr size_t kColumns = 6;

bool isGuest()
{
    return LOGIN_PLATFORM{GameSettingMgr::getInstance().getInt(GAME_SETTING::LAST_LOGIN_PLATFORM)} ==
           LOGIN_PLATFORM::GUEST;
}

}  // namespace

bool PanelSetHeadIcon::postAttachedFromXml()
{
    // Taken while the panel is still in its layout; `show` puts it back here once it is modal.
    m_screenPosition = getScreenPosition();

    m_PanelHeadCont = requireChild("m_PanelHeadCont");
    const auto* first = m_PanelHeadCont->requireChild<SystemHeadIcon>("m_Panel0");
    // Kept because `createSystemHead` removes the sample cells and builds new ones from this.
    m_cellXml = first->getXmlData();
    m_firstCell = makeRect(first->getPosition(), first->getSize());
    // With six cells to a row, number 1 is beside the first cell and gives the step in x, while
    // number 7 is in the second row and gives the step in y.
    m_pitch = {m_PanelHeadCont->requireChild("m_Panel1")->getPosition().x - m_firstCell.x,
               m_PanelHeadCont->requireChild("m_Panel7")->getPosition().y - m_firstCell.y};

    m_ScrollContainer = requireChild<DynamicallyScrollContainer>("m_ScrollContainer");
    m_ScrollContainer->setVernier(requireChild<PanelVernier>("m_PanelScrollBar"));
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_PAGING, false);
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT, true);
    m_ScrollContainer->setBasePosition({}, DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
    m_ScrollContainer->addChildToContainer(m_PanelHeadCont);

    HandlerRole& role = HandlerRole::getInstance();
    role.registerEvent(HandlerRoleEvent::ROLE_INITIALIZED, this, &PanelSetHeadIcon::createSystemHead);
    role.registerEvent(HandlerRoleEvent::CHAGED_LOGIN_PLATFORM, this, &PanelSetHeadIcon::createSystemHead);
    role.registerEvent(HandlerRoleEvent::UPDATE_SYSTEM_HEAD, this, &PanelSetHeadIcon::updateSelLogoPos);
    HandlerMise::getInstance().registerEvent(HandlerMiseEvent::UPDATE_ROLE_HEAD_ICON, this,
                                             &PanelSetHeadIcon::updateSelLogoPos);
    SceneMgr::getInstance().registerEvent(SceneMgrEvent::SCENE_TRANSITION_END, this, &PanelSetHeadIcon::hide);
    return true;
}

void PanelSetHeadIcon::createSystemHead()
{
    // The pointers are dropped together with the children they point to.
    m_cells.clear();
    m_PanelHeadCont->removeAllChildren();
    for (const int32_t headId : HandlerHead::getInstance().getSystemHeadIds())
        addCell()->setSystemHeadId(headId);
    // Anyone but a guest gets one more cell after the system heads.
    if (!isGuest())
        addCell()->setVornId(HandlerRole::getInstance().getVornId());

    // Rounds up and keeps at least one row: 12 cells give 17 / 6 = 2 rows, 13 give 18 / 6 = 3, and
    // none give 0, raised to 1.
    const size_t rows = std::max<size_t>((m_cells.size() + kColumns - 1) / kColumns, 1);
    // The far edges of the first cell plus the steps to the last column and row: five steps in x
    // and, for three rows, two in y.
    m_PanelHeadCont->setSize(m_firstCell.maxX() + (kColumns - 1) * m_pitch.x,
                             m_firstCell.maxY() + static_cast<float>(rows - 1) * m_pitch.y);
    m_ScrollContainer->repositionAllChildren();
    updateSelLogoPos();
}

SystemHeadIcon* PanelSetHeadIcon::addCell()
{
    // The count before adding is the new cell's index: with 8 cells present, the next goes to
    // column 2 of row 1, both counted from 0.
    const size_t column = m_cells.size() % kColumns;
    const size_t row = m_cells.size() / kColumns;
    auto* cell = m_PanelHeadCont->addChild(m_cellXml.create<SystemHeadIcon>());
    cell->setPosition(m_firstCell.x + static_cast<float>(column) * m_pitch.x,
                      m_firstCell.y + static_cast<float>(row) * m_pitch.y);
    cell->registerEvent(TouchEvent::TOUCH_EVENT_END, this, &PanelSetHeadIcon::onSetHeadIcon);
    return m_cells.emplace_back(cell);
}

void PanelSetHeadIcon::updateSelLogoPos()
{
    // A negative id is treated as 0. The loop sets every cell, so the former choice loses its
    // mark.
    const int32_t chosen = std::max(HandlerRole::getInstance().getSystemHeadId(), 0);
    for (SystemHeadIcon* cell : m_cells)
        cell->setSelectedState(cell->getSystemHeadId() == chosen);
}

void PanelSetHeadIcon::onSetHeadIcon(IEvent& event)
{
    // The cast holds because only cells made in `addCell` register this handler.
    const auto* cell = static_cast<SystemHeadIcon*>(event.getEventDispatcher());
    HandlerRole::getInstance().requestChangeSystemHead(cell->getSystemHeadId());
    hide();
}

void PanelSetHeadIcon::show()
{
    // A second call while the panel is open must not open the modal window again.
    if (!assignIfChanged(m_shown, true))
        return;
    // The list of heads is read during the start-up, and may have come after the player's record.
    createSystemHead();
    setVisible(true);

    UiSystem& ui = UiSystem::getInstance();
    ui.showModalWindow(this);
    setPosition(m_screenPosition);
    // The modal screen is shared through UiSystem, so `hide` has to undo both the mask setting and
    // the registration.
    ui.getModalScreen()->setMaskVisible(false);
    ui.getModalScreen()->registerEvent(TouchEvent::TOUCH_EVENT_END, this, &PanelSetHeadIcon::onTouchEndModalScreen);
}

void PanelSetHeadIcon::hide()
{
    // Done even if the panel was never opened, as after a scene transition; the modal screen is
    // touched only if `show` came before.
    setVisible(false);
    if (!assignIfChanged(m_shown, false))
        return;
    UiSystem& ui = UiSystem::getInstance();
    ui.closeModalWindow(this);
    ui.getModalScreen()->setMaskVisible(true);
    ui.getModalScreen()->unregisterEvent(this);
}

void PanelSetHeadIcon::onTouchEndModalScreen()
{
    // Hidden first, so that the touch replayed below can reach what lies under the modal screen.
    hide();
    UiSystem& ui = UiSystem::getInstance();
    const Point touch = ui.convertDevicePos(ui.getCurrentMousePos());
    ui.systemTouchBegin(touch);
    // Other windows get a whole tap. `m_toggleBtn` gets no end of touch, so the tap that closed
    // the panel does not also count as a press of that button.
    if (m_toggleBtn != ui.getTouchedWindow())
        ui.systemTouchEnd(touch);
}

bool PanelSetHeadIcon::onKeyPressed(KEY_CODE code)
{
    // Only the back key is reported as handled; other keys are left to others.
    if (code != KEY_CODE::BACK)
        return false;
    hide();
    return true;
}
