/*
 * Holds small steps that pages of the event centre share: the flight of gems to the top bar, the
 * check of a price with its detour to a shop, and the membership dialog. The functions keep no
 * state and work through singletons.
 */
#include "game/modules/game_events/EventPageUtil.h"

#include "game/custom_controls/PanelTopRoleInfo.h"
#include "game/effects/FlyCoinParticle.h"
#include "game/modules/exchange/DialogExchangeCurrency.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/star/DialogStar.h"
#include "game/scene/SceneMgr.h"
#include "ui/CoordinateUtil.h"

void EventPageUtil::flyGemsToTopBar(Point from, int32_t gems, IWindow* screen)
{
    const Point to = PanelLobby::getInstance().getPanelTopRoleInfo().getPicCashScreenPos();
    FlyCoinParticle::create(CoordinateUtil::uiPosition2ScenePosition(from),
                            CoordinateUtil::uiPosition2ScenePosition(to), gems, screen,
                            FlyCoinParticle::PARTICLE_TYPE::GEMS);
}

bool EventPageUtil::checkPrice(int32_t coins, int32_t cash)
{
    // Nothing is deducted here. Coins are checked first, so a player who is short of both sees
    // only the exchange, and the cash is looked at on a later call.
    const HandlerRole& role = HandlerRole::getInstance();
    if (!role.checkMoney(coins, HandlerRole::TYPE_MONEY::COINS)) {
        DialogExchangeCurrency::getInstance().show();
        return false;
    }
    if (!role.checkMoney(cash, HandlerRole::TYPE_MONEY::CASH)) {
        SceneMgr::getInstance().pushSubScene(SCENE_IDS::RECHARGE);
        return false;
    }
    return true;
}

void EventPageUtil::showStarDialog()
{
    DialogStar& dialog = DialogStar::getInstance();
    dialog.setMaskShowState(true);
    dialog.show();
}
