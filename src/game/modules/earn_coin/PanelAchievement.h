#pragma once

#include "game/custom_controls/SharedWindow.h"
#include "ui/Panel.h"
#include "ui/timeline/TimeLineHandle.h"

#include <deque>

class Label;
class Picture;
struct HandlerEarnCoinEvent;

/// Announces gained achievements over any scene, one after another. Those gained in a bingo round wait for its end.
class PanelAchievement : public Panel, public SharedWindow<PanelAchievement> {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelAchievement>(); }
    bool onCreated();
    bool postAttachedFromXml() override;

private:
    void onAchievementGained(const HandlerEarnCoinEvent& event);
    void playNext();
    /// False for a task that is no achievement.
    bool setupUi(int32_t taskId);
    void playEffect();
    void onEffectOver();

    Label* m_LblAchievementName = nullptr;
    Picture* m_PicAchievementReward = nullptr;
    Label* m_LblAchievementRewardCount = nullptr;
    Picture* m_PicAcheivementIcon = nullptr;

    std::deque<int32_t> m_waitingIds;
    TimeLineHandle m_effect{this};
};
