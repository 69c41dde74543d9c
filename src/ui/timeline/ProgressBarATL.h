#pragma once

#include "ui/timeline/TimeLine.h"

class ProgressBarH;

/// Takes a bar from one value to another. It shows the fraction of the value: 3.25 is a quarter, 3 is empty.
class ProgressBarATL final : public TimeLine {
public:
    enum class AbortMode { Leave, ShowFrom, ShowTo, ShowAbortValue };

    struct INFO_tag {
        WeakRef<ProgressBarH> bar{};
        float from = 0;
        float to = 0;
        bool bySpeed = false;
        float speed = 1;  ///< Units a second.
        float duration = 0;
        AbortMode abortMode = AbortMode::Leave;
        float abortValue = 0;
    };

    /// Null without a bar.
    static engine::Ref<ProgressBarATL> createATL(const INFO_tag& info, std::string name = "ProgressBarATL");

private:
    ProgressBarATL(const INFO_tag& info, std::string name);

    bool onInternalUpdate(float dt) override;
    void onInternalStop() override { show(m_info.to); }
    void onInternalAbort() override;
    void show(float value) const;

    INFO_tag m_info;
};
