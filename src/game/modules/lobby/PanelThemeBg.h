#pragma once

#include "ui/Panel.h"
#include "ui/resources/ImageInfo.h"

#include <deque>
#include <set>

class ThemeBgPicture;
class ThemeResMgrEvent;

/// Raised on PanelThemeBg.
struct PanelThemeBgEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(EVENT_START_SWITCH_BG);  ///< A new background begins to fade in.
};

/// The full-screen background that the lobby, the room and the table borrow in turn. It downloads backgrounds on
/// demand, one at a time, cross-fades to the one last wanted, and keeps two of them in memory.
class PanelThemeBg : public Panel {
public:
    // A bingo theme's background has the theme's resource id.
    static constexpr int32_t kBoostsBgId = 900;
    static constexpr int32_t kSlotsBgId = 901;

    /// Only the first call does anything.
    static bool initialize();
    static void terminate();
    /// Only between `initialize` and `terminate`.
    static PanelThemeBg& getInstance() { return *m_sPanelThemeBg; }

    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelThemeBg>(); }
    bool postAttachedFromXml() override;

    /// The window that shows the background. Lend it to a screen: `addChild(getThemeBg(), 0)`.
    [[nodiscard]] IWindow* getThemeBg() const { return m_PanelBg.get(); }

    /// Fetches a background, and shows it if it is still the last `wanted` one by then. False when it has to wait for
    /// another download.
    bool startLoadingThemeBg(int32_t id, bool wanted);
    /// Takes a background out of the queue.
    void removeThemeResId(int32_t id) { std::erase(m_pending, id); }
    /// Whether it has been shown in this run of the game.
    [[nodiscard]] bool isLoaded(int32_t id) const { return m_shown.contains(id); }
    [[nodiscard]] int32_t getCurrThemeBgId() const { return m_currentId; }
    void fadeOut();

private:
    void onDownloadEnded(const ThemeResMgrEvent& event);
    void loadNextPending();
    void loadThemeBg(ImageInfo::LOADING_TYPE loadingType, int32_t id);
    void keepInMemory(ImageInfo& image);

    static inline PanelThemeBg* m_sPanelThemeBg = nullptr;

    std::unique_ptr<IWindow> m_PanelBg;
    ThemeBgPicture* m_PicBg = nullptr;
    int32_t m_currentId = 0;
    int32_t m_wantedId = 0;
    std::set<int32_t> m_shown;
    std::deque<int32_t> m_pending;
    std::deque<ImageInfo*> m_inMemory;  ///< Oldest first.
};
