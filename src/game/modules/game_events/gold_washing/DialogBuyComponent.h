#pragma once

#include "game/custom_controls/DialogBase.h"
#include "game/custom_controls/RowPool.h"
#include "game/custom_controls/SharedWindow.h"
#include "game/modules/game_events/gold_washing/PanelThemeItem.h"

#include <span>

class DynamicallyScrollContainer;

/// Lists the rooms in which a machine's part or an item of the gathering exchange drops. A part can also be bought
/// here. Set it up after `show`.
class DialogBuyComponent : public DialogBase, public SharedWindow<DialogBuyComponent> {
public:
    DialogBuyComponent() : DialogBase("ui/huds/1280x720/dialogBuyComponent.xml") {}

    /// For a part, at the price that it has for this machine.
    void setupUi(int32_t partId, int32_t machineId);
    /// For an item of the gathering exchange.
    void setupUi(int32_t itemId);

protected:
    bool onInitialized() override;
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogBuyComponent>(); }
    bool onKeyPressed(KEY_CODE code) override { return closeOnBackKey(code); }

private:
    void rebuild(const std::string& name, const std::string& piece, std::span<const int32_t> roomIds);
    void appendBuyPanel();
    void onBuyClicked();
    static void onBuyAnswered();

    Label* m_LblName = nullptr;
    Picture* m_PicPartItem = nullptr;
    DynamicallyScrollContainer* m_ScrollContainer = nullptr;
    std::unique_ptr<IWindow> m_PanelBuyDirectly;
    Picture* m_PicRewardType = nullptr;
    Label* m_LblPrice = nullptr;
    RowPool<PanelThemeItem> m_rows;
    int32_t m_partId = 0;  ///< 0, as is the machine, for an item.
    int32_t m_machineId = 0;
};
