#pragma once

#include "ui/IWindow.h"

/// A root window of the size of the design screen. It draws no background.
class IScreen : public IWindow {
public:
    IScreen();

    virtual bool initialize() = 0;
    virtual void terminate() = 0;

    /// Called by whoever switches screens.
    virtual void onExitScreen() {}
    virtual void onEnterScreen() {}

protected:
    void render(Point /*origin*/, IStyle::STATE /*state*/) override {}
};
