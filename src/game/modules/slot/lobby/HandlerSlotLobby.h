#pragma once

#include "game/modules/slot/lobby/HandlerSlotLobbyEvent.h"
#include "game/net/IMsgHandler.h"
#include "protocol/SlotMessages.h"

#include <cstdint>
#include <map>
#include <vector>

/// The slot themes on offer, in the order of the lobby's menu. A recommended theme has a shortcut among the first
/// eight icons, and keeps its own icon only if that comes later.
///
/// A pointer to an icon's record lasts until the next theme list.
class HandlerSlotLobby : public IMsgHandler {
public:
    /// What lifts a theme's lock.
    enum class LOCK_TYPE : int32_t {
        LEVEL = 0,
        SOCIAL_LOGIN = 1,
        ANY = 2,      ///< For searches: every type but SPECIAL.
        SPECIAL = 3,  ///< Never downloaded ahead.
    };

    /// The kind of theme whose spin bar crackles over a large bet.
    static constexpr uint8_t kLightningKind = 4;

    /// One icon of the menu.
    struct THEME_INFO_SYNTHESIZE_tag {
        int32_t lobbyThemeId = 0;  ///< The theme's id, or a thousand times that for a shortcut.
        MsgSlotThemeList::CNetThemeInfo theme;
        bool shortcut = false;

        bool isUnlocked() const { return theme.flags & MsgSlotThemeList::kUnlocked; }
        bool wasEntered() const { return theme.flags & MsgSlotThemeList::kEntered; }
        LOCK_TYPE getLockType() const { return static_cast<LOCK_TYPE>(theme.unlockType); }
    };

    struct THEME_VIST_INFO_tag {
        int32_t themeId = 0;
        bool introductionShown = false;
    };

    static HandlerSlotLobby& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    /// Keeps the list and the visits.
    bool reset() override;

    int32_t getNumThemes() const { return static_cast<int32_t>(m_icons.size()); }
    /// All three give null when there is no such icon.
    const THEME_INFO_SYNTHESIZE_tag* getThemeInfo(int32_t index) const;
    const THEME_INFO_SYNTHESIZE_tag* findThemeInfo(int32_t themeId) const;
    const THEME_INFO_SYNTHESIZE_tag* getThemeInfoSynthesizeFromLobbyThemeId(int32_t lobbyThemeId) const;

    /// An unknown theme is locked.
    bool isUnlocked(int32_t themeId) const;
    bool isLocked(int32_t themeId) const { return !isUnlocked(themeId); }
    /// 0 outside the list and for a SPECIAL theme.
    int32_t getNextThemeIdFromIndex(int32_t index) const;
    /// The last unlocked theme of the type; 1 when there is none, 0 without a list.
    int32_t getMaxUnlockThemeId(LOCK_TYPE type) const;
    /// The first locked theme of the type, or 0.
    int32_t getMinLockedThemeId(LOCK_TYPE type) const;
    /// The first theme's for an unknown id.
    int32_t getThemeResId(int32_t themeId) const;
    int32_t getLastEnterThemeId() const { return m_lastEnteredThemeId; }

    const std::vector<int16_t>& getRecommendThemeId() const { return m_recommended; }
    bool isRecommandThemeId(int32_t themeId) const;

    bool isShowIntroduceDialog(int32_t themeId) const;
    /// Null for a theme that was never listed.
    const THEME_VIST_INFO_tag* getThemeVisitInfo(int32_t themeId) const;
    void setShowIntroductionMark(int32_t themeId, bool shown);

    /// Since the slot tab was last opened.
    int32_t getNumOfNewlyUnlockedThemes() const { return m_newlyUnlocked; }
    void resetNumOfNewlyUnlockedThemes();

    void onThemeList(const MsgSlotThemeList& message);
    void onRecommendThemeInfo(const MsgSlotRecommendTheme& message);
    void onThemeEnterInfoUpdate(const MsgSlotThemeEnterInfoUp& message);
    void onUnlockTheme(const MsgSlotThemeLockUp& message);

private:
    void addShortcuts(const MsgSlotThemeList& message);
    void announceUnlock(int32_t themeId);
    void raise(std::string_view id, int32_t themeId = 0, int32_t enterInfo = 0);

    std::vector<THEME_INFO_SYNTHESIZE_tag> m_icons;
    int32_t m_lastEnteredThemeId = 0;
    std::vector<int16_t> m_recommended;
    std::map<int32_t, THEME_VIST_INFO_tag> m_visits;
    int32_t m_newlyUnlocked = 0;
};
