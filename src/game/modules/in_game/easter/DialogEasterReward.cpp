/*
 * Shows a row of closed eggs, has the server open them and then swaps the row for the list of
 * rewards. Collect sends the claim through HandlerEaster, whose answer comes back as an event. On
 * success the eggs open, the reward panel slides in and Continue appears; on failure Continue
 * appears at once. setupUi brings the shared dialog back to its first state for each new round.
 */
#include "game/modules/in_game/easter/DialogEasterReward.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "base/Random.h"
#include "game/modules/common/PanelCommonRewardLst.h"
#include "game/modules/common/ScrollRow.h"
#include "game/modules/in_game/easter/HandlerEaster.h"
#include "game/utils/LayoutMarker.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Button.h"

namespace {

constexpr int32_t kEggPictures = 4;

}  // namespace

bool DialogEasterReward::onInitialized()
{
    m_ScrollContainer = requireChild<ScrollContainer>("m_ScrollContainer");
    m_PanelRewards = requireChild<PanelCommonRewardLst>("m_PanelRewards");
    m_LblMessage = requireChild<Label>("m_LblMessage");
    m_BtnCollect = requireChild<Button>("m_BtnCollect");
    m_BtnContinue = requireChild<Button>("m_BtnContinue");
    // Recorded before any slide moves the panel, as this is where the slide has to end.
    m_rewardsHome = m_PanelRewards->getPosition();
    hideCloseBtn();

    auto* model = m_ScrollContainer->requireChild<PanelEasterEgg>("m_PanelEggTemplate");
    // The step from egg to egg is the distance from the model to a marker: a model at 20 and a
    // marker at 150 give 130.
    m_spacing = takeMarker(*m_ScrollContainer, "m_PicEggCoorH").x - model->getPosition().x;
    // The model leaves the container here, so removeAllChildren in setupUi cannot take it along.
    m_PanelEggTemplate = m_ScrollContainer->detachChild(model);

    m_BtnCollect->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &DialogEasterReward::onBtnCollectClicked);
    m_BtnContinue->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &DialogEasterReward::onBtnContinueClicked);
    HandlerEaster& easter = HandlerEaster::getInstance();
    easter.registerEvent(HandlerEasterEvent::EVENT_EASTER_REWARD_ACK, this, &DialogEasterReward::onEasterRewardAck);
    easter.registerEvent(HandlerEasterEvent::EVENT_EASTER_REWARD_FAILED, this,
                         &DialogEasterReward::onEasterRewardFailed);
    return m_PanelEggTemplate != nullptr;
}

void DialogEasterReward::setupUi()
{
    if (!isInitialized())
        return;
    // Both animations work on windows of the previous round, so they stop before the eggs are
    // removed.
    m_opening.cancel();
    m_slideIn.cancel();
    // These pointers refer to children of the container and are dropped before the children are.
    m_eggs.clear();
    m_ScrollContainer->removeAllChildren();
    m_ScrollContainer->setVisible(true);
    m_PanelRewards->setVisible(false);
    m_BtnContinue->setVisible(false);
    m_BtnCollect->setVisible(true);

    const int32_t count = HandlerEaster::getInstance().getEasterEggCount();
    float width = 0;
    // With 3 eggs and a spacing of 130 the eggs are shifted by 0, 130 and 260, and width ends at
    // 390 for fitRow. A count of zero adds no eggs and leaves it at 0.
    for (; std::ssize(m_eggs) < count; width += m_spacing) {
        PanelEasterEgg* egg = m_eggs.emplace_back(m_ScrollContainer->addChild(m_PanelEggTemplate->clone()));
        egg->setupUi(strformat("formal_icon_egg_%02d", Random::shared().between(1, kEggPictures)));
        egg->setPosition(egg->getPosition() + Point{width, 0});
    }
    fitRow(*m_ScrollContainer, width);
    m_LblMessage->setText(
        strformat(locateGetTranslation("You found %d Easter Eggs! Open them to get your rewards!"), count));
}

void DialogEasterReward::onBtnCollectClicked()
{
    // Hidden until the next setupUi, so one showing of the eggs cannot send a second claim from
    // this button.
    m_BtnCollect->setVisible(false);
    HandlerEaster::getInstance().requestClaimEasterEgg();
}

void DialogEasterReward::onEasterRewardAck()
{
    const std::vector<_ST_REWARD>& rewards = HandlerEaster::getInstance().getEasterReward();
    m_PanelRewards->setRewardLst(rewards);
    m_opening.cancel();

    const auto opening = atl::group("DialogEasterReward::onEasterRewardAck");
    for (size_t index = 0; index < m_eggs.size(); ++index) {
        PanelEasterEgg* egg = m_eggs[index];
        // Rewards are matched to eggs by index; an egg beyond the end of the list gets a default
        // coin reward.
        egg->setReward(index < rewards.size() ? rewards[index] : _ST_REWARD{RewardType::Coins});
        // Eggs scrolled out of sight have their reward set but do not hold up the opening with an
        // animation.
        if (CoordinateUtil::isInClipRect(egg, m_ScrollContainer))
            opening->addSubTimeLine(egg->createATL());
    }
    // Skipping the opening leads on to the rewards just as its natural end does.
    atl::whenOver(*opening, this, &DialogEasterReward::onTlEggSkippedOrEnd);
    m_opening.run(opening);
}

void DialogEasterReward::onEasterRewardFailed()
{
    // Collect and the close button are both hidden by now, so this is the way out of the dialog.
    m_BtnContinue->setVisible(true);
}

void DialogEasterReward::onTlEggSkippedOrEnd()
{
    // Just past the dialog's right edge, at the height of the final place. The panel is moved
    // there before it is shown, or it would flash up at its old position.
    const Point start{getSize().width, m_rewardsHome.y};
    m_ScrollContainer->setVisible(false);
    m_PanelRewards->setPosition(start);
    m_PanelRewards->setVisible(true);
    m_slideIn.run(act::sequence(act::moveTo(m_PanelRewards, start, m_rewardsHome, 0.3f),
                                act::call([this] { onRewardMoveEnd(); })));
}

void DialogEasterReward::onRewardMoveEnd()
{
    m_BtnContinue->setVisible(true);
}

void DialogEasterReward::onBtnContinueClicked()
{
    close();
}
