#pragma once

#include "game/modules/prop/HandlerProp.h"
#include "ui/Geometry.h"

#include <string>

class ButtonLottery;
class LabelBMFont;
class Panel;
class PanelBallList;

/// The short effects that play over the cells of the cards. Each does nothing for a null cell, or without a table.
class InGameSupport final : public IEventDispatcher {
public:
    static InGameSupport& getInstance();

    /// The table's windows.
    void initialize(Panel* effectLayer, PanelBallList* ballList);
    /// The model of the rising texts.
    void setLableTemplate(LabelBMFont* model);

    /// What follows the player's daub: the boost on the cell pays, the ball swells, a special reward's coins fly.
    void doPreMarkEx(ButtonLottery* cell, int32_t card);
    /// A boost lands on the cell with a flash of its icon.
    void onUseProp(ButtonLottery* cell, int32_t effect, std::string_view icon);
    /// Shows what the boost on a daubed cell has paid.
    void notifyPropResp(const ButtonLottery* cell, const HandlerProp::PROP_EFFECT_tag* effect);

    /// Nothing for an experience of 0.
    void playAddExpAct(const ButtonLottery* cell, int32_t exp);
    void risingText(const ButtonLottery* cell, const std::string& text, float delay);
    void playGetCoinAct(const ButtonLottery* cell, int64_t amount);

private:
    InGameSupport() = default;

    void payEffect(const ButtonLottery& cell);
    void playBoom(Point centre, int32_t effect);

    WeakRef<Panel> m_effectLayer;
    WeakRef<PanelBallList> m_ballList;
    WeakRef<LabelBMFont> m_labelModel;
};
