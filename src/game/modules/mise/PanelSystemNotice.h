#pragma once

#include "game/custom_controls/ClipPanel.h"
#include "game/custom_controls/SharedWindow.h"

#include <deque>
#include <string>

class Marquee;
struct SystemEvent;

/// The bar across the top of every screen, above the dialogs, on which the server's notices run by: one after another,
/// each three times.
class PanelSystemNotice : public ClipPanel, public SharedWindow<PanelSystemNotice> {
public:
    bool onCreated();
    bool postAttachedFromXml() override;

    void addSystemNotice(const std::string& text);
    /// Drops the running notice and those that wait.
    void clearSystemNotice();

protected:
    /// It draws as a clip panel does: what it shows is the running text, which it moves through the text's setter.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelSystemNotice>(); }

private:
    /// The course of the first notice in the queue. Times are seconds.
    struct Run {
        bool started = false;
        int passes = 0;
        float elapsed = 0;  ///< Of the pass.
        float pauseLeft = 0;
    };

    void onUpdate(const SystemEvent& event);
    void startSystemNoticeAct(const std::string& text);
    void advance(float dt);
    void systemNoticeActionStop();
    void setTravelled(float distance);
    void updateVisibility();

    Marquee* m_Marquee = nullptr;
    std::deque<std::string> m_notices;
    Run m_run;
};
