/*
 * Starts the ball animation for the round's bingos, waits for the event that ends it, and a second
 * later asks to move on. stop() undoes each of these stages, whichever has been reached.
 */
#include "game/modules/room/summary/PanelBingoSummary.h"

#include "base/Saturating.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/mini_game/HandlerMiniGame.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/room/PanelCardInfoEvent.h"
#include "game/modules/room/summary/PanelBingoRankInfo.h"
#include "ui/action/Actions.h"

bool PanelBingoSummary::postAttachedFromXml()
{
    m_PanelRankInfo = requireChild<PanelBingoRankInfo>("m_PanelRankInfo");
    return true;
}

void PanelBingoSummary::setupUi()
{
    HandlerMiniGame& bonusGame = HandlerMiniGame::getInstance();
    const int32_t bingos = HandlerGame::getInstance().getBingoCount();
    m_PanelRankInfo->setupUi();
    m_PanelRankInfo->setBingoCount(bingos);
    // The total already includes this round, so the first star is what was there before: 7 in all
    // with 3 new ones start at index 4. It never falls below 0.
    m_PanelRankInfo->playBingoBallAnimation(
        std::max(0, saturating::subtract(bonusGame.getBingoTimesInfo().bingoCount, bingos)));
    // Registering after the start is early enough, as the animation begins with a delay.
    bonusGame.registerEvent(HandlerMiniGameEvent::MINI_GAME_CLIENT_BINGO_UPDATE, this,
                            &PanelBingoSummary::onStarsCounted);
}

void PanelBingoSummary::stop()
{
    HandlerMiniGame::getInstance().unregisterEvent(this);
    m_PanelRankInfo->stop();
    m_moveOn.cancel();
}

void PanelBingoSummary::onStarsCounted()
{
    // One event is enough; a later update must not start the move again.
    HandlerMiniGame::getInstance().unregisterEvent(this);
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.isNewbieHelp())
        guide.doNewbieHelpStep(HandlerNewbie::STEP_STARS);
    m_moveOn.run(act::sequence(act::delay(1), act::call([this] {
                                   dispatchEvent(PanelCardInfoEvent(PanelCardInfoEvent::EVENT_CLICK_BUTTON));
                               })));
}
