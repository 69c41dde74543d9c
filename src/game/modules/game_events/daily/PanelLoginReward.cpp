/*
 * Fills the daily gem page from the amounts given to setupUi and keeps it in step with the events
 * of HandlerLobby. A click only sends the request; the gems fly when the lobby reports that the
 * collection succeeded. A changed collection part is first shown with its old amount, and
 * onShowActionFinished then starts the animation that brings in the new one. postAttachedFromXml
 * has to come first, since it finds the widgets that the other methods use.
 */
#include "game/modules/game_events/daily/PanelLoginReward.h"

#include "base/Localization.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/game_events/EventPageUtil.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/star/HandlerStar.h"
#include "game/scene/SceneMgr.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/GameDefine.h"
#include "game/utils/Placeholder.h"
#include "ui/IScreen.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Label.h"

bool PanelLoginReward::postAttachedFromXml()
{
    m_LblNormalReward = requireChild<Label>("m_Picture5/m_Panel1/m_LblNormalReward");
    m_LblStarReward1 = requireChild<Label>("m_Picture1/m_Panel1/m_LblStarReward1");
    m_LblCollectionReward = requireChild<Label>("m_Picture2/m_LblCollectionReward");
    m_LblCollectionRewardCover = requireChild<Label>("m_Picture2/m_LblCollectionRewardCover");
    m_FrameOfCollectionRewards = requireChild("m_Picture2/m_FrameOfCollectionRewards");
    m_VipLock = requireChild("m_VipLock");
    m_LblTime = requireChild<Label>("m_LblTime");
    // The label's initial text is the template for the hours. It has to be read here, because
    // updateLoginTime overwrites the label.
    m_timeText = m_LblTime->getText();

    m_BtnCollect1 = requireChild("m_BtnCollect1");
    m_BtnCollect1->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelLoginReward::onCollectClicked);
    m_BtnStar = requireChild("m_BtnStar");
    m_BtnStar->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [] { EventPageUtil::showStarDialog(); });

    HandlerLobby& lobby = HandlerLobby::getInstance();
    lobby.registerEvent(HandlerLobbyEvent::LOGIN_REWARD_COLLECTED_SUCC, this,
                        &PanelLoginReward::onPlayCollectSuccAnimation);
    lobby.registerEvent(HandlerLobbyEvent::LOGIN_REWARD_TIME_OVER, this, &PanelLoginReward::onLoginRewardTimerOver);
    return SoundPanel::postAttachedFromXml();
}

void PanelLoginReward::setupUi(int32_t normal, int32_t collectionShown, int32_t collectionNew, int32_t star,
                               int32_t hours)
{
    // Both amounts are kept so that onShowActionFinished can compare them. With 20 shown and 35
    // new, the label reads 20 until the animation puts 35 there; with equal amounts nothing is
    // announced.
    m_collectionShown = collectionShown;
    m_collectionNew = collectionNew;
    m_LblNormalReward->setInt(normal);
    m_LblStarReward1->setInt(star);
    m_LblCollectionReward->setInt(collectionShown);
    m_LblCollectionRewardCover->setVisible(false);

    const bool member = HandlerStar::getInstance().isStar();
    m_VipLock->setVisible(!member);
    m_BtnStar->setVisible(!member);
    updateLoginTime(hours);
}

void PanelLoginReward::updateLoginTime(int32_t hours)
{
    // The button follows the lobby's timer and not the hours: these are whole hours, so they can
    // be 0 while some minutes are still left.
    m_BtnCollect1->setEnable(HandlerLobby::getInstance().getLoginReward().timer.isTimerOver());
    m_LblTime->setVisible(hours != 0);
    // Players who are not star members get the invitation in place of the hours. The visibility
    // rule above covers both texts, so at 0 hours neither is seen.
    m_LblTime->setText(HandlerStar::getInstance().isStar()
                           ? fillPlaceholder(m_timeText, std::to_string(hours), "%d")
                           : locateGetTranslation("Become a star to Collect more gems"));
}

void PanelLoginReward::onShowActionFinished()
{
    if (m_collectionNew != m_collectionShown)
        playUpdateCollectionRewardsAnimation(m_collectionNew);
}

void PanelLoginReward::playUpdateCollectionRewardsAnimation(int32_t to)
{
    using namespace act;
    constexpr float kFrame = GameDefine::SWF_FRAME_TIME;

    // This runs half a second later, when the function has long returned, so the amount is
    // captured by value.
    const auto showNewAmount = [this, to] {
        m_LblCollectionReward->setInt(to);
        m_LblCollectionRewardCover->setInt(to);
        m_LblCollectionRewardCover->setVisible(true);
    };
    const auto finish = [this] {
        // The lobby hears that the amount has been shown only at the end of the animation, not
        // when it starts.
        HandlerLobby::getInstance().markCollectionRewardShown();
        m_LblCollectionRewardCover->setVisible(false);
    };
    auto stamp =
        UiAnimationUtil::actScaleAndAlphaWindow(m_LblCollectionRewardCover, 0.11f, 1, {2, 2}, {1, 1}, 6 * kFrame);
    auto flash = UiAnimationUtil::getShineAction(m_FrameOfCollectionRewards, 0, 1, 8 * kFrame, {1, 1, 1, 1},
                                                 {0.5f, 0.5f, 0.5f, 0.5f});
    // The new amount appears after half a second, in the label and in its cover. The cover is then
    // stamped down from double to normal size in six frames, while the frame's flash begins four
    // frames into the stamp. The last step waits for both.
    m_announcement.run(sequence(delay(0.5f), call(showNewAmount),
                                combine(std::move(stamp), sequence(delay(4 * kFrame), std::move(flash))),
                                call(finish)));
}

void PanelLoginReward::onCollectClicked()
{
    HandlerLobby::getInstance().requestLoginReward();
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_GET_REWARD);
}

void PanelLoginReward::onPlayCollectSuccAnimation()
{
    const int32_t gems = HandlerLobby::getInstance().getLoginReward().normal;
    HandlerRole::getInstance().setAddCashsForDisplay(gems, true);
    // The gems start 50 to the right of the button's screen position and half its height further
    // along y: a button at (100, 400) with a height of 60 gives (150, 430).
    const Point from = m_BtnCollect1->getScreenPosition() + Point{50, m_BtnCollect1->getSize().height / 2};
    EventPageUtil::flyGemsToTopBar(from, gems, SceneMgr::getInstance().getScene(SCENE_IDS::EVENT_CENTER));
}

void PanelLoginReward::onLoginRewardTimerOver()
{
    const HandlerLobby::LoginReward& reward = HandlerLobby::getInstance().getLoginReward();
    // The same collection amount is passed as shown and as new, so no change is announced, and 0
    // hours hides the time label.
    setupUi(reward.normal, reward.firstCollection, reward.firstCollection, reward.star, 0);
}
