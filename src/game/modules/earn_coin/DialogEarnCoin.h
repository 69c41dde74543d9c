/*
 * Declares the task dialog, which keeps plain pointers to the widgets found in its layout and
 * holds the rows, the close button's saved place and the running effects itself.
 */
#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/custom_controls/RowPool.h"
#include "game/effects/RisingReward.h"
#include "game/modules/earn_coin/PanelEarnCoinItem.h"

class BgScrollContainer;

/// The list of tasks. A task that changes keeps its place until the next opening, so nothing moves under the finger.
class DialogEarnCoin : public DialogBase, public SharedWindow<DialogEarnCoin> {
public:
    // True for this exact class alone, so a derived dialog has to answer for itself.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogEarnCoin>(); }
    DialogEarnCoin() : DialogBase("ui/huds/1280x720/dialogEarnCoins.xml") {}

protected:
    bool onInitialized() override;
    void onShow() override;
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

private:
    void buildList();
    PanelEarnCoinItem* findRow(int32_t taskId) const;
    void putCloseButtonBack();

    void onFirstTouched();
    void onTaskUpdated(const HandlerEarnCoinEvent& event);
    void onProgressUpdated();
    void onRewardPaid(const HandlerEarnCoinEvent& event);

    BgScrollContainer* m_ScrollContainer = nullptr;
    IWindow* m_PanelRewardShow = nullptr;
    Label* m_LblRewardCount = nullptr;
    Picture* m_PicReward = nullptr;

    // After a build, row i shows the task that stood at index i in the handler.
    RowPool<PanelEarnCoinItem> m_rows;
    Point m_closePosition;
    // Set when an update may have changed a task's place, and cleared by buildList.
    bool m_needsResort = false;
    ActionHandle m_closeMove{this};
    RisingReward m_rewardRise{this};
};
