#pragma once

#include "ui/IWindow.h"
#include "ui/timeline/TimeLine.h"

/// Throws a window about a base position, once a frame.
class ShakeWndATL final : public TimeLine {
public:
    struct INFO_tag {
        WeakRef<IWindow> window{};
        int count = 1;  ///< Frames.
        float amplitudeX = 0;
        float amplitudeY = 0;
        Point base{};
        bool resetAtEnd = true;  ///< Whether the window returns to the base.
    };

    void setResetPos(bool reset) { m_info.resetAtEnd = reset; }

    static engine::Ref<ShakeWndATL> createATL(const INFO_tag& info, std::string name = "ShakeWndATL");

private:
    ShakeWndATL(const INFO_tag& info, std::string name);

    bool onInternalUpdate(float dt) override;
    void onInternalStop() override;
    void onInternalAbort() override { onInternalStop(); }

    INFO_tag m_info;
    int m_frames = 0;
};
