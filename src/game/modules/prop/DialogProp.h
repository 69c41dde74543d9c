#pragma once

#include "game/custom_controls/DialogBase.h"
#include "ui/timeline/TimeLineHandle.h"

#include <array>
#include <cstdint>
#include <vector>

class ButtonBuyProp;
class Label;
class MsgBoxEvent;
class PanelPropIcon;
class PanelPropRoller;
class PanelPropTip;

/// The boost shop: a spin stops three rollers on the boosts that the server has handed out, which then fly into the
/// row of those that the player owns. It offers the first buy way only.
class DialogProp : public DialogBase, public SharedWindow<DialogProp> {
public:
    static constexpr float SPEED_FACTOR = 0.9f;

    DialogProp() : DialogBase("ui/huds/1280x720/dialogProp.xml") {}

    ButtonBuyProp* getBuyPanelByType(int32_t wayId) const;
    PanelPropIcon* getPropIconByPropId(int32_t id) const;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<DialogProp>(); }

    bool onInitialized() override;
    void onShow() override;
    void onClose() override;

private:
    void bindChildren();
    void listenToHandler();
    void buildOffer();
    void updateCount(int32_t propId) const;
    void onIconTouched(const TouchEvent& event);
    void hideTip();

    void onBtnBuyClicked();
    void offerMoreMoney();
    void onOutOfCashAnswered(const MsgBoxEvent& event);
    void onExchangeClosed();
    void forgetExchange();
    void onBuySuccess(int32_t wayId);
    void onBuyFailed();
    void onRollEnd();
    bool isRolling() const;
    void updateBuyButton();

    engine::Ref<TimeLine> playBuyPropAct(size_t roller, const PanelPropIcon& icon);
    void cancelFlights();

    void startFreeBuyCD(int32_t freeBuys, int32_t seconds);
    void onFreeBuyTick();
    void showFreeTime(int32_t seconds);
    void stopFreeBuyTimer();

    Label* m_LblFreeTime = nullptr;
    PanelPropTip* m_PanelTip = nullptr;
    IWindow* m_PanelIconContainer = nullptr;
    IWindow* m_overlay = nullptr;          ///< Holds the flying copies.
    ButtonBuyProp* m_buyButton = nullptr;  ///< Null while the server has named no buy way.
    std::vector<PanelPropIcon*> m_icons;
    std::array<PanelPropRoller*, 3> m_rollers{};

    int32_t m_boughtWayId = -1;
    int32_t m_freeBuySecs = 0;
    int32_t m_freeBuyTimer = 0;
    TimeLineHandle m_flights{this};
};
