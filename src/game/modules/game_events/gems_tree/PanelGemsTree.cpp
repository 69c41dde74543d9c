/*
 * Runs a spin from the click to the payout. The click sends a request, and the answer fixes the
 * winning card before the light starts, so the run merely travels to a distance known beforehand.
 * Frame updates advance `m_run` and move the light until the run is over, after which two timers
 * release the won gems and free the button. `m_spinning` holds from the answer to the last timer
 * and keeps `updateUi` from enabling the button in between.
 */
#include "game/modules/game_events/gems_tree/PanelGemsTree.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/modules/game_events/EventPageUtil.h"
#include "game/modules/game_events/HandlerEventCenter.h"
#include "game/modules/game_events/gems_tree/PanelGemsCard.h"
#include "game/modules/game_events/gems_tree/PanelOneGemsMsg.h"
#include "game/modules/login/AccountMgr.h"
#include "game/modules/role/HandlerRole.h"
#include "game/utils/TextColor.h"
#include "ui/UiSystem.h"
#include "ui/widgets/Label.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr auto& kCardLengths = PanelGemsTree::S_GEM_CARD_DISTANCE;
constexpr int kCardCount = kCardLengths.size();
// The first five cards add up to 685 and the other five to as much again, so a lap is 1370.
constexpr float kLap = std::accumulate(kCardLengths.begin(), kCardLengths.end(), 0.0f);

constexpr float kLaps = 3;
// This must stay below the shortest card length, 135, or the light could stop on the card after
// the winner.
constexpr float kDepthIntoCard = 20;
constexpr float kCruiseSeconds = 2;
constexpr float kBrakingSeconds = 2;
// Both delays count from the moment the light stops, so the gems are released a second before the
// button is freed.
constexpr float kFlightSeconds = 1.5f;
constexpr float kFlashSeconds = 2.5f;

}  // namespace

float PanelGemsTree::getDistanceByIndex(int card)
{
    // Adds the lengths of the cards before this one: card 3 begins at 135 + 135 + 135 = 405. The
    // clamp makes -1 give 0 and 10 give a full lap.
    return std::accumulate(kCardLengths.begin(), kCardLengths.begin() + std::clamp(card, 0, kCardCount), 0.0f);
}

int PanelGemsTree::getCardIndex(float distance)
{
    // Takes off the whole laps. From 4535, three laps of 1370 leave 425, which is past the end of
    // card 2 at 405 but before that of card 3 at 545, so the answer is 3.
    const float onLap = distance - std::floor(distance / kLap) * kLap;
    for (int card = 0; card < kCardCount; ++card) {
        if (onLap < getDistanceByIndex(card + 1))
            return card;
    }
    // Rounding can leave exactly a full lap, which is where card 0 begins again.
    return 0;
}

bool PanelGemsTree::postAttachedFromXml()
{
    m_BtnSpin = requireChild("m_Panel4/m_BtnSpin");
    m_BtnSpin->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelGemsTree::onSpinClicked);
    m_LblGems = m_BtnSpin->requireChild<Label>("m_LblGems");
    m_LblLeftDays = requireChild<Label>("m_Panel2/m_Panel3/m_LblLeftDays");
    for (size_t index = 0; index < m_cards.size(); ++index)
        m_cards[index] = requireChild<PanelGemsCard>(strformat("m_Panel4/m_PanelGem%d", index + 1));
    bindTicker();

    HandlerEventCenter& tree = HandlerEventCenter::getInstance();
    tree.registerEvent(HandlerEventCenterEvent::EVENT_GEMS_TREE_ACK, this, &PanelGemsTree::onSpinAck);
    tree.registerEvent(HandlerEventCenterEvent::EVENT_GEMS_TREE_REWARD, this, &PanelGemsTree::updateGemsMsg);
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INFO_COINS_UPDATE, this, &PanelGemsTree::updateUi);
    updateGemsMsg();
    return SoundPanel::postAttachedFromXml();
}

void PanelGemsTree::bindTicker()
{
    m_ScrollContainerWinners = requireChild<DynamicallyScrollContainer>("m_Panel3/m_ScrollContainerWinners");
    auto* row = m_ScrollContainerWinners->requireChild<PanelOneGemsMsg>("m_PanelTemplate");
    m_ScrollContainerWinners->setBasePosition(row->getPosition(), DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
    m_ScrollContainerWinners->setScrollState(
        ScrollContainer::SCROLL_STATE_HORIZONTAL | ScrollContainer::SCROLL_STATE_VERTICAL, false);
    // The layout is taken from the template while it is still attached; `addMessage` creates the
    // ticker's rows from it.
    m_rowLayout = row->getXmlData();
    row->removeFromParent();
}

PanelGemsCard* PanelGemsTree::getCard(int index) const
{
    return index >= 0 && index < kCardCount ? m_cards[static_cast<size_t>(index)] : nullptr;
}

void PanelGemsTree::setupUi()
{
    // This comes before `updateUi`, which compares the player's cash with the `m_shownCost` stored
    // here.
    updateGemsInfo();
    updateGemsMsg();
    updateUi();
}

void PanelGemsTree::updateGemsInfo()
{
    const HandlerEventCenter& tree = HandlerEventCenter::getInstance();
    m_LblLeftDays->setText(strformat(locateGetTranslation("%d Days left"), tree.getDaysLeft()));
    m_shownCost = tree.getSpinCost();
    m_LblGems->setInt(m_shownCost);

    PanelGemsCard* best = m_cards.front();
    int32_t mostGems = 0;
    for (const auto& [number, gems] : tree.getCardGems()) {
        // The server's card numbers start at 1 and the array at 0. Numbers outside 1 to 10 are
        // skipped.
        PanelGemsCard* card = number > 0 ? getCard(number - 1) : nullptr;
        if (!card)
            continue;
        card->setGems(gems);
        card->setGemsCardState(PanelGemsCard::CARD_STATE::ORDINARY);
        // The strict comparison lets the first of equal prizes win: 50, 200, 200 marks the second
        // card met. If no prize is above 0, the first card is marked.
        if (gems > mostGems) {
            mostGems = gems;
            best = card;
        }
    }
    best->setGemsCardState(PanelGemsCard::CARD_STATE::BEST);
}

void PanelGemsTree::updateGemsMsg()
{
    m_ScrollContainerWinners->removeAllChildren();
    const auto ownId = static_cast<uint64_t>(AccountMgr::getInstance().getCurrentAccount().vornId);
    for (const HandlerEventCenter::Winner& winner : HandlerEventCenter::getInstance().getWinners())
        addMessage(winner.name, winner.cashWon, winner.playerId == ownId);
}

void PanelGemsTree::addMessage(std::string_view name, int32_t gems, bool own)
{
    if (auto* row = m_ScrollContainerWinners->addChildToContainer(m_rowLayout.create<PanelOneGemsMsg>()))
        row->setData(name, gems, own);
    // Rows are added at the end, so the front one is the oldest and makes room.
    if (m_ScrollContainerWinners->getItems().size() > HandlerEventCenter::kMaxWinners)
        m_ScrollContainerWinners->removeChild(m_ScrollContainerWinners->getItems().front());
    m_ScrollContainerWinners->repositionAllChildren();
}

void PanelGemsTree::updateUi()
{
    const bool canSpin = !m_spinning && HandlerEventCenter::getInstance().getGemsTreeCount() > 0;
    // A price that is too high turns red but leaves the button enabled, so a click still reaches
    // the price check in `onSpinClicked`.
    const bool tooDear = canSpin && HandlerRole::getInstance().getCash() < m_shownCost;
    m_BtnSpin->setEnable(canSpin);
    m_LblGems->setColorStyle(tooDear ? TextColor::TEXT_COLOR_RED : TextColor::TEXT_COLOR_WHITE);
}

void PanelGemsTree::onSpinClicked()
{
    if (!EventPageUtil::checkPrice(0, m_shownCost))
        return;
    m_BtnSpin->setEnable(false);
    HandlerEventCenter::getInstance().requesetPointTreeReward();
}

void PanelGemsTree::onSpinAck(const HandlerEventCenterEvent& event)
{
    if (event.result != 0)
        return;
    m_wonGems = event.gems;
    m_wonCard = event.cardNumber > 0 ? event.cardNumber - 1 : kNoCard;
    // For card number 4 the index is 3 and the target 3 * 1370 + 405 + 20 = 4535. Without a valid
    // number the light still runs and ends on the first card, but `stopSpin` then finds no card to
    // flash.
    spin(kLaps * kLap + getDistanceByIndex(m_wonCard) + kDepthIntoCard, kCruiseSeconds, kBrakingSeconds);
    HandlerRole::getInstance().setAddCashsForDisplay(m_wonGems, true);
}

void PanelGemsTree::spin(float target, float cruiseSeconds, float brakingSeconds)
{
    UiSystem::getInstance().registerEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PanelGemsTree::onSystemUpdate);
    m_spinning = true;
    m_run = {target, cruiseSeconds, brakingSeconds};
    // With no card lit yet, the first update lights one without playing an afterglow elsewhere.
    m_litCard = kNoCard;
    updateUi();
}

void PanelGemsTree::onSystemUpdate(const SystemEvent& event)
{
    m_run.advance(event.dt);
    moveLight();
    if (m_run.isOver())
        stopSpin();
}

void PanelGemsTree::moveLight()
{
    const int card = getCardIndex(m_run.getPosition());
    // Several frames pass on the same card; going on here would restart its light each time.
    if (card == m_litCard)
        return;
    if (PanelGemsCard* left = getCard(m_litCard))
        left->playLightAction();
    getCard(card)->setLightVisible(true);
    m_litCard = card;
}

void PanelGemsTree::stopSpin()
{
    UiSystem& ui = UiSystem::getInstance();
    // Without this the next frame would find the run still over and pay out again.
    ui.unregisterEvent(SystemEvent::HIGH_FREQ_UPDATE, this, &PanelGemsTree::onSystemUpdate);
    if (PanelGemsCard* card = getCard(m_wonCard)) {
        EventPageUtil::flyGemsToTopBar(card->getScreenPositionCenter(), m_wonGems, ui.getCurrentScreen());
        card->playLightShine();
    }
    addMessage(AccountMgr::getInstance().getCurrentAccount().getDisplayName(), m_wonGems, true);
    HandlerEventCenter::getInstance().addPointTreeReward(m_wonGems);
    ui.scheduleUpdateOnce(kFlightSeconds, this, &PanelGemsTree::releaseGems);
    ui.scheduleUpdateOnce(kFlashSeconds, this, &PanelGemsTree::becomeIdle);
}

void PanelGemsTree::releaseGems()
{
    HandlerRole& role = HandlerRole::getInstance();
    // Takes back the amount that `onSpinAck` registered. `m_wonGems` must not change until then.
    role.decAddCashsForDisplay(m_wonGems);
    role.notifyCoinsUpdate();
}

void PanelGemsTree::becomeIdle()
{
    // The flag is cleared before `updateUi`, which would otherwise keep the button disabled.
    m_spinning = false;
    updateGemsInfo();
    updateUi();
}
