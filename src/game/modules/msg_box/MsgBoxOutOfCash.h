#pragma once

#include "game/modules/msg_box/MsgBoxBase.h"

/// Offers a way to more money: the shop for cash, the exchange for coins. Its listener hears YES before either opens.
class MsgBoxOutOfCash : public MsgBoxBase, public SharedWindow<MsgBoxOutOfCash> {
public:
    enum class MONEY_TYPE { COINS = 1, CASH = 2 };

    MsgBoxOutOfCash() : MsgBoxBase("ui/huds/1280x720/MsgBoxOutOfcash.xml") {}

    void setupUi(MONEY_TYPE type);
    /// Shows the box for this kind of money, with no listener.
    static void showFor(MONEY_TYPE type);

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<MsgBoxOutOfCash>(); }
    bool onInitialized() override;

private:
    void onBuyClicked();

    IWindow* m_LblOutofCash = nullptr;
    IWindow* m_LblOutofCoins = nullptr;
    IWindow* m_PicOutofCash = nullptr;
    IWindow* m_PicOutofCoin = nullptr;
    MONEY_TYPE m_moneyType = MONEY_TYPE::CASH;
};
