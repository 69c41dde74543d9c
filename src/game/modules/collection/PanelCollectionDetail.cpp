/*
 * Runs the two-sided card of one collection group. Once its children are bound, it subscribes to
 * HandlerCollection; setCollectionGroupInfo picks the group, and updateCollectionInfo then draws
 * it from the handler's data, at once and again on later events. The card stores only the group's
 * id and looks the group up for each redraw or touch. The side that is showing is held in
 * m_helpShown, which showHelp applies to the panels.
 */
#include "game/modules/collection/PanelCollectionDetail.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "base/StringUtil.h"
#include "game/custom_controls/FlipPicture.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/collection/CollectionWinDailyGemsATL.h"
#include "game/modules/common/PanelCommonTip.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/utils/PieceInfoID.h"
#include "game/utils/StringFormater.h"
#include "ui/UiSystem.h"
#include "ui/widgets/Button.h"

namespace {

constexpr float kMissingAlpha = 0.75f;
constexpr float kHintTime = 0.15f;

// A colour transform with a single non-zero vector, for the copies that Slot::showItem lays over
// missing items.
Matrix brownSilhouette()
{
    Matrix matrix(0.0f);
    matrix[3] = {0.2f, 0.1f, 0, 0.85f};
    return matrix;
}

// Clears the competing alignment flags as well as setting the new ones, so that an alignment from
// the layout does not stay on beside them. It returns the same label, so a lookup can be wrapped
// in the call.
Label* centredAtTheTop(Label* label)
{
    label->setLabelState(Label::LABEL_STATE_CENTER | Label::LABEL_STATE_TOP, true);
    label->setLabelState(Label::LABEL_STATE_LEFT | Label::LABEL_STATE_MIDDLE, false);
    return label;
}

// One line of reward text, without a line break: type 1 with an amount of 500 gives "500 Coins"
// before translation. An unknown type gives an empty string.
std::string describe(const MsgCollectionRewardInfo::stRewardInfo& reward)
{
    // These values are compared with the type in the server's message, so their order matters:
    // coins 1, gems 2, experience 3, boost 4.
    enum : uint8_t { kCoins = 1, kGems, kExperience, kBoost };
    switch (reward.type) {
    case kCoins: return strformat(locateGetTranslation("%d Coins"), reward.amount);
    case kGems: return strformat(locateGetTranslation("%d Gems"), reward.amount);
    case kExperience: return strformat(locateGetTranslation("%d Xp"), reward.amount);
    case kBoost: return strformat("%s X%d", HandlerProp::getInstance().getPropNameById(reward.boostId), reward.amount);
    default: return {};
    }
}

void showTip(const std::string& text)
{
    PanelCommonTip::getInstance().setTip(text);
    PanelCommonTip::getInstance().show();
}

}  // namespace

bool PanelCollectionDetail::postAttachedFromXml()
{
    bindFront();
    bindBack();
    bindInfo();
    m_PicTitle = requireChild<FlipPicture>("m_PicTitle");
    // Comes after the three binds, because it uses panels that each of them has found.
    showHelp(false);

    using Event = HandlerCollectionEvent;
    HandlerCollection& collections = HandlerCollection::getInstance();
    for (const auto id : {Event::EVENT_UPDATE_COLLECTION_LIST, Event::EVENT_UPDATE_REWARD_INFO})
        collections.registerEvent(id, this, &PanelCollectionDetail::onCollectionUpdate);
    // It names no group, and a second copy of an item changes nothing else that is announced.
    collections.registerEvent(Event::EVENT_UPDATE_COLLECTION_ITEM, this, &PanelCollectionDetail::updateCollectionInfo);
    return true;
}

void PanelCollectionDetail::bindFront()
{
    m_PanelFront = requireChild("m_PanelFront");
    // Raised again as the card's own event, so that a listener can register on the card without
    // knowing its children.
    m_PanelFront->registerEvent(TouchEvent::TOUCH_EVENT_END, this,
                                [this](const TouchEvent& event) { dispatchEvent(TouchEvent(event)); });
    m_PanelFront->requireChild("m_BtnHelp")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
        showHelp(true);
    });

    m_PanelClaimRewards = m_PanelFront->requireChild("m_PanelClaimRewards");
    m_LblRewards = centredAtTheTop(m_PanelClaimRewards->requireChild<Label>("m_LblRewards"));
    m_PanelClaimRewards->requireChild("m_BtnCollect")
        ->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelCollectionDetail::onBtnCollectClicked);

    m_PanelCollectionShow = m_PanelFront->requireChild("m_PanelCollectionShow");
    // The names run from 0 to 5. The increment sits in the second lookup, so m_Pic0 and m_Panel0
    // end up in the same slot.
    for (int index = 0; Slot & slot : m_slots) {
        slot.picture = m_PanelCollectionShow->requireChild<Picture>(strformat("m_Pic%d", index));
        slot.panel = m_PanelCollectionShow->requireChild(strformat("m_Panel%d", index++));
        slot.count = slot.panel->requireChild<Label>("m_LblCount");
        // The copy is coloured once here. Later, showItem only gives it the picture's piece and
        // switches its visibility.
        slot.silhouette = UiAnimationUtil::dupatePicture(slot.picture, m_PanelCollectionShow);
        slot.silhouette->setColorTransform(brownSilhouette());
    }
}

void PanelCollectionDetail::bindBack()
{
    m_PanelBack = requireChild("m_PanelBack");
    m_LblRewardsHelp = centredAtTheTop(m_PanelBack->requireChild<Label>("m_PicHelp/m_LblRewardsHelp"));
    m_PanelBack->requireChild("m_PicHelp/m_BtnCloseHelp")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
        showHelp(false);
    });
}

void PanelCollectionDetail::bindInfo()
{
    m_PicInfo = requireChild("m_PicInfo");
    m_LblCollectionProgress = m_PicInfo->requireChild<Label>("m_LblCollectionProgress");
    m_LblCurrSet = m_PicInfo->requireChild<Label>("m_LblCurrSet");
    m_PicInfo->requireChild("m_PicCollection")
        ->registerEvent(TouchEvent::TOUCH_EVENT_END, this, &PanelCollectionDetail::onProgressTouched);
    m_PicInfo->requireChild("m_PicSet")
        ->registerEvent(TouchEvent::TOUCH_EVENT_END, this, &PanelCollectionDetail::onSetTouched);
}

// The id is stored first because the redraw reads it. If the group or its room is not known yet,
// the id is kept and the look stays as it was, until a later event leads to another try.
void PanelCollectionDetail::setCollectionGroupInfo(int32_t collectId)
{
    m_collectId = collectId;
    updateCollectionInfo();
}

// Null when the group is unknown. Use the pointer at once and do not keep it: the handler holds
// its groups in a vector, where a later change may move or replace them.
const PanelCollectionDetail::Group* PanelCollectionDetail::findGroup() const
{
    return HandlerCollection::getInstance().getCollectionInfoByCollectId(m_collectId);
}

void PanelCollectionDetail::onCollectionUpdate(const HandlerCollectionEvent& event)
{
    // An event that is not about one group carries 0, so it gets through only while the card's own
    // id is still 0.
    if (event.collectId == m_collectId)
        updateCollectionInfo();
}

void PanelCollectionDetail::updateCollectionInfo()
{
    const HandlerLobby& lobby = HandlerLobby::getInstance();
    const HandlerLobby::RoomInfo* room = lobby.findRoomInfo(lobby.getRoomIdByCollectId(m_collectId));
    const Group* group = findGroup();
    // The title needs the room and the rest needs the group, so without either one nothing is
    // touched and no half-updated card appears.
    if (!room || !group)
        return;

    m_PicTitle->setPieceInfo(strformat(PieceInfoID::UNLOCK_BINGO_ID, room->themeResId));
    // The claim panel and the item panel exclude each other. After a claim the group is no longer
    // claimable, so the items show again.
    m_PanelClaimRewards->setVisible(group->claimable);
    m_PanelCollectionShow->setVisible(!group->claimable);
    // Slots past the end of the group's list get 0, which hides their count panel: with four
    // items, slots 4 and 5 are emptied. Items after the sixth have no slot.
    for (size_t index = 0; index < m_slots.size(); ++index)
        m_slots[index].showItem(index < group->itemIds.size() ? group->itemIds[index] : 0);
    m_LblCollectionProgress->setText(StringFormater::strFormatProgress(group->owned, group->total));
    m_LblCurrSet->setText(StringFormater::strFormatProgress(group->setNumber, group->setCount));
    updateRewards(*group);
    // Keeps the current side, but has to run after the panels above are switched, as the
    // visibility of m_PicInfo is worked out from m_PanelCollectionShow.
    showHelp(m_helpShown);
}

void PanelCollectionDetail::Slot::showItem(int32_t itemId) const
{
    const HandlerCollection& collections = HandlerCollection::getInstance();
    const int32_t owned = collections.getCollectionItemCountById(itemId);
    picture->setPieceInfo(collections.getItemPieceId(itemId));
    picture->setEnable(owned > 0);
    picture->setAlpha(owned > 0 ? 1 : kMissingAlpha);
    // Takes the piece from the picture, so that the silhouette has the same outline as the item it
    // covers.
    silhouette->setPieceInfo(picture->getPieceInfo());
    silhouette->setVisible(owned == 0);
    panel->setVisible(itemId != 0);
    count->setText(StringFormater::strFormatProgress(owned, 1));
}

// Writes the same text to both sides of the card. Each reward ends its own line and the daily gems
// come last: 500 coins and 2 daily gems give "500 Coins", then "+2 daily gem(s)". While the
// handler has no rewards for the group, both labels keep the text they had.
void PanelCollectionDetail::updateRewards(const Group& group)
{
    const HandlerCollection::Rewards* rewards = HandlerCollection::getInstance().getRewardInfoByCollectId(m_collectId);
    if (!rewards)
        return;
    std::string text;
    for (const auto& reward : *rewards)
        text += describe(reward) + "\n";
    text += strformat(locateGetTranslation("+%d daily gem(s)"), group.dailyGems);
    m_LblRewards->setText(text);
    m_LblRewardsHelp->setText(text);
}

void PanelCollectionDetail::showHelp(bool shown)
{
    m_helpShown = shown;
    m_PanelFront->setVisible(!shown);
    m_PanelBack->setVisible(shown);
    // The progress figures belong to the item view only, so they are hidden on the back and also
    // on the front while a reward waits to be claimed.
    m_PicInfo->setVisible(!shown && m_PanelCollectionShow->isVisible());
}

void PanelCollectionDetail::playHint()
{
    m_PicTitle->flipFront2Back2Front(kHintTime);
}

void PanelCollectionDetail::onSetTouched() const
{
    if (const Group* group = findGroup()) {
        showTip(strformat(locateGetTranslation("You are collecting the %s set."),
                          StringUtil::getOrderString(group->setNumber)));
    }
}

void PanelCollectionDetail::onProgressTouched() const
{
    if (const Group* group = findGroup()) {
        // With 4 of 6 items owned, the tip says 4/6 and asks for 2 more.
        showTip(strformat(locateGetTranslation("You have collected %d/%d, collect %d more to win more daily rewards."),
                          group->owned, group->total, group->total - group->owned));
    }
}

// Starts the claim timeline for the group. A click while that timeline is still active is ignored,
// so tapping twice does not start a second one.
void PanelCollectionDetail::onBtnCollectClicked()
{
    const Group* group = findGroup();
    if (!group || m_claim.isActive())
        return;
    QuickBarControl& quickBar = PanelLobby::getInstance().getQuickBar();
    // The timeline is given the particle screen as its host, not this card, and a position on the
    // lobby's quick bar.
    m_claim.run(CollectionWinDailyGemsATL::createATL({.collectId = m_collectId,
                                                      .dailyGems = group->dailyGems,
                                                      .position = quickBar.getIconCenterScreenPos(),
                                                      .host = UiSystem::getInstance().getParticleScreen(),
                                                      .stayInLoginIcon = quickBar.getStayInLoginIconATL()},
                                                     "PanelCollectionDetail:onBtnCollectClicked:WinDailyGemsATL"));
}
