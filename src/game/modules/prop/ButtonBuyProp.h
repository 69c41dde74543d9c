#pragma once

#include "game/modules/role/HandlerRole.h"
#include "protocol/PropMessages.h"
#include "ui/widgets/Button.h"

class Picture;

/// The button that pays for a spin in the boost shop.
class ButtonBuyProp : public Button {
public:
    bool postAttachedFromXml() override;

    void setBuyType(const MsgPropConfig::_ST_BUY_WAY& way);
    /// The way and its kind of money stay.
    void setFreeType();

    int32_t getWayId() const { return m_wayId; }
    int64_t getAmount() const { return m_amount; }
    bool isAffordable() const { return HandlerRole::getInstance().checkMoney(m_amount, m_moneyType); }

protected:
    /// It draws as a button does: which way it pays by is not drawn.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<ButtonBuyProp>(); }

private:
    Picture* m_PicPayout = nullptr;
    Label* m_LblPrice = nullptr;
    int32_t m_wayId = -1;
    int64_t m_amount = 0;
    HandlerRole::TYPE_MONEY m_moneyType = HandlerRole::TYPE_MONEY::COINS;
};
