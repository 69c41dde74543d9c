#pragma once

#include "base/Localization.h"
#include "ui/widgets/Label.h"

#include <string>

struct SystemEvent;

/// A label that shows that something is being waited for: its message, followed by none to three dots in turn.
class LabelLoading : public Label {
public:
    /// Starts over with the default message and animates it every frame.
    void startAutoLoading();
    /// Stops, and shows the default message without dots.
    void endAutoLoading();
    void setDefaultMsg(std::string message) { m_defaultMsg = std::move(message); }

    // For an owner that runs the animation itself.
    void reset();
    void update(const std::string& message, float dt);

protected:
    /// It draws as a label does: its dots come through the label's text.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<LabelLoading>(); }

private:
    void onUpdate(SystemEvent& event);

    std::string m_defaultMsg = locateGetTranslation("Loading");
    std::string m_message;
    float m_sinceLastDot = 0;
    size_t m_dots = 0;
};
