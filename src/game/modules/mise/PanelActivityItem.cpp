/*
 * Fills one activity page and carries out its go action. setData keeps the action's number, and a
 * click looks it up first among the event pages and then among the rooms. The child windows are
 * found in postAttachedFromXml, which therefore has to run before setData.
 */
#include "game/modules/mise/PanelActivityItem.h"

#include "base/Lookup.h"
#include "game/modules/common/ClientUpdatePrompt.h"
#include "game/modules/game_events/PanelEventCenter.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/mise/DialogActivityPopup.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"
#include "ui/widgets/Button.h"

#include <map>

namespace {

// By go action.
const std::map<int32_t, PanelEventCenter::MODE> kEventPages = {{1, PanelEventCenter::MODE::GOLD_WASHING},
                                                               {4, PanelEventCenter::MODE::RED_GEM},
                                                               {6, PanelEventCenter::MODE::EXCHANGE}};
// From go action to room id. No key occurs in both tables, so an action leads to one place only.
const std::map<int32_t, int32_t> kRooms = {{2, 804}, {3, 806}, {5, 10}, {7, 502}, {8, 501}, {9, 807}, {10, 805}};

}  // namespace

bool PanelActivityItem::postAttachedFromXml()
{
    m_PanelTip = requireChild("m_PanelTip");
    m_BtnGo = requireChild<Button>("m_BtnGo");
    m_BtnGo->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] { onBtnGoClicked(); });
    return true;
}

void PanelActivityItem::setData(const HandlerMise::ACTIVITY_tag& activity, int32_t goAction)
{
    m_PanelTip->requireChild<Label>("m_LblTitle")->setText(activity.titleContent);
    m_PanelTip->requireChild<Label>("m_LblTime")->setText(activity.time);
    m_PanelTip->requireChild<Label>("m_LblParticipant")->setText(activity.participant);
    m_PanelTip->requireChild<Label>("m_LblDescription")->setText(activity.description);
    m_goAction = goAction;
    // Action 0 is in neither table; hiding the button keeps it from ending in the update prompt.
    m_BtnGo->setVisible(goAction != 0);
}

void PanelActivityItem::onBtnGoClicked() const
{
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_COMMON_CLICK);
    const auto* page = findValue(kEventPages, m_goAction);
    const auto* room = findValue(kRooms, m_goAction);
    // An action that this client does not know asks for an update, and the activity dialog stays
    // open behind it. Action 3 finds room 806 and goes on; action 11 would stop here.
    if (!page && !room)
        return promptClientUpdate();

    DialogActivityPopup::getInstance().close();
    if (page)
        PanelEventCenter::open(*page);
    else
        PanelLobby::getInstance().jumpToRoomId(*room);
}
