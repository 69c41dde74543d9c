#pragma once

#include "game/modules/lobby/PanelBoostAndCollectionEntry.h"
#include "game/modules/lobby/PanelBottomTabBar.h"
#include "game/modules/lobby/QuickBarControl.h"
#include "game/modules/lobby/SystemMessageButton.h"
#include "game/modules/lobby/ThemeResRequest.h"

class PanelCollectionList;
class PanelMaskParticle;
class PanelNewbie;
class PanelRoomInfoList;
class PanelThemeMenu;
class PanelTopRoleInfo;
class SceneMgrEvent;
struct HandlerNewbieEvent;
struct PanelRoomInfoListEvent;

/// The lobby: five views under one tab bar, and the way from a tap on a room into that room. It is built after the
/// first sign-in and outlives restarts of the game. Other screens borrow its top bar, tab bar and particle mask.
class PanelLobby : public Panel {
public:
    using TAB_DEFINE = PanelBottomTabBar::TAB_DEFINE;

    static bool initialize();
    static void terminate();
    static bool isInitialized() { return m_pPanelLobby != nullptr; }
    /// Only while `isInitialized`.
    static PanelLobby& getInstance() { return *m_pPanelLobby; }

    /// Frees the textures that the next frame does not draw.
    static void recycleTextures();

    bool postAttachedFromXml() override;
    void onEnterScreen();
    void onExitScreen();

    /// The tab that is selected is selected again only when forced.
    void selectTab(TAB_DEFINE tab, std::optional<PanelBoostAndCollectionEntry::MODE> mode = {}, bool force = false);
    [[nodiscard]] TAB_DEFINE getSelectedTab() const;
    /// Shows the tab of a room or a slot theme and enters it as a tap would. Nothing happens when that tab is locked.
    void jumpToRoomId(int32_t id);
    /// Enters a slot theme by way of the loading scene, or tells the player why not.
    void requestEnterTheme(int32_t themeId);

    [[nodiscard]] PanelTopRoleInfo& getPanelTopRoleInfo() const { return *m_PanelTopRoleInfo; }
    [[nodiscard]] QuickBarControl& getQuickBar() { return m_quickBar; }
    /// Null when the selected tab shows no bingo rooms.
    [[nodiscard]] PanelRoomInfoList* getSelectedRoomList() const;
    /// Where the boost screen opens from, in screen coordinates.
    [[nodiscard]] Point getMyBoostOpenScreenPos() const;

    /// It has no parent until a screen borrows it.
    [[nodiscard]] PanelMaskParticle* getPanelMaskParticle() const { return m_PanelMaskParticle.get(); }
    void setParticleMaskViewState(bool visible);

    [[nodiscard]] PanelBottomTabBar& getPanelBottomBar() const { return *m_PanelBottomBar; }
    /// Where the tab bar stands in the lobby.
    [[nodiscard]] Point getBottomPos() const { return m_bottomPos; }
    /// Lends the tab bar to another window.
    void bindToScene(IWindow& window, size_t index = kOnTop);
    /// Takes it back.
    void restoreBottomPos();

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelLobby>(); }
    bool onKeyPressed(KEY_CODE code) override;

private:
    PanelLobby();
    ~PanelLobby() override;

    void createRoomLists();
    void createEntry();
    void bindTabBar();
    void listenToHandlers();

    void onTabControlChanged();
    void showSelectedView();
    void playSwitchTabEffect();
    void reportSlotPage();
    void onSubModeClicked(const PanelBoostAndCollectionEntryEvent& event);
    void onBackMenu();

    void openUpgrades();
    void closeUpgrades();
    void onRoomStartSelected(const PanelRoomInfoListEvent& event);
    void requestEnterRoom(int32_t roomId);
    void doEnterRoomOperate();
    void onEnterTheTheme();

    void restartRoomHint();
    void scheduleEntryDialogs();
    void showDialog();

    void bindGuide();
    void resumeGuide();
    void showGuideOffer();
    void onContinueNewbieHelp();
    void onCancelNewbieHelp();
    void onShowTaskHint(const HandlerNewbieEvent& event);

    static inline PanelLobby* m_pPanelLobby = nullptr;

    std::unique_ptr<PanelTopRoleInfo> m_PanelTopRoleInfo;
    std::unique_ptr<PanelBottomTabBar> m_PanelBottomBar;
    std::unique_ptr<PanelMaskParticle> m_PanelMaskParticle;
    std::unique_ptr<PanelNewbie> m_PanelNewbie;
    std::array<PanelRoomInfoList*, 3> m_roomLists{};  ///< By tab.
    PanelThemeMenu* m_PanelThemeMenu = nullptr;
    PanelBoostAndCollectionEntry* m_entry = nullptr;
    PanelCollectionList* m_PanelCollectionList = nullptr;
    IWindow* m_LblVersion = nullptr;
    IWindow* m_PicSwitchBg = nullptr;
    QuickBarControl m_quickBar;
    SystemMessageButton m_systemMessages;
    ThemeResRequest m_themeRequest;

    Point m_bottomPos;
    int32_t m_playerNumTimerId = 0;
    int32_t m_hintTimerId = 0;
    bool m_roomRequested = false;  ///< Since the last tap on a room.
    bool m_onSlotPage = false;     ///< As the server was last told.
    bool m_hasLeft = false;
    bool m_firstSelection = true;
    ActionHandle m_flash{this};
};
