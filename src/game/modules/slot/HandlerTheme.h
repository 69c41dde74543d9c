#pragma once

#include "game/modules/slot/HandlerThemeEvent.h"
#include "game/net/IMsgHandler.h"
#include "protocol/SlotMessages.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The player's session at one slot machine (a "theme"), as the server last told it, and the names of all themes.
class HandlerTheme : public IMsgHandler {
public:
    using IconInfo = MsgSlotEnterThemeAck::IconInfo;

    /// Any reason but BACK_TO_LOBBY goes straight on to the newest unlocked theme.
    enum class LEAVE_REASON : int32_t { SWITCH_THEME = 0, BACK_TO_LOBBY = 4 };

    struct THEME_BASE_INFO_tag {
        int32_t themeId = 0;
        int32_t resId = 0;
        std::string name;  ///< Translated.
    };

    struct SpecialIconConfig {
        int32_t bonusIcons = 3;    ///< On an active line, to start the bonus game.
        int32_t scatterIcons = 3;  ///< Anywhere, to start free spins.
        int32_t extra1 = 5;
        uint32_t extra2 = 250;
    };

    static HandlerTheme& getInstance();

    bool initialize() override;
    bool terminate() override { return true; }
    /// Keeps the icon table, the bets, the sum of the last free spins and the names.
    bool reset() override;

    /// False while a session is under way.
    bool requestEnterTheme(int32_t themeId);
    /// False unless the theme is entered and no bonus game is due or running.
    bool requestLeaveTheme(int32_t themeId, LEAVE_REASON reason = LEAVE_REASON::BACK_TO_LOBBY);

    bool isEnteringGame() const { return m_session.state == State::Entering; }
    bool isEnteredGame() const { return m_session.state == State::Entered; }
    bool isLeavingGame() const { return m_session.state == State::Leaving; }

    // The machine

    /// 0 for none.
    int32_t getCurrThemeId() const { return m_session.themeId; }
    int32_t getUnlockLevel() const { return m_session.unlockLevel; }
    int32_t getMaxLines() const { return m_session.maxLines; }
    /// The number of lines that the player last played.
    int32_t getDefaultLines() const { return m_session.defaultLines; }
    /// Whether lines and bet stay at their maximum.
    bool isFixedBet() const { return m_session.fixedBet; }
    const std::vector<IconInfo>& getIconInfo() const { return m_icons; }
    int32_t getNumIcons() const { return static_cast<int32_t>(m_icons.size()); }
    const SpecialIconConfig& getSpecialIconConfig() const { return m_session.specialIcons; }
    static bool pays(const IconInfo& icon);

    // Bets, in coins per line

    const std::vector<int32_t>& getBetInfo() const { return m_bets; }
    int32_t getNumBetIndex() const { return static_cast<int32_t>(m_bets.size()); }
    /// 0 outside the list.
    int64_t getBetCoins(int32_t index) const;
    int64_t getCurMaxBetCoins() const { return getBetCoins(getNumBetIndex() - 1); }
    /// Of the bet that the player last played; 0 when it is not offered.
    int32_t getDefaultBetIndex() const;

    // Free spins and bonus games

    int32_t getFreeCount() const { return m_session.freeSpins; }
    /// The free spins left before the server last spoke of them.
    int32_t getLastFreeCount() const { return m_session.previousFreeSpins; }
    /// From the grant of free spins until the server sums them up.
    bool isFreeSpinState() const { return m_session.inFreeSpins; }
    /// From that sum until the screen has shown it.
    bool isfreeSpinEnd() const { return m_session.freeSpinsEnded; }
    void resetFreeSpinEndState() { m_session.freeSpinsEnded = false; }
    int32_t getStatisticFreeSpinTime() const { return m_freeSpinSummary.spinsPlayed; }
    int64_t getStatisticFreeSpinCoins() const { return m_freeSpinSummary.coinsWon; }

    int32_t getBonusGameCount() const { return m_session.bonusGames; }
    void updateBonusGameCount(int32_t count) { m_session.bonusGames = count; }

    // Names

    void loadThemeNameXml();
    /// Malformed text changes nothing. An id keeps its first name.
    void fromXml(const std::string& text);
    bool isVaildTheme(int32_t themeId) const { return m_catalogue.contains(themeId); }
    /// Empty for an unknown id.
    std::string getThemeNameFromId(int32_t themeId) const;

    void onEnterThemeReturn(const MsgSlotEnterThemeAck& message);
    void onLeaveThemeReturn(const MsgSlotLeaveThemeAck& message);
    void onSyncThemeInfo(const MsgSlotSyncThemeInfo& message);
    void onLevelupUpdateBetInfo(const MsgSlotBetInfo& message);
    void onFreeSpinEnd(const MsgSlotFreespinEnd& message);
    void onThemeSpecialIconInfo(const MsgSlotThemeSpeciIcon& message);

private:
    enum class State { None, Entering, Entered, Leaving };

    struct Session {
        State state = State::None;
        int32_t themeId = 0;
        int32_t unlockLevel = 0;
        int32_t maxLines = 0;
        int32_t defaultLines = 0;
        int64_t defaultBet = 0;
        bool fixedBet = false;
        int32_t freeSpins = 0;
        int32_t previousFreeSpins = 0;
        bool inFreeSpins = false;
        bool freeSpinsEnded = false;
        int32_t bonusGames = 0;
        LEAVE_REASON leaveReason = LEAVE_REASON::BACK_TO_LOBBY;
        bool reentering = false;
        SpecialIconConfig specialIcons;
    };

    void onEntryRefused(const MsgSlotEnterThemeAck& message);
    void switchTheme(bool left);
    void raise(std::string_view id) { dispatchEvent(HandlerThemeEvent(id)); }

    Session m_session;
    std::vector<IconInfo> m_icons;
    std::vector<int32_t> m_bets;
    MsgSlotFreespinEnd m_freeSpinSummary;
    std::map<int32_t, THEME_BASE_INFO_tag> m_catalogue;
};
