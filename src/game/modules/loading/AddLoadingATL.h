#pragma once

#include "game/modules/loading/PanelLoading.h"
#include "ui/timeline/TimeLine.h"

/// The start-up step that sets the logo going. It does not wait for it.
class AddLoadingATL : public TimeLine {
public:
    explicit AddLoadingATL(PanelLoading& panel) : TimeLine("AddLoadingATL"), m_panel(panel) {}

private:
    void onStart() override { m_panel.playLogoAnim(); }

    PanelLoading& m_panel;
};
