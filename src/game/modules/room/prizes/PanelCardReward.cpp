/*
 * Runs the card page from the end of the game to the event that closes it. onGameOver() resets the
 * cards and opens the phase in which answers are shown, and setupUi() fills in the texts. A click
 * goes through pick() to the server, and the answer comes back to onCardRewardAck(), which turns
 * the card and later delivers its prize. After the last answer m_ending turns the remaining cards
 * and calls flipCard(), or finishes the newbie guide instead. m_flips owns the running flips and,
 * by being null, also marks that answers are to be ignored.
 */
#include "game/modules/room/prizes/PanelCardReward.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/collection/PanelCollectionItem.h"
#include "game/modules/common/RewardIcon.h"
#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/room/PanelCardInfoEvent.h"
#include "game/modules/room/PanelRoom.h"
#include "game/modules/room/RewardFlights.h"
#include "game/modules/room/prizes/PanelCollectionSummary.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Picture.h"

using namespace act;

namespace {

// Seconds from the last pick's answer.
constexpr float kTurnOthersAfter = 1;
constexpr float kEndAfter = 5;

// An index from 0: the third, middle card.
constexpr size_t kSlotForGuide = 2;
constexpr Color kGuideShine{1.5f, 1.5f, 1.5f, 1.5f};

}  // namespace

// Sets the contents without touching visibility, so a card can be filled while it still lies face
// down.
void PanelCardReward::Slot::show(const _ST_REWARD& reward)
{
    filled = true;
    count->setInt(reward.count);
    icon->setPieceInfo(getRewardIcon(reward));
}

void PanelCardReward::Slot::setFaceUp(bool faceUp) const
{
    back->setVisible(!faceUp);
    shine->setVisible(false);
    for (IWindow* part : std::initializer_list<IWindow*>{face, icon, count})
        part->setVisible(faceUp);
    for (IWindow* part : std::initializer_list<IWindow*>{back, face, icon, count}) {
        // A flip works through scale and matrix, and one cut off midway leaves them as they were,
        // so each change of side starts from plain values.
        part->setScale(1);
        part->setTransformMatrix(std::nullopt);
    }
}

bool PanelCardReward::postAttachedFromXml()
{
    m_LblCardCount = requireChild<Label>("m_LblCardCount");
    m_LblCardCount2 = requireChild<Label>("m_PanelExtraBonus/m_LblCardCount2");
    m_LblBingoCount = requireChild<Label>("m_PanelExtraBonus/m_LblBingoCount");
    m_LblRevealBonus = requireChild<Label>("m_PanelExtraBonus/m_LblRevealBonus");
    m_PanelCollectionSummary = requireChild<PanelCollectionSummary>("m_PanelCollectionSummary");
    for (int32_t index = 0; index < std::ssize(m_slots); ++index) {
        IWindow* card = requireChild(strformat("m_PanelCard%d", index + 1));
        m_slots[index] = {card->requireChild<Button>("m_BtnFlip"), card->requireChild<Picture>("m_PicBg"),
                          card->requireChild<Picture>("m_PanelShine/m_PicShine"),
                          card->requireChild<Picture>("m_PicReward"), card->requireChild<Label>("m_LblCount")};
        // The index is captured by value, since the loop variable is gone when the click comes.
        m_slots[index].back->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, index] { pick(index); });
    }

    HandlerGame& game = HandlerGame::getInstance();
    game.registerEvent(HandlerGameEvent::EVENT_GAME_OVER, this, &PanelCardReward::onGameOver);
    game.registerEvent(HandlerGameEvent::EVENT_CARD_REWARD_ACK, this, &PanelCardReward::onCardRewardAck);
    return SoundPanel::postAttachedFromXml();
}

void PanelCardReward::onGameOver()
{
    m_picksGranted = HandlerGame::getInstance().getCardRewardCount();
    // Falls as requests go out, not as answers arrive, so quick clicks can't ask for more than was
    // granted.
    m_picksUnrequested = m_picksGranted;
    // A fresh owner for this round's flips. From here until stop(), answers are shown.
    m_flips = std::make_unique<IEventDispatcher>();
    for (Slot& slot : m_slots) {
        slot.requested = slot.picked = slot.filled = false;
        slot.setFaceUp(false);
    }
}

void PanelCardReward::setupUi()
{
    const HandlerGame& game = HandlerGame::getInstance();
    const int32_t picks = game.getCardRewardRemainCnt();
    setHintText(picks);
    m_LblCardCount2->setInt(picks);
    m_LblBingoCount->setInt(game.getBingoCount());
    m_LblRevealBonus->setText(picks < 2 ? locateGetTranslation("Card to reveal a bonus")
                                        : locateGetTranslation("Cards to reveal a bonus"));
    m_PanelCollectionSummary->initGroup(HandlerRoom::getInstance().getCurrRoomId());

    HandlerNewbie& guide = HandlerNewbie::getInstance();
    IWindow* suggested = m_slots[kSlotForGuide].back;
    // The pulse of an earlier showing goes first, because the target depends on the guide: the
    // hint label normally, the suggested card during the guide.
    m_hintPulse.cancel();
    suggested->setAlpha(1);
    if (!guide.isNewbieHelp()) {
        m_hintPulse.run(UiAnimationUtil::getShineAction(m_LblCardCount, 0, kForever, 0.4f));
        return;
    }
    m_hintPulse.run(UiAnimationUtil::getShineAction(suggested, 0, kForever, 0.4f,
                                                    UiAnimationUtil::DEFAULT_SHINE_COLOR_FROM, kGuideShine));
    guide.doNewbieHelpStep(HandlerNewbie::STEP_PICK_CARD);
}

void PanelCardReward::setHintText(int32_t picksLeft)
{
    // The text follows the number granted, so it keeps its form while the number in it falls.
    const char* hint = m_picksGranted > 1 ? locateGetTranslation("Pick %d Cards to reveal a bonus prize!")
                                          : locateGetTranslation("Pick %d Card to reveal a bonus prize!");
    m_LblCardCount->setText(strformat(hint, picksLeft));
    m_LblCardCount->setVisible(picksLeft > 0);
}

void PanelCardReward::pick(int32_t index)
{
    // The order matters: with no picks left the card is not marked. The exchange then tests and
    // marks in one go, so a second click on a card costs nothing. With two picks, clicks on 3, 3
    // and 0 request cards 3 and 0.
    if (m_picksUnrequested <= 0 || std::exchange(m_slots[index].requested, true))
        return;
    --m_picksUnrequested;
    HandlerGame::getInstance().requestCardReward(index);
}

void PanelCardReward::onCardRewardAck(const HandlerGameEvent& event)
{
    // What is claimed on the way out of the room is not shown: the server sends the new balance instead.
    if (!m_flips || event.card < 0 || event.card >= std::ssize(m_slots))
        return;
    Slot& slot = m_slots[event.card];
    slot.picked = true;
    slot.show(event.reward);
    setHintText(event.picksLeft);
    playFlipCard(slot, event.reward);
    if (event.picksLeft > 0)
        return;

    // Waits for the last answer, when each picked card is filled and the unfilled ones are those
    // the player left.
    fillOtherCards();
    HandlerRoom::getInstance().resetWaitFlipCard();
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.isNewbieHelp()) {
        guide.hideMaskHint();
        // In the guide the other cards stay face down and flipCard() is not called from here; the
        // guide takes over after the delay.
        m_ending.run(sequence(delay(kEndAfter), call([&guide] { guide.onNewbieHelpOver(); })));
        return;
    }
    // Both times count from the last answer: the others turn at 1 second, and the second delay of
    // 4 brings the end to 5.
    m_ending.run(sequence(delay(kTurnOthersAfter), call([this] { turnOtherCards(); }),
                          delay(kEndAfter - kTurnOthersAfter), call([this] { flipCard(); })));
}

void PanelCardReward::fillOtherCards()
{
    for (const _ST_REWARD& reward : HandlerGame::getInstance().getOtherCardReward()) {
        // Each reward goes to the first slot still unfilled. Surplus rewards are dropped, and a
        // slot left without one is skipped by turnOtherCards().
        if (const auto slot = std::ranges::find(m_slots, false, &Slot::filled); slot != m_slots.end())
            slot->show(reward);
    }
}

void PanelCardReward::turnOtherCards()
{
    for (Slot& slot : m_slots) {
        // Picked cards are passed over, so the ones already turned keep their shine and scale.
        // Marking the rest keeps them from being turned twice.
        if (slot.filled && !std::exchange(slot.picked, true))
            slot.setFaceUp(true);
    }
}

void PanelCardReward::playFlipCard(Slot& slot, const _ST_REWARD& reward)
{
    constexpr float kHalfFlip = 0.2f;
    constexpr float kSmall = 0.2f;
    constexpr float kLarge = 1.45f;
    const auto scalePrize = [&slot](float from, float to, float seconds) {
        // Count and icon scale together, so that they look like one prize.
        return combine(scaleTo(slot.count, from, to, seconds), scaleTo(slot.icon, from, to, seconds));
    };
    const auto showFace = [&slot] {
        slot.setFaceUp(true);
        slot.shine->setVisible(true);
        // setFaceUp() has just set the scales to 1, so the small ones must come after it. The face
        // is narrowed in width only, as a card seen nearly edge-on; the others start small both
        // ways.
        for (IWindow* part : std::initializer_list<IWindow*>{slot.face, slot.icon, slot.count, slot.shine})
            part->setScale(kSmall, part == slot.face ? 1 : kSmall);
    };
    runAction(m_flips.get(),
              protect(UiAnimationUtil::actFlipCard(slot.back, slot.face, kHalfFlip, kHalfFlip, call(showFace))));
    // Runs beside the flip and waits out its first half, so the prize grows once the face is
    // showing. The reward is captured by value because the event it came from is gone by then; the
    // slot is a member and can be held by reference.
    runAction(m_flips.get(),
              protect(sequence(delay(kHalfFlip),
                               combine(scalePrize(kSmall, kLarge, 0.1f), scaleTo(slot.shine, 0.3f, 1, 0.1f)),
                               scalePrize(kLarge, 1, 0.15f), rotateBy(slot.shine, 1.57f, 1),
                               call([this, &slot, reward] { deliver(slot, reward); }))));
}

// Collection pieces go to the album, coins and cash to the top bar. For other types the turned
// card is all there is to see.
void PanelCardReward::deliver(const Slot& slot, const _ST_REWARD& reward)
{
    if (reward.type == RewardType::CollectionPiece)
        return flyToAlbum(slot, reward.id);
    HandlerRole& role = HandlerRole::getInstance();
    if (reward.type == RewardType::Coins)
        role.setAddCoinsForDisplay(reward.count, true);
    else if (reward.type == RewardType::Cash)
        role.setAddCashsForDisplay(reward.count, true);
    else
        return;
    flyMoneyToTopBar(reward.type, reward.count, *slot.icon);
}

void PanelCardReward::flyToAlbum(const Slot& slot, int32_t itemId)
{
    PanelCollectionItem* item = m_PanelCollectionSummary->getItemByItemId(itemId);
    // The piece may belong to a set other than the one on show, and then there is no place to fly
    // to.
    if (!item)
        return;
    if (!m_collectionFlight)
        m_collectionFlight.emplace(PanelRoom::getInstance(), *m_PanelCollectionSummary);
    // The count is refreshed only when the copy lands, not when the flight starts.
    m_collectionFlight->play(*slot.icon, *item->getPicIcon(), [item] { item->updateItemCount(); });
}

void PanelCardReward::stop()
{
    if (m_collectionFlight)
        m_collectionFlight->stop();
    // Must precede the picks below: with m_flips null, onCardRewardAck() ignores their answers.
    m_flips.reset();
    m_ending.cancel();
    m_hintPulse.cancel();
    // pick() skips cards already requested and stops sending when none are left. With three
    // granted and only card 1 requested, this asks for 0 and 2; after a finished round it asks for
    // nothing.
    for (int32_t index = 0; index < std::ssize(m_slots); ++index)
        pick(index);
}

void PanelCardReward::flipCard()
{
    // Comes before the event, so listeners find the page with its animations ended.
    stop();
    dispatchEvent(PanelCardInfoEvent(PanelCardInfoEvent::EVENT_FLIP_CARD_OVER));
}
