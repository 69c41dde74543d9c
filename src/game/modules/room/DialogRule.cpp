/*
 * Chooses the visible page of the rules dialog by room type. Four types have a fixed page; for the
 * others the shared page gets a picture by type and its texts from HandlerRoom's rule for the
 * current room. The controls are looked up once, in onInitialized, and setupMode relies on them. A
 * change of the Easter state runs setupMode again, so that the text follows the activity.
 */
#include "game/modules/room/DialogRule.h"

#include "game/modules/in_game/easter/HandlerEaster.h"
#include "game/modules/room/HandlerRoom.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

namespace {

/// The pattern that wins in the room, where it is not the classic one.
std::string_view patternOf(RoomType type)
{
    switch (type) {
    case RoomType::Easter: return "rule_easter";
    case RoomType::Jackpot: return "rule_jackpot";
    case RoomType::SavingFish: return "rule_fish";
    // Types with a fixed page never get here, as setupMode fills the shared page only for the
    // rest.
    case RoomType::Puzzle: return "rule_puzzle";
    default: return "rule_common";
    }
}

}  // namespace

void DialogRule::showFor(RoomType type)
{
    // Showing comes first: setupMode returns without choosing a page while the dialog is not
    // initialized.
    getInstance().show();
    getInstance().setupMode(type);
}

bool DialogRule::onInitialized()
{
    m_fixedPages = {
        {RoomType::Normal, requireChild<Panel>("m_PaneRule5x5")},
        {RoomType::Mega, requireChild<Panel>("m_PanelMega")},
        {RoomType::NineGrid, requireChild<Panel>("m_PanelRule9Grid")},
        {RoomType::Treasure, requireChild<Panel>("m_PanelTreasure")},
    };
    m_PanelCommonRule = requireChild<Panel>("m_PanelCommonRule");
    // Every page stands where the classic one does.
    const Point place = m_fixedPages.at(RoomType::Normal)->getPosition();
    for (Panel* page : {m_fixedPages.at(RoomType::Mega), m_fixedPages.at(RoomType::NineGrid),
                        m_fixedPages.at(RoomType::Treasure), m_PanelCommonRule})
        page->setPosition(place);
    m_LblTitle = m_PanelCommonRule->requireChild<Label>("m_PanelContent/m_LblTitle");
    m_LblContent = m_PanelCommonRule->requireChild<Label>("m_PanelContent/m_LblContent");
    m_LblRoomName = m_PanelCommonRule->requireChild<Label>("m_Panel3/m_LblRoomName");
    m_PicRule = m_PanelCommonRule->requireChild<Picture>("m_PanelContent/m_PicRule");
    requireChild<Button>("m_BtnContinue")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] { close(); });
    HandlerEaster::getInstance().registerEvent(HandlerEasterEvent::EVENT_EASTER_STATE_CHANGE, this,
                                               [this] { setupMode(RoomType::Easter); });
    return true;
}

void DialogRule::setupMode(RoomType type)
{
    if (!isInitialized())
        return;
    // At most one fixed page matches. For Jackpot none does, so all four are hidden and the shared
    // page appears; for Mega its own page shows and the shared one is hidden.
    for (const auto& [pageType, page] : m_fixedPages)
        page->setVisible(pageType == type);
    m_PanelCommonRule->setVisible(!m_fixedPages.contains(type));
    if (m_PanelCommonRule->isVisible())
        setupCommonRule(type);
}

void DialogRule::setupCommonRule(RoomType type)
{
    m_PicRule->setPieceInfo(patternOf(type));
    const HandlerRoom& room = HandlerRoom::getInstance();
    const HandlerRoom::ROOM_RULE_tag* rule = room.getRoomRule(room.getCurrRoomId());
    // Without a rule for the room's theme the three labels keep their text; the picture depends on
    // the type alone and is already set.
    if (!rule)
        return;
    m_LblTitle->setText(rule->title);
    m_LblRoomName->setText(room.getRoomNameById(room.getCurrRoomId()));
    const HandlerEaster& easter = HandlerEaster::getInstance();
    // The dated text needs both an Easter room and a running activity. An Easter room outside the
    // activity shows the plain content.
    const bool festive = type == RoomType::Easter && easter.isEasterActivity();
    m_LblContent->setText(festive ? easter.getEasterActivityDateString(rule->activityContent) : rule->content);
}
