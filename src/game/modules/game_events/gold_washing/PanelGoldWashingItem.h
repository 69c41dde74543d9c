#pragma once

#include "engine/Ref.h"
#include "game/effects/RisingReward.h"
#include "game/modules/game_events/gold_washing/HandlerGoldWashing.h"
#include "ui/Panel.h"

#include <array>

class Label;
class MovieClipParticle;
class PanelCommonRewadItem;
class PanelMachinePartItem;
class Picture;

/// The card of one machine: the parts that it lacks while it is broken, its progress and its bag while it works. It
/// ticks and animates only between `onEnterScreen` and `onExitScreen`.
class PanelGoldWashingItem : public Panel {
public:
    PanelGoldWashingItem();
    ~PanelGoldWashingItem() override;

    bool postAttachedFromXml() override;

    void setMachinedId(int32_t machineId);
    [[nodiscard]] int32_t getMachineId() const { return m_machineId; }
    void onEnterScreen();
    void onExitScreen();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelGoldWashingItem>(); }

private:
    /// A place in the bag, and the copy of it that rises when the bag is collected.
    struct BagCell {
        PanelCommonRewadItem* content = nullptr;
        std::unique_ptr<PanelCommonRewadItem> flyer;
    };

    void bindBag();
    void bindParts();
    void bindRequest(IWindow* button, void (HandlerGoldWashing::*request)(int32_t));
    void listenForMachine(std::string_view id, void (PanelGoldWashingItem::*handler)());

    void updateBtnState();
    void showWorking(const HandlerGoldWashing::MachineInfo& machine);
    void showBroken(const HandlerGoldWashing::MachineInfo& machine);
    void updateParts();
    void updateDigReward();
    void showShine(bool show);
    void showDigAnimation(bool show);

    void startWorkTimer();
    void stopWorkTimer();
    void updateWorkTime();
    void setDigProgress(float fraction);

    void onPartTouched(const PanelMachinePartItem& cell) const;
    void onPartBought();
    void onGatherRewardPaid();
    void onBagCollected();

    Picture* m_PicGoldDigger = nullptr;
    IWindow* m_PanelAnim = nullptr;
    Label* m_LblName = nullptr;
    Label* m_LblState = nullptr;
    IWindow* m_PanelDigProgress = nullptr;
    IWindow* m_PanelProgressBar = nullptr;
    Label* m_LblDigLeftTime = nullptr;
    Label* m_LblStatic = nullptr;
    IWindow* m_PanelRewardShow = nullptr;
    Label* m_LblRewardCount = nullptr;
    Picture* m_PicReward = nullptr;
    IWindow* m_PanelGoldWashingRun = nullptr;
    IWindow* m_BtnCollectDigRewrad = nullptr;
    IWindow* m_LblGetDigReward = nullptr;
    IWindow* m_PanelParts = nullptr;
    IWindow* m_BtnRepair = nullptr;
    IWindow* m_BtnCollectGatherReward = nullptr;
    PanelCommonRewadItem* m_PanelGatherRewardInBtn = nullptr;
    std::array<BagCell, HandlerGoldWashing::kBagSize> m_bag;
    std::array<PanelMachinePartItem*, 4> m_parts{};
    Point m_staticHome;

    int32_t m_machineId = 0;
    int32_t m_digPeriod = 0;
    int32_t m_workTimerId = 0;
    bool m_active = false;
    engine::Ref<MovieClipParticle> m_digClip;
    ActionHandle m_shine{this};
    RisingReward m_gatherRise{this};
    std::array<RisingReward, HandlerGoldWashing::kBagSize> m_bagRises{RisingReward(this), RisingReward(this)};
};
