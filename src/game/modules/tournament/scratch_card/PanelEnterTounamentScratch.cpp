/*
 * Shows the standings and the rule of the scratch room, and plays the animation that leads to a
 * purchase. After the children are bound, events from HandlerTournament refresh the labels, and
 * the handler stays the source of the figures. A click on the rule face starts a timeline, and its
 * last step asks the handler for the cards. While that timeline runs, m_followsPower decides who
 * writes the power label, and leaving the page cancels the run and restores the look.
 */
#include "game/modules/tournament/scratch_card/PanelEnterTounamentScratch.h"

#include "base/Format.h"
#include "base/Saturating.h"
#include "game/effects/MovieClipParticle.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/room/PanelCardInfoEvent.h"
#include "game/modules/room/RewardFlights.h"
#include "game/modules/tournament/scratch_card/DialogBuyPowerIme.h"
#include "game/modules/tournament/scratch_card/DialogTnRankScratchCard.h"
#include "game/modules/tournament/scratch_card/HandlerTournament.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/GameDefine.h"
#include "game/utils/TimeUtil.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

using namespace act;

namespace {

using Page = PanelEnterTounamentScratch;

constexpr float kFrame = GameDefine::SWF_FRAME_TIME;

HandlerTournament& tournament()
{
    return HandlerTournament::getInstance();
}

void showRanking()
{
    DialogTnRankScratchCard& dialog = DialogTnRankScratchCard::getInstance();
    dialog.show();
    dialog.setupUi();
}

}  // namespace

// The play-now face is bound first because the rule face copies its position, and both come before
// setupUi, which writes through the bound pointers.
bool PanelEnterTounamentScratch::postAttachedFromXml()
{
    SoundPanel::postAttachedFromXml();
    bindPlayNowFace();
    bindRuleFace();
    setupUi();
    tournament().registerEvent(HandlerTournamentEvent::EVENT_UPDATE_POWER, this, &Page::updatePower);
    tournament().registerEvent(HandlerTournamentEvent::EVENT_UPDATE_SCRATCH_INFO, this, &Page::setupUi);
    tournament().registerEvent(HandlerTournamentEvent::EVENT_CHANGE_SCORE, this, &Page::updateScore);
    return true;
}

void PanelEnterTounamentScratch::bindPlayNowFace()
{
    Panel* face = m_PanelPlayNow = requireChild<Panel>("m_PanelPlayNow");
    m_LblSelfRank = face->requireChild<Label>("m_LblSelfRank");
    m_LblSelfScore = face->requireChild<Label>("m_LblSelfScore");
    // The names run from m_PanelRankItem0 to m_PanelRankItem2, so each place has the same index as
    // its row in the handler's list of leaders.
    for (int32_t index = 0; PanelTournamentRankItem * &row : m_leaders)
        row = face->requireChild<PanelTournamentRankItem>(strformat("m_PanelRankItem%d", index++));
    m_LblHHigh = face->requireChild<Label>("m_PicRoundTime/m_LblHHigh");
    m_LblHLow = face->requireChild<Label>("m_PicRoundTime/m_LblHLow");
    m_LblMHigh = face->requireChild<Label>("m_PicRoundTime/m_LblMHigh");
    m_LblMLow = face->requireChild<Label>("m_PicRoundTime/m_LblMLow");

    m_BtnPlay = face->requireChild<Button>("m_BtnPlay");
    // This button buys nothing; it only turns to the rule face, where the power is spent.
    m_BtnPlay->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] { setupInternalUi(PANEL_MODE::RULE); });
    face->requireChild<Button>("m_BtnSearch")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [] { showRanking(); });
}

void PanelEnterTounamentScratch::bindRuleFace()
{
    Panel* face = m_PanelRule = requireChild<Panel>("m_PanelRule");
    // Both faces lie on the same spot, and setupInternalUi shows one of them at a time.
    face->setPosition(m_PanelPlayNow->getPosition());
    m_LblRule = face->requireChild<Label>("m_LblRule");
    m_LblPower = face->requireChild<Label>("m_PanelPowerInfo/m_LblPower");
    m_PicLightingFrom = face->requireChild<Picture>("m_PanelPowerInfo/m_PicLightingFrom");
    m_PicLightingTo = face->requireChild<Picture>("m_BtnPlayInRule/m_PicLightingTo");

    m_BtnPlayInRule = face->requireChild<Button>("m_BtnPlayInRule");
    m_BtnPlayInRule->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &Page::onPlayInRuleClicked);
    Button* addPower = face->requireChild<Button>("m_PanelPowerInfo/m_BtnAddPower");
    addPower->setVisible(false);
    addPower->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [] { DialogBuyPowerIme::open(); });
}

// Undoes the pause made by onExitPanel. The page opens on the standings even if it was left on the
// rule.
void PanelEnterTounamentScratch::onEnterPanel()
{
    m_roundCountDown.resume();
    updatePlayNowState();
    setupInternalUi(PANEL_MODE::PLAY_NOW);
}

void PanelEnterTounamentScratch::onExitPanel()
{
    m_roundCountDown.pause();
    // A player who has turned away buys nothing, least of all in the next room.
    if (!m_powerChange.cancel())
        return;
    // The run may have stopped at any step, so each of its traces is undone: the flying copy, the
    // button's pulse, the coloured icon and the lowered number. If the label had gone from 5 to 4
    // with nothing bought, it returns to the handler's 5. The flag must be set before updatePower,
    // which otherwise does nothing.
    removeMoveLighting();
    m_BtnPlayInRule->setAlpha(1);
    onSetColorMatrix(0);
    m_followsPower = true;
    updatePower();
}

// Runs once on attaching and again with each EVENT_UPDATE_SCRATCH_INFO, so everything here must
// bear repeating.
void PanelEnterTounamentScratch::setupUi()
{
    setupInternalUi(PANEL_MODE::PLAY_NOW);
    const auto& leaders = tournament().getTop3RankPlayerInfo();
    // The list may be shorter than the three places. With two leaders the third place is reset, so
    // no earlier player lingers there.
    for (size_t index = 0; index < m_leaders.size(); ++index) {
        if (index < leaders.size())
            m_leaders[index]->setPlayerInfo(leaders[index]);
        else
            m_leaders[index]->reset();
    }
    m_roundCountDown.startup(tournament().getRemainSecs(), this, &Page::updateRoundTime);
    m_roundCountDown.resume();

    m_followsPower = true;
    updateScore();
    // Fills the digits directly, without relying on the countdown to have called back yet.
    updateRoundTime();
    updateRule();
    updatePower();
    updatePlayNowState();
    onSetColorMatrix(0);
}

void PanelEnterTounamentScratch::setupInternalUi(PANEL_MODE mode)
{
    m_PanelPlayNow->setVisible(mode == PANEL_MODE::PLAY_NOW);
    m_PanelRule->setVisible(mode == PANEL_MODE::RULE);
}

// The figures

void PanelEnterTounamentScratch::updateScore()
{
    m_LblSelfRank->setInt(tournament().getSelfRank());
    m_LblSelfScore->setInt(tournament().getSelfScore());
}

// Each label holds one digit: 7 hours and 45 minutes give 0, 7, 4 and 5.
void PanelEnterTounamentScratch::updateRoundTime()
{
    const TimeUtil::TimeInfo left = TimeUtil::getTimeInfo(saturating::cast<int32_t>(m_roundCountDown.getRemain()), 1);
    m_LblHHigh->setInt(left.hours / 10);
    m_LblHLow->setInt(left.hours % 10);
    m_LblMHigh->setInt(left.minutes / 10);
    m_LblMLow->setInt(left.minutes % 10);
}

void PanelEnterTounamentScratch::updateRule()
{
    const HandlerRoom& room = HandlerRoom::getInstance();
    const auto* rule = room.getRoomRule(room.getCurrRoomId());
    // A room without a rule clears the text, so the rule of an earlier room does not stay.
    m_LblRule->setText(rule ? rule->content : "");
}

void PanelEnterTounamentScratch::updatePower()
{
    // During the first part of the animation a power event must not change the label, or the
    // number would move before the bolt does.
    if (m_followsPower)
        m_LblPower->setInt(tournament().getPowerValue());
}

// Shows the spending ahead of the purchase: the request is the timeline's last step, so the
// handler still counts this power. With 5 in the handler the label shows 4. Later power events
// write the handler's figure again.
void PanelEnterTounamentScratch::updatePowerClient()
{
    m_LblPower->setInt(tournament().getPowerValue() - 1);
    m_followsPower = true;
}

void PanelEnterTounamentScratch::updatePlayNowState()
{
    m_BtnPlay->setEnable(tournament().isReady());
}

// Spending the power

void PanelEnterTounamentScratch::onPlayInRuleClicked()
{
    // The offer is tried first and ends the click if it was made. The second test keeps repeated
    // clicks from starting another run, and so another purchase, while one is playing.
    if (!tournament().guideToBuyPower() && !m_powerChange.isActive())
        playPowerChangeATL();
}

// A copy of the bolt swells beside the power, the number drops, the copy flies to the button's
// icon, and the icon flashes and gains its colour. The purchase closes the chain.
void PanelEnterTounamentScratch::playPowerChangeATL()
{
    constexpr Color kPlain{1, 1, 1, 1};
    constexpr Color kBright{1.2f, 1.2f, 1.2f, 1.2f};
    m_followsPower = false;
    Picture* bolt = liftCopy(*m_PicLightingFrom, *this);
    m_flyingLighting = bolt;
    bolt->setAlpha(0);
    const Point start = bolt->getPosition();
    // The distance is measured between centres on the screen and added to the copy's own position.
    // A start of (10, 20) with centres at (50, 60) and (300, 400) gives (260, 360).
    const Point target = start + m_PicLightingTo->getScreenPositionCenter() - bolt->getScreenPositionCenter();
    // The lower bound of 1 prevents a division by zero for a picture without width. A bolt 60 wide
    // and an icon 30 wide give a scale of 0.5.
    const float targetScale = m_PicLightingTo->getSize().width / std::max(bolt->getSize().width, 1.0f);

    auto flow = atl::group("PowerChangeATL");
    flow->then(atl::play(
        this, UiAnimationUtil::actScaleAndAlpha(bolt, 0, 0.2f, 1, 0, 7 * kFrame, 3 * kFrame, 0, {1, 1}, {1.8f, 1.8f})));
    flow->then(atl::call(this, &Page::updatePowerClient));

    auto pulses = UiAnimationUtil::getShineAction(m_BtnPlayInRule, 0, 2, 3 * kFrame, kPlain, kBright);
    auto flight = combine(alphaTo(bolt, 1, 1, 15 * kFrame), moveTo(bolt, start, target, 15 * kFrame),
                          scaleTo(bolt, 1, targetScale, 15 * kFrame));
    flow->addSubTimeLine(atl::play(this, std::move(pulses)), nullptr, 5 * kFrame);
    flow->then(atl::play(this, std::move(flight)), 4 * kFrame);
    flow->then(atl::call(this, &Page::lightUpButton));
    flow->then(atl::play(this, lerp(this, &Page::onSetColorMatrix, 0, 1, 7 * kFrame)));
    // This must stay the last step, because onExitPanel can call a play off only while the
    // timeline is still active.
    flow->then(atl::call(this, &Page::doBuyCard), 20 * kFrame);
    m_powerChange.run(flow);
}

void PanelEnterTounamentScratch::removeMoveLighting()
{
    // The reference is weak, so this may be called by the timeline and by onExitPanel, whether or
    // not the copy still exists.
    if (m_flyingLighting)
        m_flyingLighting->removeFromParent();
}

void PanelEnterTounamentScratch::lightUpButton()
{
    removeMoveLighting();
    // If the effect cannot be created, the flash is left out and the timeline goes on.
    if (const auto flash = MovieClipParticle::create("movie_clips/jihuo.plist", 0.5f)) {
        flash->setScale(0.5f);
        flash->bindToWindow(m_PicLightingTo);
        flash->play(0);
    }
}

void PanelEnterTounamentScratch::onSetColorMatrix(float saturation)
{
    constexpr std::array kLuminance{0.299f, 0.587f, 0.114f};
    Matrix colors(1);
    for (int source = 0; source < 3; ++source) {
        // At 0 every output channel gets the same weighted sum, which is grey; at 1 each channel
        // keeps only itself. At 0.5 red passes 0.6495 to red and 0.1495 to green and blue. The
        // weights add up to 1, so white stays white throughout.
        for (int output = 0; output < 3; ++output)
            colors[source][output] = std::lerp(kLuminance[source], source == output ? 1.0f : 0.0f, saturation);
    }
    m_PicLightingTo->setColorTransform(colors);
}

// The event and the sound follow only a play that the handler has really started.
void PanelEnterTounamentScratch::doBuyCard()
{
    if (!tournament().requestPlay())
        return;
    dispatchEvent(PanelCardInfoEvent(PanelCardInfoEvent::EVENT_CLICK_BUY_CARD));
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_BUY_CARD);
}
