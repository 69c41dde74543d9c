/*
 * Fills one dialog for two uses, told apart by the ids that `setupUi` stores before it calls
 * `rebuild`. The rows come from a pool and the buy panel is held by the dialog, so both can be
 * taken out of the scroll container and put back at each rebuild. A purchase is sent and the
 * dialog closes at once; the result arrives later through the gold washing handler.
 */
#include "game/modules/game_events/gold_washing/DialogBuyComponent.h"

#include "base/Localization.h"
#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/modules/common/RewardIcon.h"
#include "game/modules/game_events/exchange/HandlerCommonExchange.h"
#include "game/modules/game_events/gold_washing/HandlerGoldWashing.h"
#include "game/modules/msg_box/MsgBoxOutOfCash.h"
#include "game/modules/role/HandlerRole.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

bool DialogBuyComponent::onInitialized()
{
    m_LblName = requireChild<Label>("m_PanelTitle/m_LblName");
    m_PicPartItem = requireChild<Picture>("m_PanelTitle/m_PicPartItem");

    m_ScrollContainer = requireChild<DynamicallyScrollContainer>("m_ScrollContainer");
    m_rows.takeTemplate(m_ScrollContainer->requireChild<PanelThemeItem>("m_PanelTemplate"));
    m_ScrollContainer->setBasePosition({}, DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
    m_ScrollContainer->setVernier(requireChild<PanelVernier>("m_PanelScrollBar"));

    IWindow* buyPanel = m_ScrollContainer->requireChild("m_PanelBuyDirectly");
    IWindow* buyButton = buyPanel->requireChild("m_BtnBuyDirectly");
    buyButton->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &DialogBuyComponent::onBuyClicked);
    m_PicRewardType = buyButton->requireChild<Picture>("m_PicRewardType");
    m_LblPrice = buyButton->requireChild<Label>("m_LblPrice");
    // The panel leaves the container but stays alive here, and with it the price label and
    // currency picture found above. `appendBuyPanel` puts it back when there is something to buy.
    m_PanelBuyDirectly = m_ScrollContainer->detachChild(buyPanel);

    HandlerGoldWashing::getInstance().registerEvent(HandlerGoldWashingEvent::EVENT_BUY_PART_RET, this,
                                                    [] { onBuyAnswered(); });
    return true;
}

void DialogBuyComponent::setupUi(int32_t partId, int32_t machineId)
{
    m_partId = partId;
    m_machineId = machineId;
    // An unknown part gets no name and no rooms. It may still be offered for sale, as that depends
    // on the machine's own list of needed parts.
    if (const auto* part = HandlerGoldWashing::getInstance().findComponentCfgById(partId))
        rebuild(part->name, part->imageId, part->roomIds);
    else
        rebuild("", "null", {});
}

void DialogBuyComponent::setupUi(int32_t itemId)
{
    m_partId = 0;
    m_machineId = 0;
    const HandlerCommonExchange& exchange = HandlerCommonExchange::getInstance();
    const auto* item = exchange.getExchangeCfgByItemId(itemId);
    rebuild(item ? item->name : "", item ? item->imageId : "null", exchange.getDropRuleByItemId(itemId));
}

void DialogBuyComponent::rebuild(const std::string& name, const std::string& piece, std::span<const int32_t> roomIds)
{
    // Before `show` the child pointers are still null. The ids are kept, but nothing is drawn from
    // them later unless `setupUi` is called again.
    if (!isInitialized())
        return;
    m_LblName->setText(locateGetTranslation(name));
    m_PicPartItem->setPieceInfo(piece);

    m_ScrollContainer->removeAllChildren();
    for (size_t index = 0; index < roomIds.size(); ++index) {
        m_rows[index].setThemeId(roomIds[index]);
        m_ScrollContainer->addChildToContainer(&m_rows[index]);
    }
    // Added after the rooms, so that it stands at the end of the list.
    appendBuyPanel();

    m_ScrollContainer->updateContainer();
    // A list left scrolled down by an earlier use starts at the top again.
    m_ScrollContainer->setScrollPosition(0, 0);
    // Scrolling is on only when the content is higher than the view: 600 in a view of 500 scrolls,
    // 400 does not.
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_VERTICAL,
                                      m_ScrollContainer->getContentSize().height > m_ScrollContainer->getSize().height);
}

void DialogBuyComponent::appendBuyPanel()
{
    const HandlerGoldWashing::PartDef* need = HandlerGoldWashing::getInstance().getPartDefById(m_machineId, m_partId);
    // Parts priced in anything but coins or cash are not offered.
    if (!need || (need->currency != RewardType::Coins && need->currency != RewardType::Cash))
        return;
    m_LblPrice->setInt(need->price);
    m_PicRewardType->setPieceInfo(getRewardIcon({.type = need->currency}));
    m_ScrollContainer->addChildToContainer(m_PanelBuyDirectly.get());
}

void DialogBuyComponent::onBuyClicked()
{
    HandlerGoldWashing& mine = HandlerGoldWashing::getInstance();
    // Looked up afresh at the click, because a new machine list from the server may have changed
    // the price or dropped the part.
    const HandlerGoldWashing::PartDef* need = mine.getPartDefById(m_machineId, m_partId);
    if (!need)
        return;
    // The casts rely on coins and cash having the same values in all three enums. When money is
    // short, the dialog stays open behind the message.
    if (!HandlerRole::getInstance().checkMoney(need->price, static_cast<HandlerRole::TYPE_MONEY>(need->currency))) {
        MsgBoxOutOfCash::showFor(static_cast<MsgBoxOutOfCash::MONEY_TYPE>(need->currency));
        return;
    }
    mine.requestBuyComponent(m_machineId, m_partId);
    close();
}

void DialogBuyComponent::onBuyAnswered()
{
    // The dialog has usually closed by now, so this uses the handler's stored result and no
    // member. Other results show nothing.
    const HandlerGoldWashing::BUY_RESULT result = HandlerGoldWashing::getInstance().getBuyResult();
    if (result == HandlerGoldWashing::BUY_RESULT::NOT_ENOUGH_COINS)
        MsgBoxOutOfCash::showFor(MsgBoxOutOfCash::MONEY_TYPE::COINS);
    else if (result == HandlerGoldWashing::BUY_RESULT::NOT_ENOUGH_CASH)
        MsgBoxOutOfCash::showFor(MsgBoxOutOfCash::MONEY_TYPE::CASH);
}
