#pragma once

#include "game/custom_controls/SoundPanel.h"
#include "game/modules/earn_coin/HandlerEarnCoin.h"

class Button;
class Label;
class Picture;
class ProgressBarH;

/// One task: its title, progress and reward, and a button that leads to where it can be done or claims the reward.
class PanelEarnCoinItem : public SoundPanel {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelEarnCoinItem>(); }
    bool postAttachedFromXml() override;

    void setRewardIncfo(const HandlerEarnCoin::Task& task);
    /// Reads its task again; nothing when that is gone.
    void updateContent();
    void updateProgress();

    int32_t getTaskId() const { return m_taskId; }
    /// On the screen.
    Point getRewardRisingCenterPos() const;

private:
    void updateTitle(const HandlerEarnCoin::Task& task);
    void onClaimClicked();
    void onGoClicked();

    Picture* m_PicLogo = nullptr;
    Label* m_LblTitle = nullptr;
    Picture* m_PicRewardType = nullptr;
    Label* m_LblValue = nullptr;
    Picture* m_PicCollected = nullptr;
    ProgressBarH* m_ProgressBarH = nullptr;
    Label* m_LblProress = nullptr;
    Button* m_BtnClaim = nullptr;
    Button* m_BtnGo = nullptr;

    int32_t m_taskId = 0;
    TaskType m_type = TaskType::None;
    TaskState m_state = TaskState::InProgress;
    Point m_titlePosition;
};
