/*
 * Declares a dialog whose widgets are bound once in onInitialized and whose contents are renewed
 * by onShow, by events and by a timer. The update methods share m_timerId and m_mode, so a change
 * to one of them has to keep the timer single and the mode in step with the visible panel.
 */
#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/custom_controls/RowPool.h"
#include "game/modules/star/PanelStarBenefit.h"

class DynamicallyScrollContainer;
class PanelVernier;

/// Shows the membership's time and benefits and sells more of it. While a free star waits, it presents that instead.
class DialogStar : public DialogBase, public SharedWindow<DialogStar> {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogStar>(); }
    enum class STAR_MODE { BUY_STAR = 0, FREE_STAR = 1 };

    DialogStar() : DialogBase("ui/huds/1280x720/dialogStar.xml") {}

    /// Whether the dialog darkens what is behind it further, from its next opening on.
    void setMaskShowState(bool show) { m_showMask = show; }
    void setupMode(STAR_MODE mode);

protected:
    bool onInitialized() override;
    void onShow() override;
    // Ends the ticking with the dialog; updateContent starts it again at the next opening if time
    // remains.
    void onClose() override { stopTimer(); }
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

private:
    void bindList();
    void fillList();
    void onSaleList();
    void setLoading(bool loading);

    void updateContent();
    void updateTime();
    void updateComponents();
    void stopTimer();

    void onCollectClicked();
    void flyStar(Point from);

    IWindow* m_PanelMask = nullptr;
    IWindow* m_PanelBuyStar = nullptr;
    Label* m_LblLfetTime = nullptr;
    Label* m_LblLockDescribe = nullptr;
    Label* m_LblWillExpired = nullptr;
    IWindow* m_PanelContent = nullptr;
    DynamicallyScrollContainer* m_ScrollContainer = nullptr;
    PanelVernier* m_PanelScrollBar = nullptr;
    IWindow* m_PanelFreeStar = nullptr;
    Label* m_LblFreeTime = nullptr;
    Button* m_BtnCollect = nullptr;
    IWindow* m_PicLoading = nullptr;
    IWindow* m_PicStar = nullptr;

    // The scroll container is given pointers to these rows, so they have to stay in place while it
    // shows them.
    RowPool<PanelStarBenefit> m_rows;
    STAR_MODE m_mode = STAR_MODE::BUY_STAR;
    bool m_showMask = false;
    // Zero while no timer runs.
    int32_t m_timerId = 0;
};
