/*
 * Presents the end of a duel: setupUi moves the crown and the shine to the winner's side, starts
 * the shine and sends the pot to the winner's head. Each gem that is reported lowers the counter,
 * and the end of the flight enables the play button. Closing cancels both animations.
 */
#include "game/modules/tournament/1v1/Dialog1v1Result.h"

#include "game/custom_controls/UserImage.h"
#include "game/modules/role/OwnHead.h"
#include "game/modules/tournament/1v1/HandlerGame1v1.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Button.h"

bool Dialog1v1Result::onInitialized()
{
    m_PicWinner = requireChild<Picture>("m_PicWinner");
    m_PanelShine = requireChild<Panel>("m_PanelShine");
    m_LblReward = requireChild<Label>("m_PanelReward/m_LblReward");
    m_PicCash = requireChild<Picture>("m_PicCash");
    m_HeadSelf = requireChild<UserImage>("m_PicSelfBg/m_HeadSelf");
    m_HeadOpponent = requireChild<UserImage>("m_PicOpponentBg/m_HeadOpponent");
    m_BtnPlay = requireChild<Button>("m_BtnPlay");
    m_BtnPlay->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &Dialog1v1Result::onPlayClicked);

    // The layout places these over the player's own head. They are kept because setupUi moves the
    // widgets, and each showing has to start from the same place.
    m_winnerHome = m_PicWinner->getPosition();
    m_shineHome = m_PanelShine->getPosition();
    // Only the horizontal distance counts: heads at x 200 and 800 give a shift of 600.
    m_across = {requireChild("m_PicOpponentBg")->getPosition().x - requireChild("m_PicSelfBg")->getPosition().x, 0};
    return true;
}

void Dialog1v1Result::onClose()
{
    m_shine.cancel();
    m_payOut.cancel();
}

void Dialog1v1Result::setupUi()
{
    const HandlerGame1v1& duel = HandlerGame1v1::getInstance();
    const Point shift = duel.isWinner() ? Point{} : m_across;
    m_BtnPlay->setEnable(false);
    m_PicWinner->setPosition(m_winnerHome + shift);
    m_PanelShine->setPosition(m_shineHome + shift);
    showOwnHead(*m_HeadSelf);
    m_HeadOpponent->setSystemHeadId(duel.getOpponentHeadId());

    const auto* tier = duel.getChosenMatchCfg();
    if (!tier)
        return;
    showPot(tier->reward);
    m_shine.run(createWinnerATL());
    // showPot has to set m_pot beforehand, as it is the amount flown and then the running
    // remainder: 100 less a gem of 30 leaves 70, never below zero.
    m_payOut.start(
        *m_PicCash, duel.isWinner() ? *m_HeadSelf : *m_HeadOpponent, m_pot,
        [this](int32_t amount) { showPot(std::max(m_pot - amount, 0)); }, [this] { m_BtnPlay->setEnable(true); });
}

engine::Ref<TimeLine> Dialog1v1Result::createWinnerATL()
{
    constexpr float kSmall = 0.4f;
    // Shrunk before it is made visible, so the shine does not appear at full size first.
    m_PanelShine->setScale(kSmall);
    m_PanelShine->setVisible(true);
    return atl::play(
        this, act::sequence(act::scaleTo(m_PanelShine, kSmall, 1, 0.125f), act::rotateBy(m_PanelShine, 3.14f, 5)),
        "Dialog1v1Result::createWinnerATL");
}

void Dialog1v1Result::showPot(int32_t amount)
{
    m_pot = amount;
    m_LblReward->setInt(amount);
}

void Dialog1v1Result::onPlayClicked()
{
    HandlerGame1v1::getInstance().cancelMatch1v1();
    close();
}
