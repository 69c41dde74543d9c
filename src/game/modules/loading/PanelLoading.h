#pragma once

#include "game/modules/loading/LoadingATL.h"
#include "game/modules/loading/PanelLoadingBase.h"
#include "ui/timeline/TimeLineHandle.h"

class Label;
class LabelLoading;

/// The start-up screen: the animated logo, the percentage and a way to reach live support.
class PanelLoading : public PanelLoadingBase {
public:
    bool postAttachedFromXml() override;

    /// Starts the logo's entrance. It runs until the loading has ended.
    void playLogoAnim();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelLoading>(); }

private:
    void bindLogo();
    void onLoadingStarted() override;
    void updatePercent(float shown, float dt, const std::string& state) override;
    void onLoadingEnded() override;
    bool onKeyPressed(KEY_CODE code) override;
    void onBtnLiveChatClicked();

    Label* m_LblDetail = nullptr;
    LabelLoading* m_LblMsg = nullptr;
    Label* m_LblPercent = nullptr;
    LoadingATL::INFO_tag m_logo;
    TimeLineHandle m_logoAnim{this};
};
