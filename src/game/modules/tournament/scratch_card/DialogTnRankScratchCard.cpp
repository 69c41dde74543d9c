/*
 * Shows the ranking, the player's own standing and the extra reward, all read from
 * HandlerTournament. Opening the dialog asks for the ranking and blocks the list until the arrival
 * event, which rebuilds everything. Between arrivals, a change of the next target score refreshes
 * just the extra reward, and a successful claim plays a rising copy of what was won.
 */
#include "game/modules/tournament/scratch_card/DialogTnRankScratchCard.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/common/PanelCommonRewadItem.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/tournament/scratch_card/HandlerTournament.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

bool DialogTnRankScratchCard::onInitialized()
{
    IWindow* board = requireChild("m_PanelCommonRank");
    m_ScrollContainer = board->requireChild<DynamicallyScrollContainer>("m_ScrollContainer");
    auto* rowTemplate = m_ScrollContainer->requireChild<PanelTournamentRankItemSearch>("m_PanelTemplate");
    m_ScrollContainer->setVernier(board->requireChild<PanelVernier>("m_PanelScrollBar"));
    // The template's position and the container's size are read from the layout, and the position
    // is taken before the template goes to the row pool.
    m_ScrollContainer->setBasePosition(rowTemplate->getPosition(), DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
    m_ScrollContainer->setPageSize(m_ScrollContainer->getSize());
    m_rows.takeTemplate(rowTemplate);
    m_PanelRewardShow = board->requireChild<PanelCommonRewadItem>("m_PanelRewardShow");
    // This panel appears only while a claimed reward rises.
    m_PanelRewardShow->setVisible(false);
    bindOwnStanding(*board->requireChild("m_PanelSelfRankItem"));

    using Event = HandlerTournamentEvent;
    using Self = DialogTnRankScratchCard;
    HandlerTournament& tournament = HandlerTournament::getInstance();
    tournament.registerEvent(Event::EVENT_RECV_RANK_INFO, this, &Self::onRankingArrived);
    tournament.registerEvent(Event::EVENT_NEXT_SCORE_CHANGE, this, &Self::updateExtraRewardState);
    tournament.registerEvent(Event::EVENT_CLAIM_EXTRA_REWARD_SUCCESS, this, &Self::onExtraRewardClaimed);
    return true;
}

void DialogTnRankScratchCard::bindOwnStanding(IWindow& row)
{
    m_LblSelfScore = row.requireChild<Label>("m_LblSelfScore");
    m_LblSelfRank = row.requireChild<Label>("m_LblSelfRank");
    m_LblNoRank = row.requireChild<Label>("m_LblNoRank");
    m_RwardItem = row.requireChild<PanelCommonRewadItem>("m_RwardItem");
    m_LblNextTarget = row.requireChild<Label>("m_LblNextTarget");
    m_LblReceive = row.requireChild<Label>("m_LblReceive");
    m_PanelExtraReward = row.requireChild<PanelCommonRewadItem>("m_PanelExtraReward");
    m_PicDone = row.requireChild<Picture>("m_PicDone");
    // The done mark and the button stay hidden until updateExtraRewardState knows whether a reward
    // is on offer.
    m_PicDone->setVisible(false);
    m_BtnReceive = row.requireChild<Button>("m_BtnReceive");
    m_BtnReceive->setVisible(false);
    m_BtnReceive->registerEvent(ButtonEvent::BUTTON_CLICKED, this,
                                [] { HandlerTournament::getInstance().requestClaimExtraReward(); });
}

void DialogTnRankScratchCard::onShow()
{
    m_ScrollContainer->setEnable(false);
    showLoadingParticle(m_ScrollContainer);
    // The request goes last: when the throttle holds the query back, the handler raises the
    // arrival event itself, and onRankingArrived must find the loading state already set up to end
    // it.
    HandlerTournament::getInstance().requestSearchScratch();
}

void DialogTnRankScratchCard::onRankingArrived()
{
    setupUi();
    m_ScrollContainer->setEnable(true);
    hideLoadingParticle();
}

void DialogTnRankScratchCard::updateLst()
{
    // Clearing first keeps rows of a longer, earlier ranking from staying below a shorter new one.
    m_ScrollContainer->removeAllChildren();
    const auto& ranking = HandlerTournament::getInstance().getRankPlayerInfo();
    for (size_t index = 0; index < ranking.size(); ++index) {
        m_rows[index].setPlayerInfo(ranking[index]);
        m_ScrollContainer->addChildToContainer(&m_rows[index]);
    }
    updateSelfRank();
    updateExtraRewardState();
    m_ScrollContainer->setScrollPosition(0, 0);
    m_ScrollContainer->updateContainer();
}

void DialogTnRankScratchCard::updateSelfRank()
{
    const HandlerTournament& tournament = HandlerTournament::getInstance();
    const int32_t rank = tournament.getSelfRank();
    // A rank of 0 or less means unranked and shows the other label. Rank 1 is the first that
    // counts.
    m_LblNoRank->setVisible(rank < 1);
    m_LblSelfRank->setVisible(rank > 0);
    m_LblSelfRank->setInt(rank);
    m_LblSelfScore->setInt(tournament.getSelfScore());
    m_RwardItem->setReward(tournament.getCurrRankReward());
}

void DialogTnRankScratchCard::updateExtraRewardState()
{
    const HandlerTournament& tournament = HandlerTournament::getInstance();
    const int32_t target = tournament.getNextRewardScore();
    // A target of 0 means that no further reward is on offer, which leaves just the done mark.
    // With a target of 500 not yet reached, the target text shows and the button is disabled; once
    // it is reached, the text goes and the button is enabled.
    const bool onOffer = target != 0;
    const bool reached = tournament.canCollectExtraReward();
    m_LblNextTarget->setText(strformat(locateGetTranslation("Need:Score %d"), target));
    m_LblNextTarget->setVisible(onOffer && !reached);
    m_PanelExtraReward->setReward(tournament.getCurrRankExtraReward());
    m_PanelExtraReward->setVisible(onOffer);
    m_LblReceive->setVisible(onOffer);
    m_BtnReceive->setVisible(onOffer);
    m_BtnReceive->setEnable(reached);
    m_PicDone->setVisible(!onOffer);
}

void DialogTnRankScratchCard::onExtraRewardClaimed()
{
    // The claimed reward is read from its own field, because the handler has already replaced the
    // extra reward with the next one when this event comes.
    const _ST_REWARD& reward = HandlerTournament::getInstance().getCollectReward();
    // Subtracting the parent's screen position gives a point in the parent's own coordinates: a
    // panel at (700, 400) under a parent at (300, 100) starts at (400, 300).
    const Point start = m_PanelExtraReward->getScreenPosition() - m_PanelRewardShow->getParent()->getScreenPosition();
    m_PanelRewardShow->setReward(reward);
    // The closing call hides the panel again, so that it does not stay over the board after the
    // animation.
    m_risingReward.run(act::sequence(UiAnimationUtil::actRisingReward(m_PanelRewardShow, start, 0, 40, 80),
                                     act::call([this] { m_PanelRewardShow->setVisible(false); })));
    HandlerRole::getInstance().notifyCoinsCrinkle(reward);
}
