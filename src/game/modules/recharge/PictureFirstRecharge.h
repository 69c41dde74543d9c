#pragma once

#include "protocol/RechargeMessages.h"
#include "ui/widgets/Picture.h"

class Label;

/// One of the gifts for a first purchase: its icon and its amount.
class PictureFirstRecharge : public Picture {
public:
    bool postAttachedFromXml() override;

    /// Empties and hides it.
    void reset();
    void setChargeGift(const MsgChargeGiftInit::_ST_GIFT& gift);

protected:
    /// It draws as a picture does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PictureFirstRecharge>(); }

private:
    void showGift(const char* icon, const std::string& amount);

    Picture* m_PicIcon = nullptr;
    Label* m_LblPrice = nullptr;
};
