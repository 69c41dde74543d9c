/*
 * Fills the shop dialog from the state that HandlerRedGem keeps and turns clicks into requests to
 * the server. onInitialized looks up the widgets and starts the clock; uiSetShopDlgItem redraws
 * the whole dialog, on showing it and when the page reports new offers or rubies. A click changes
 * nothing on screen by itself: the cards follow once the handler's state has changed and
 * uiSetShopDlgItem runs again.
 */
#include "game/modules/game_events/red_gem/DialogRubyShop.h"

#include "base/Format.h"
#include "game/modules/game_events/EventPageUtil.h"
#include "game/utils/StringFormater.h"
#include "game/utils/TimerDispatcher.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

bool DialogRubyShop::onInitialized()
{
    for (size_t index = 0; index < m_offers.size(); ++index) {
        IWindow* card = requireChild(strformat("m_ExchangeRuby%d", index));
        card->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [index] { OnBtnExchangeClicked(index); });
        m_offers[index] = {.card = card,
                           .button = card->requireChild("m_ExchangeBack/m_BtnExchange"),
                           .icon = card->requireChild<Picture>("m_ExchangeBack/m_Picture5"),
                           .count = card->requireChild<Label>("m_ExchangeBack/m_Label5"),
                           .price = card->requireChild<Label>("m_ExchangeBack/m_BtnExchange/m_Label4")};
    }
    IWindow* refresh = requireChild("m_BtnRefresh");
    refresh->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [] { OnBtnRefreshClicked(); });
    m_refreshPrice = refresh->requireChild<Label>("m_Label2");
    m_refreshCurrency = refresh->requireChild<Picture>("m_Label1/m_Picture1");
    m_rubyCount = requireChild<Label>("m_Picture1/m_Panel2/m_LabelCost");
    m_LabelTime = requireChild<Label>("m_Panel1/m_Panel2/m_LabelTime");

    // Once a second, so that the countdown moves between two redraws.
    TimerDispatcher::getInstance().scheduleTimerFunction(this, &DialogRubyShop::updateTime, 1,
                                                         TimerDispatcher::kForever);
    return true;
}

void DialogRubyShop::onShow()
{
    uiSetShopDlgItem();
}

void DialogRubyShop::uiSetShopDlgItem()
{
    // The page calls this on shop and ruby messages, which may come before the first opening,
    // while the widget pointers are still null.
    if (!isInitialized())
        return;
    const int32_t rubies = HandlerRedGem::getInstance().getRubyCount();
    const MsgRubyShopInfo& shop = HandlerRedGem::getInstance().getShop();
    m_rubyCount->setInt(rubies);

    for (size_t index = 0; index < m_offers.size(); ++index) {
        const Offer& offer = m_offers[index];
        bool buyable = false;
        // With fewer items than cards, a card left over keeps its old content but is disabled, as
        // buyable stays false.
        if (index < shop.items.size()) {
            const auto& [reward, price] = shop.items[index];
            offer.icon->setPieceInfo(HandlerRedGem::getItemPieceInfo(reward.type, reward.id));
            offer.count->setText(StringFormater::strFormatCount(reward.count));
            offer.price->setInt(price);
            // Bit n of the mask belongs to offer n: a mask of 5, binary 101, marks offers 0 and 2
            // as bought. A price equal to the ruby count can still be paid.
            buyable = rubies >= price && (shop.boughtMask & (1u << index)) == 0;
        }
        offer.card->setWindowState(WINDOW_STATE_VIRTUAL, !buyable);
        offer.button->setEnable(buyable);
    }

    // A coin price other than zero wins. With 0 coins and 5 cash the button shows 5 beside the
    // cash icon.
    const bool forCoins = shop.refreshCoinCost != 0;
    m_refreshCurrency->setPieceInfo(HandlerRedGem::getItemPieceInfo(forCoins ? RewardType::Coins : RewardType::Cash));
    m_refreshPrice->setInt(forCoins ? shop.refreshCoinCost : shop.refreshCashCost);
    updateTime();
}

void DialogRubyShop::updateTime()
{
    m_LabelTime->setText(StringFormater::strFormatTimeString(HandlerRedGem::getInstance().getRemainRefreshTime()));
}

void DialogRubyShop::OnBtnExchangeClicked(size_t index)
{
    HandlerRedGem& adventure = HandlerRedGem::getInstance();
    const std::vector<_RubyShopItem>& items = adventure.getShop().items;
    // The cards are bound to fixed indices, whatever number of items the shop holds, so the index
    // is checked before it is used.
    if (index >= items.size())
        HandlerRedGem::logWrongOfferCount();
    else if (adventure.getRubyCount() >= items[index].price)
        adventure.sendRubyShopBuy(static_cast<int32_t>(index));
}

void DialogRubyShop::OnBtnRefreshClicked()
{
    HandlerRedGem& adventure = HandlerRedGem::getInstance();
    if (EventPageUtil::checkPrice(adventure.getShop().refreshCoinCost, adventure.getShop().refreshCashCost))
        adventure.sendRubyShopRefresh();
}
