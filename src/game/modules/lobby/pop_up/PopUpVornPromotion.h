#pragma once

#include "game/modules/lobby/pop_up/IPopUp.h"

class MsgBoxEvent;

/// Shows the cross-promotion, and tells its service when the player declines.
class PopUpVornPromotion final : public IPopUp {
    void onBegin() override;
    void onVornPromotionMsgBoxClose(const MsgBoxEvent& event);
};
