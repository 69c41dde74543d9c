#pragma once

#include "ui/IWindow.h"

/// The plain container.
class Panel : public IWindow {
public:
    /// For pages: whoever shows and hides the page calls these.
    virtual void onEnterPanel() {}
    virtual void onExitPanel() {}

protected:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<Panel>(); }
};
