#pragma once

#include "game/custom_controls/LabelBMFont.h"
#include "ui/UiSystem.h"
#include "ui/timeline/TimeLine.h"

/// A text that pops up and floats away. Positions are UI coordinates in the parent.
class LabelRaiseATL final : public TimeLine {
public:
    struct INFO_tag {
        std::string text{};
        Point centre{};
        Point firstOffset{0, -40};  ///< Both offsets are from the start.
        Point secondOffset{0, -100};
        float firstTime = 0.2f;
        float secondTime = 1.8f;
        float fadeOutTime = 1.9f;
        float scale = 1;
        WeakRef<IWindow> parent = UiSystem::getInstance().getParticleScreen();
        uint32_t labelState = Label::LABEL_STATE_CENTER;
    };

    static engine::Ref<LabelRaiseATL> createATL(const INFO_tag& info, std::string name = "LabelRaiseATL");

private:
    LabelRaiseATL(const INFO_tag& info, std::string name);

    void onBegin() override;
    void onEnd() override { m_label = nullptr; }

    INFO_tag m_info;
    std::unique_ptr<LabelBMFont> m_label;
};
