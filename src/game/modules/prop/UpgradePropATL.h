#pragma once

#include "ui/timeline/TimeLine.h"

#include <cstdint>

class Label;
class PanelPropUpgradeItem;
class PanelSpecialAbility;

/// Celebrates an upgrade: the row flashes and its bar grows, and the page's next level blinks and pops. However it
/// ends, it brings the page up to date. The page must run it through a handle, so that it does not outlive the page.
class UpgradePropATL final : public TimeLine {
public:
    static constexpr int32_t kNoNextLevel = -1;

    struct INFO_tag {
        WeakRef<PanelSpecialAbility> page;
        PanelPropUpgradeItem* row = nullptr;  ///< Still showing the old level.
        int32_t newLevel = 0;
        int32_t oldNextLevel = 0;
        int32_t newNextLevel = kNoNextLevel;
        Label* caption = nullptr;
        Label* number = nullptr;
        Label* numberCover = nullptr;
    };

    explicit UpgradePropATL(const INFO_tag& info);

    void forget(IEventDispatcher& listener) override;

private:
    void onEnd() override { updatePage(); }
    void onSkipBegin() override { updatePage(); }
    void updatePage() const;

    engine::Ref<TimeLine> flashRow() const;
    engine::Ref<TimeLine> growBar() const;
    engine::Ref<TimeLine> announceNextLevel() const;
    engine::Ref<TimeLine> popNumber() const;

    INFO_tag m_info;
    int32_t m_propId;
};
