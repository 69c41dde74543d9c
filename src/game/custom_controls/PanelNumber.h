#pragma once

#include "ui/Panel.h"
#include "ui/timeline/TimeLineHandle.h"

#include <vector>

class Picture;

/// A big number of up to three digit pictures over a shine, for count-downs and levels.
///
/// Children: "m_PanelNumber" holding "m_PicNumber0" (the units) to "m_PicNumber2", "m_PicShine", and optionally
/// "m_PicBgLine".
class PanelNumber : public Panel {
public:
    enum class CONST_DEFINE { NORMAL, FIRST_SHOW };

    bool postAttachedFromXml() override;

    void setValue(int value);
    /// How white the shine is at rest, 0 to 1.
    void setShineWhite(float whiteness);
    /// Pops the number and pulses the shine. The first show also unrolls the line.
    void runATL(CONST_DEFINE kind);

protected:
    /// It draws as a panel does: what it shows is its digits and shine, which it sets through their setters.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelNumber>(); }

private:
    engine::Ref<TimeLine> createNormalATL();
    engine::Ref<TimeLine> createFirstShowATL();
    void addPop(TimeLine& flow);
    void addShinePulse(TimeLine& flow, float delay, float fromScale, float growTime);

    Panel* m_PanelNumber = nullptr;
    Picture* m_PicShine = nullptr;
    Picture* m_PicBgLine = nullptr;
    std::vector<Picture*> m_digits;
    float m_shineWhite = 0;
    TimeLineHandle m_flow{this};
};
