#pragma once

#include "ui/Panel.h"

#include <cstdint>
#include <vector>

class Label;
class PanelLevelNode;
class ProgressBarSummary;

/// The experience bar of one level, with the prizes that divide it evenly.
class PanelExpNodeDisplay : public Panel {
public:
    bool postAttachedFromXml() override;

    ProgressBarSummary& getProgressBar() const { return *m_PbrLevelUp; }
    void updateLevelNode(int32_t level);
    /// Counted from 1; a number that names no node is ignored.
    void playNodeAct(int32_t number);

protected:
    /// It draws as a panel does: what it shows is its bar, its nodes and its labels.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelExpNodeDisplay>(); }

private:
    IWindow* m_PanelPbrCont = nullptr;
    ProgressBarSummary* m_PbrLevelUp = nullptr;
    PanelLevelNode* m_PanelLvlNodeTemplate = nullptr;
    Label* m_LblCurrLvl = nullptr;
    Label* m_LblNextLvl = nullptr;
    std::vector<PanelLevelNode*> m_nodes;
};
