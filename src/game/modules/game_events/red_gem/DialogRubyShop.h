#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/modules/game_events/red_gem/HandlerRedGem.h"

#include <array>

class Label;
class Picture;

/// The three offers that rubies buy, the time until they renew, and a way to pay for new ones sooner.
class DialogRubyShop : public DialogBase {
public:
    DialogRubyShop() : DialogBase("ui/huds/1280x720/1.xml") {}

    /// Shows what the handler knows; nothing before the dialog's first opening.
    void uiSetShopDlgItem();

protected:
    bool onInitialized() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogRubyShop>(); }
    void onShow() override;
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

private:
    struct Offer {
        IWindow* card = nullptr;
        IWindow* button = nullptr;
        Picture* icon = nullptr;
        Label* count = nullptr;
        Label* price = nullptr;
    };

    void updateTime();
    static void OnBtnExchangeClicked(size_t index);
    static void OnBtnRefreshClicked();

    std::array<Offer, HandlerRedGem::kShopOffers> m_offers;
    Label* m_rubyCount = nullptr;
    Label* m_LabelTime = nullptr;
    Label* m_refreshPrice = nullptr;
    Picture* m_refreshCurrency = nullptr;
};
