#pragma once

#include "game/modules/tournament/1v1/HandlerGame1v1.h"
#include "ui/widgets/Button.h"

/// One tier on the buy-in page. Its custom data is the tier's level.
class BtnEnter1v1 : public Button {
public:
    BtnEnter1v1() { setCustomData(HandlerGame1v1::kNoLevel); }

    bool postAttachedFromXml() override;
    void setupUi(const HandlerGame1v1::_ST_MATCH_CFG& tier);

protected:
    /// It draws as a button does: what it shows is its looks and its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<BtnEnter1v1>(); }

private:
    Label* m_LblReward = nullptr;
    Label* m_LblFee = nullptr;
};
