#pragma once

#include "engine/Ref.h"
#include "game/modules/game_events/red_gem/DialogRubyShop.h"
#include "game/modules/game_events/red_gem/RedGemBoard.h"
#include "game/modules/game_events/red_gem/SlidingPanel.h"
#include "ui/Panel.h"

#include <utility>

class MovieClipParticle;

/// The page of the red gem adventure. A play goes from idle to running, through a throw and a walk for each turn, to
/// its end: the player collects, reaches the goal or falls into the sea. The page follows the handler only between
/// `onEnterPanel` and `onExitPanel`.
class PanelRedGem : public Panel {
public:
    /// The pips on two dice, chosen by chance, that add up to a throw of 2 to 12.
    [[nodiscard]] static std::pair<int32_t, int32_t> splitThrow(int32_t steps);

    PanelRedGem();
    ~PanelRedGem() override;

    bool postAttachedFromXml() override;
    void onEnterPanel() override;
    void onExitPanel() override;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelRedGem>(); }

private:
    struct OfferPreview {
        Picture* icon = nullptr;
        Label* count = nullptr;
        IWindow* priceHolder = nullptr;
        Label* price = nullptr;
    };

    void bindControls();
    void bindSidePanels();
    [[nodiscard]] bool createClips();
    void removeClips();

    void uiHideAll();
    void uiStart();
    void uiEnterRuning();
    void uiEnd();
    void uiRubyInfo();
    void showPlayPrice();
    void uiUpdateShopInfo();

    void onBtnStartClicked();
    void onBtnGetGemClicked();
    void onBtnGoClicked();
    void onMsgRubyGo();
    void onDiceRolled();
    void startWalking();
    void onWalkTick();
    void stopWalking();
    void arrive();
    void uiStart21();
    void doFail();
    void showEndBox(const char* message, const char* title, void (PanelRedGem::*then)());

    void uiUpdateRubyNum();
    void showRubyCount();
    void deliverRubies(float flightSeconds);
    void DoFly(float seconds);

    IWindow* m_PanelStart = nullptr;
    Label* m_playPrice = nullptr;
    Picture* m_playCurrency = nullptr;
    IWindow* m_PanelRestart = nullptr;
    IWindow* m_PanelRun = nullptr;
    IWindow* m_collectButton = nullptr;
    IWindow* m_ButtonDice = nullptr;
    IWindow* m_PanelResult = nullptr;
    std::array<Picture*, 2> m_dice{};
    IWindow* m_PictureRubyInfo = nullptr;
    IWindow* m_rubyIcon = nullptr;
    Label* m_rubyCount = nullptr;
    std::array<OfferPreview, HandlerRedGem::kShopOffers> m_previews;

    RedGemBoard m_board;
    SlidingPanel m_rubyPanel;
    SlidingPanel m_shopPanel;
    DialogRubyShop m_shopDialog;

    // All exist while the page is entered.
    engine::Ref<MovieClipParticle> m_idleDice;
    engine::Ref<MovieClipParticle> m_rollingDice;
    engine::Ref<MovieClipParticle> m_figure;
    engine::Ref<MovieClipParticle> m_step;
    engine::Ref<MovieClipParticle> m_sea;

    bool m_entered = false;
    bool m_awaitingThrow = false;
    int32_t m_walkTimerId = 0;
    int32_t m_shownRubies = 0;
    WeakRef<IWindow> m_flyingRuby;
    ActionHandle m_flight{this};
    ActionHandle m_fall{this};
};
