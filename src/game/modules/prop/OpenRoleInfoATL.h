#pragma once

#include "ui/Geometry.h"
#include "ui/timeline/TimeLine.h"

class IWindow;
class UpgradeTab;

/// Opens the upgrade screen: the tabs fly out of one point, and then the selected page zooms in. Cut short, it leaves
/// the tabs in their places. The screen must run it through a handle.
class OpenRoleInfoATL final : public TimeLine {
public:
    struct INFO_tag {
        IWindow* screen = nullptr;
        IWindow* layer = nullptr;  ///< Carries the tabs while they fly.
        Point start;               ///< On the design screen.
        UpgradeTab* boosts = nullptr;
        UpgradeTab* powerUps = nullptr;
        bool powerUpSelected = false;
    };

    explicit OpenRoleInfoATL(const INFO_tag& info) : TimeLine("OpenRoleInfoATL"), m_info(info) {}

private:
    void onBegin() override;

    engine::Ref<TimeLine> fly(UpgradeTab& tab) const;
    engine::Ref<TimeLine> zoomIn(UpgradeTab& tab) const;

    INFO_tag m_info;
};
