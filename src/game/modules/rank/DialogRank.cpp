/*
 * Shows the leaderboards, chosen by a kind tab and a duration tab, with the player's own standing,
 * the rewards and the time left to collect. Each choice goes through selectBoard, which sends a
 * request and locks the controls; the answer arrives in onRankList, which fills the list and
 * unlocks them. m_kind is the kind last requested, while m_shownServerType belongs to the list
 * last received. The countdown follows the system's frequent update event while the dialog is
 * open.
 */
#include "game/modules/rank/DialogRank.h"

#include "game/modules/rank/DialogRankPrize.h"
#include "game/modules/rank/DialogRankProfile.h"
#include "game/modules/rank/PanelCommonRank.h"
#include "game/utils/StringFormater.h"
#include "ui/UiSystem.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/TabBar.h"

namespace {

using Event = HandlerRankEvent;

void showProfile(const Event& event)
{
    DialogRankProfile& profile = DialogRankProfile::getInstance();
    profile.setMaskShowState(true);
    profile.show();
    profile.setupUi(event.playerId, event.headId);
}

}  // namespace

bool DialogRank::onInitialized()
{
    m_TabBarType = requireChild<TabBar>("m_TabBarType");
    m_PanelCommonRank = requireChild<PanelCommonRank>("m_PanelCommonRank");
    m_LblRemainCollectTime = requireChild<Label>("m_PanelTime/m_LblRemainCollectTime");
    m_PicLoading = requireChild("m_PicLoading");
    m_PicLoading->setVisible(false);
    updateCountdown();

    m_PanelCommonRank->registerEvent(PanelCommonRankEvent::CLICK_PRIZE_BUTTON, this, &DialogRank::onPrizeClicked);
    m_PanelCommonRank->registerEvent(PanelCommonRankEvent::SELECT_DURATION_TAB, this, &DialogRank::selectBoard);
    m_TabBarType->registerEvent(TabBarEvent::TAB_CHANGED, this, [this] {
        // A change event for the kind already requested sends no second request.
        if (getKindOfTab() != m_kind)
            selectBoard();
    });

    HandlerRank& ranks = HandlerRank::getInstance();
    ranks.registerEvent(Event::EVENT_RECEIVE_RANK_LIST, this, &DialogRank::onRankList);
    ranks.registerEvent(Event::EVENT_NOFITY_PROFILE_INFO, this, [](const Event& event) { showProfile(event); });
    ranks.registerEvent(Event::EVENT_UPDATE_SELF_RANK_REWARD, this, &DialogRank::updateOwnStanding);
    // The list is redrawn from the type last received, not from the tabs, which may already stand
    // for a board still being loaded.
    ranks.registerEvent(Event::UPDATE_MYSELF_RANK_LIST_HEAD, this,
                        [this] { m_PanelCommonRank->updateLst(m_shownServerType); });
    return true;
}

void DialogRank::onShow()
{
    setRankType(HandlerRank::RANK_TYPE::BINGOS);
    // This subscription and the countdown last from show to close; those made in onInitialized are
    // not dropped by onClose.
    HandlerRank::getInstance().registerEvent(Event::EVENT_SELF_RANK_CHANGE, this, &DialogRank::updateOwnStanding);
    startCountdown();
}

void DialogRank::onClose()
{
    HandlerRank::getInstance().unregisterEvent(Event::EVENT_SELF_RANK_CHANGE, this);
    UiSystem::getInstance().unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &DialogRank::updateCountdown);
}

void DialogRank::setRankType(HandlerRank::RANK_TYPE kind)
{
    // Before onInitialized there is no tab bar yet, and the call is ignored.
    if (kind == HandlerRank::RANK_TYPE::NONE || !m_TabBarType)
        return;
    // The enum's value doubles as the tab's index, and getKindOfTab casts it back, so the order of
    // the tabs must match the enum.
    m_TabBarType->setSelectedIndex(static_cast<int>(kind));
    // Requested even if the tab was already selected, so showing the dialog again fetches fresh
    // data.
    selectBoard();
}

HandlerRank::RANK_TYPE DialogRank::getKindOfTab() const
{
    return HandlerRank::RANK_TYPE{m_TabBarType->getSelectedIndex()};
}

void DialogRank::selectBoard()
{
    m_kind = getKindOfTab();
    HandlerRank::getInstance().requestRankData(m_kind, m_PanelCommonRank->getDurationType());
    setLoading(true);
}

void DialogRank::setLoading(bool loading)
{
    // Locked controls keep the player from choosing another board before the answer to this
    // request is in.
    m_PanelCommonRank->setEnable(!loading);
    m_TabBarType->setEnable(!loading);
    m_PicLoading->setVisible(loading);
    if (loading)
        showLoadingParticle(m_PicLoading);
    else
        hideLoadingParticle();
}

void DialogRank::onRankList(const Event& event)
{
    m_shownServerType = event.serverType;
    m_PanelCommonRank->updateLst(event.serverType);
    // Tried again here, because at onShow the remaining time may still have been 0.
    startCountdown();
    setLoading(false);
}

void DialogRank::updateOwnStanding()
{
    // Worked out from the current tabs, so it doesn't depend on a list having arrived.
    const int32_t serverType = HandlerRank::calculateServerType(m_kind, m_PanelCommonRank->getDurationType());
    m_PanelCommonRank->updateSelfRank(serverType);
    m_PanelCommonRank->updateRewardLst(serverType);
}

void DialogRank::startCountdown()
{
    // A list that arrives after the dialog was closed must not start the updates again, as onClose
    // has already ended them.
    if (isShow() && HandlerRank::getInstance().getRemainCollectTime() > 0)
        UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &DialogRank::updateCountdown);
}

void DialogRank::updateCountdown()
{
    const int32_t seconds = HandlerRank::getInstance().getRemainCollectTime();
    m_LblRemainCollectTime->setText(StringFormater::strFormatTimeString(seconds));
}

void DialogRank::onPrizeClicked()
{
    DialogRankPrize& prizes = DialogRankPrize::getIntance();
    // The prize dialog is told the kind and duration on view before it is shown.
    prizes.setRankType(m_kind, m_PanelCommonRank->getDurationType());
    prizes.show();
}
