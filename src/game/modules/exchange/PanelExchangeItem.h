#pragma once

#include "protocol/PlayerMessages.h"
#include "ui/Panel.h"

class Button;
class Label;
class Picture;
struct HandlerRoleEvent;

/// One offer of the currency exchange. Coins that it has bought fly from it into the top bar.
class PanelExchangeItem : public Panel {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelExchangeItem>(); }
    bool postAttachedFromXml() override;

    void setExchangeInfo(ExchangeKind type, int32_t price, int32_t amount);
    void enableExchangeBtn(bool enable);

private:
    void onExchangeResult(const HandlerRoleEvent& event);

    Button* m_BtnExchange = nullptr;
    Label* m_LblCounts = nullptr;
    Label* m_LblPrice = nullptr;
    Picture* m_PicIconFrom = nullptr;
    Picture* m_PicIconTo = nullptr;

    ExchangeKind m_type{};
    int32_t m_price = 0;
};
