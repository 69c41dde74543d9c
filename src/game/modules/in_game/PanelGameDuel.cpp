/*
 * Runs the duel side of the game panel. listenToDuel() subscribes to the duel handler, whose
 * events then drive the screen: a search resets the table and opens the opponent dialog, a found
 * opponent goes to the dialog and the duel panel, and a cancelled match leads back to the room
 * scene. Bingos of either side end in updateDuelScore(), which needs the m_Panel1v1 that the first
 * search creates.
 */
#include "game/modules/in_game/PanelGame.h"

#include "game/effects/ParticleObjectPools.h"
#include "game/modules/in_game/CardStrip.h"
#include "game/modules/in_game/PanelBallList.h"
#include "game/modules/in_game/PanelReportNum.h"
#include "game/modules/tournament/1v1/Dialog1v1FindOpponent.h"
#include "game/modules/tournament/1v1/Dialog1v1Result.h"
#include "game/modules/tournament/1v1/HandlerGame1v1.h"
#include "game/modules/tournament/1v1/PanelGame1v1.h"
#include "game/scene/SceneMgr.h"
#include "ui/layout/UiParser.h"

void PanelGame::listenToDuel()
{
    HandlerGame1v1& duel = HandlerGame1v1::getInstance();
    duel.registerEvent(HandlerGame1v1Event::FIND_OPPONENT, this, &PanelGame::onFindOpponent);
    duel.registerEvent(HandlerGame1v1Event::FOUND_OPPONENT, this, &PanelGame::onFoundOpponent);
    duel.registerEvent(HandlerGame1v1Event::OPPONENT_BINGO, this, &PanelGame::updateDuelScore);
    duel.registerEvent(HandlerGame1v1Event::MATCH_START, this, [] { Dialog1v1FindOpponent::getInstance().close(); });
    duel.registerEvent(HandlerGame1v1Event::MATCH_CANCEL, this, &PanelGame::onMatchCancelled);
}

void PanelGame::onFindOpponent()
{
    if (!m_Panel1v1) {
        // Built on the first search and kept for later ones, which only reset it. It goes in at
        // the child index of the number board.
        m_Panel1v1 = addChild(std::make_unique<PanelGame1v1>(), static_cast<size_t>(getChildIndex(m_PanelReportNum)));
        UiParser::getInstance().attachFromFile("ui/huds/1280x720/panel1v1.xml", m_Panel1v1);
    }
    m_Panel1v1->reset();
    resetGame();
    m_PanelBallList->showList();
    m_cards->initBingoList(0);
    ParticleObjectPools::getInstance().initialize(1);

    Dialog1v1FindOpponent& dialog = Dialog1v1FindOpponent::getInstance();
    dialog.show();
    dialog.setupUi();
    dialog.findOpponent();
}

void PanelGame::onFoundOpponent()
{
    const int32_t headId = HandlerGame1v1::getInstance().getOpponentHeadId();
    Dialog1v1FindOpponent::getInstance().foundOpponent(headId);
    // The duel panel does not exist before the first search; without it the head reaches the
    // dialog alone.
    if (m_Panel1v1)
        m_Panel1v1->setOpponentHeadId(headId);
}

void PanelGame::onMatchCancelled()
{
    Dialog1v1FindOpponent& dialog = Dialog1v1FindOpponent::getInstance();
    dialog.close();
    dialog.stopFindOpponent();
    Dialog1v1Result::getInstance().close();
    SceneMgr::getInstance().switchSceneTo(SCENE_IDS::ROOM);
}

void PanelGame::countDuelBingo()
{
    // Counted in the handler first, so that the panel is updated with the new bingo already in.
    HandlerGame1v1::getInstance().addSelfBingo();
    updateDuelScore();
}

void PanelGame::updateDuelScore()
{
    if (m_Panel1v1)
        m_Panel1v1->updateBingoRank();
}
