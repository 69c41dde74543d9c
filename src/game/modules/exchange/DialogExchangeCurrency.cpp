/*
 * Fills a fixed set of rows with the exchange offers that HandlerRole holds, and fills them again
 * whenever their configuration changes. A click is handled by the row itself, which sends the
 * request; this dialog only hears of it through HandlerRole's events. A request locks the buttons
 * of all rows for a moment, and a failure replaces the dialog with the recharge scene.
 */
#include "game/modules/exchange/DialogExchangeCurrency.h"

#include "base/Format.h"
#include "game/modules/exchange/PanelExchangeItem.h"
#include "game/modules/role/HandlerRole.h"
#include "game/scene/SceneMgr.h"
#include "ui/UiSystem.h"

namespace {

constexpr float kLockTime = 0.5f;

}  // namespace

bool DialogExchangeCurrency::onInitialized()
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i] = requireChild<PanelExchangeItem>(strformat("m_Panel%d", i));
    updateList();

    HandlerRole& role = HandlerRole::getInstance();
    role.registerEvent(HandlerRoleEvent::EXCHANGE_CURRENCY_CONFIG, this, &DialogExchangeCurrency::updateList);
    role.registerEvent(HandlerRoleEvent::EXCHANGE_CURRENCY_REQUEST, this, &DialogExchangeCurrency::onExchangeRequested);
    role.registerEvent(HandlerRoleEvent::EXCHANGE_CURRENCY_FAILED, this, &DialogExchangeCurrency::onExchangeFailed);
    return true;
}

void DialogExchangeCurrency::updateList()
{
    size_t used = 0;
    // The counter runs on across both calls, so the second list continues where the first ended,
    // and offers beyond the last row are dropped. With two offers for coins and two for gems, the
    // second one for gems is left out.
    const auto list = [&](ExchangeKind type, const HandlerRole::ExchangeOffers& offers) {
        for (const auto& [price, amount] : offers) {
            if (used < m_rows.size())
                m_rows[used++]->setExchangeInfo(type, price, amount);
        }
    };
    list(ExchangeKind::GemsToCoins, HandlerRole::getInstance().getExchangeCoinList());
    list(ExchangeKind::CoinsToGems, HandlerRole::getInstance().getExchangeCashList());

    // Rows left over are only hidden and keep their former type and price.
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i]->setVisible(i < used);
}

void DialogExchangeCurrency::enableButtons(bool enable)
{
    for (PanelExchangeItem* row : m_rows)
        row->enableExchangeBtn(enable);
}

void DialogExchangeCurrency::onExchangeRequested()
{
    enableButtons(false);
    // The buttons come back by time alone, whether or not an answer has arrived by then.
    UiSystem::getInstance().scheduleUpdateOnce(kLockTime, this, [this] { enableButtons(true); });
}

void DialogExchangeCurrency::onExchangeFailed()
{
    close();
    SceneMgr::getInstance().pushSubScene(SCENE_IDS::RECHARGE);
}
