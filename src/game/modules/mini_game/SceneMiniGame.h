#pragma once

#include "ui/IScreen.h"

class ImageInfo;

/// The screen on which a mini game runs. It has no top bar and ignores the back key: the script offers the way out.
class SceneMiniGame : public IScreen {
public:
    bool initialize() override { return true; }
    void terminate() override {}
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<SceneMiniGame>(); }

    void onEnterScreen() override;
    void onExitScreen() override;

private:
    static void onFreeUnusedImageInfo(ImageInfo& image);
};
