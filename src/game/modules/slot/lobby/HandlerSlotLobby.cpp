/*
 * Builds the lobby's menu from server messages and answers questions about its themes.
 * onRecommendThemeInfo() only stores ids; the next onThemeList() rebuilds the icons with them, so
 * recommendations must arrive before the list they are to shape. Later messages about entering and
 * unlocking set flags in the existing icons, and changes are raised as events. A theme can have
 * two icons, a shortcut and its own, which is why searches and loops look at the shortcut mark.
 */
#include "game/modules/slot/lobby/HandlerSlotLobby.h"

#include "base/Saturating.h"
#include "game/modules/msg_box/MsgBoxUnlockTip.h"
#include "game/modules/slot/HandlerTheme.h"
#include "game/utils/GameDefine.h"

#include <algorithm>
#include <ranges>
#include <span>

namespace {

using Icon = HandlerSlotLobby::THEME_INFO_SYNTHESIZE_tag;
using LOCK_TYPE = HandlerSlotLobby::LOCK_TYPE;
using Theme = MsgSlotThemeList::CNetThemeInfo;

constexpr size_t kFrontIcons = 8;
constexpr int32_t kShortcutIdFactor = 1000;
constexpr int32_t kFirstThemeResId = 1001;

const Icon* findIcon(auto&& icons, auto matches)
{
    const auto found = std::ranges::find_if(icons, matches);
    return found == icons.end() ? nullptr : &*found;
}

bool isOwnIconOfType(const Icon& icon, LOCK_TYPE type)
{
    // Shortcuts are left out, so that a theme is judged by its own place in the menu and not by
    // the one its shortcut has.
    const LOCK_TYPE own = icon.getLockType();
    return !icon.shortcut && (type == LOCK_TYPE::ANY ? own != LOCK_TYPE::SPECIAL : own == type);
}

}  // namespace

HandlerSlotLobby& HandlerSlotLobby::getInstance()
{
    static HandlerSlotLobby instance;
    return instance;
}

bool HandlerSlotLobby::initialize()
{
    subscribeMessage(this, &HandlerSlotLobby::onThemeList);
    subscribeMessage(this, &HandlerSlotLobby::onRecommendThemeInfo);
    subscribeMessage(this, &HandlerSlotLobby::onThemeEnterInfoUpdate);
    subscribeMessage(this, &HandlerSlotLobby::onUnlockTheme);
    m_newlyUnlocked = 0;
    return true;
}

bool HandlerSlotLobby::reset()
{
    // Goes through the method that raises the event, so listeners hear of the change; initialize()
    // sets the count silently.
    resetNumOfNewlyUnlockedThemes();
    return true;
}

const Icon* HandlerSlotLobby::getThemeInfo(int32_t index) const
{
    return index >= 0 && index < getNumThemes() ? &m_icons[index] : nullptr;
}

const Icon* HandlerSlotLobby::findThemeInfo(int32_t themeId) const
{
    // Id 0 never matches. When a theme has both icons this finds the shortcut, which stands
    // earlier in the menu.
    return findIcon(m_icons, [=](const Icon& icon) { return themeId != 0 && icon.theme.themeId == themeId; });
}

const Icon* HandlerSlotLobby::getThemeInfoSynthesizeFromLobbyThemeId(int32_t lobbyThemeId) const
{
    // Unlike a theme id, this id tells a theme's two icons apart: 12 is its own, 12000 its
    // shortcut.
    return findIcon(m_icons, [=](const Icon& icon) { return lobbyThemeId != 0 && icon.lobbyThemeId == lobbyThemeId; });
}

bool HandlerSlotLobby::isUnlocked(int32_t themeId) const
{
    const Icon* icon = findThemeInfo(themeId);
    return icon && icon->isUnlocked();
}

int32_t HandlerSlotLobby::getNextThemeIdFromIndex(int32_t index) const
{
    const Icon* icon = getThemeInfo(index);
    return icon && icon->getLockType() != LOCK_TYPE::SPECIAL ? icon->theme.themeId : GameDefine::INVALID_THEME_ID;
}

int32_t HandlerSlotLobby::getMaxUnlockThemeId(LOCK_TYPE type) const
{
    int32_t themeId = m_icons.empty() ? GameDefine::INVALID_THEME_ID : GameDefine::DEFAULT_THEME_ID;
    // There is no early exit: each match replaces the one before. The result is the last in menu
    // order, which need not be the largest id.
    for (const Icon& icon : m_icons) {
        if (icon.isUnlocked() && isOwnIconOfType(icon, type))
            themeId = icon.theme.themeId;
    }
    return themeId;
}

int32_t HandlerSlotLobby::getMinLockedThemeId(LOCK_TYPE type) const
{
    // First in menu order, not the smallest id.
    const Icon* first =
        findIcon(m_icons, [=](const Icon& icon) { return !icon.isUnlocked() && isOwnIconOfType(icon, type); });
    return first ? first->theme.themeId : GameDefine::INVALID_THEME_ID;
}

int32_t HandlerSlotLobby::getThemeResId(int32_t themeId) const
{
    const Icon* icon = findThemeInfo(themeId);
    return icon ? icon->theme.resourceId : kFirstThemeResId;
}

bool HandlerSlotLobby::isRecommandThemeId(int32_t themeId) const
{
    return std::ranges::find(m_recommended, themeId) != m_recommended.end();
}

bool HandlerSlotLobby::isShowIntroduceDialog(int32_t themeId) const
{
    const Icon* icon = findThemeInfo(themeId);
    return icon && icon->theme.showIntroduction != 0;
}

const HandlerSlotLobby::THEME_VIST_INFO_tag* HandlerSlotLobby::getThemeVisitInfo(int32_t themeId) const
{
    const auto found = m_visits.find(themeId);
    return found == m_visits.end() ? nullptr : &found->second;
}

void HandlerSlotLobby::setShowIntroductionMark(int32_t themeId, bool shown)
{
    // A theme that was never listed has no entry, and none is made for it here.
    if (const auto found = m_visits.find(themeId); found != m_visits.end())
        found->second.introductionShown = shown;
}

void HandlerSlotLobby::resetNumOfNewlyUnlockedThemes()
{
    // The count is cleared before the event is raised, so a listener that reads it gets 0. Nothing
    // is raised if it was 0 already.
    if (std::exchange(m_newlyUnlocked, 0) != 0)
        raise(HandlerSlotLobbyEvent::NUM_OF_NEWLY_UNLOCKED_THEME_CHANGED);
}

void HandlerSlotLobby::onThemeList(const MsgSlotThemeList& message)
{
    m_lastEnteredThemeId = message.lastEnteredThemeId;
    const std::span themes(message.themes);
    // emplace() leaves an existing entry alone, so the mark of a shown introduction outlives a new
    // list.
    for (const Theme& theme : themes)
        m_visits.emplace(theme.themeId, THEME_VIST_INFO_tag{.themeId = theme.themeId});

    // How many of the listed themes are considered ahead of the shortcuts. With 20 themes and 3
    // recommended it is 5; with 6 themes it is all 6; with 8 or more recommended and a full list
    // it is 0. The inner min() keeps the unsigned subtraction from wrapping when more than 8 are
    // recommended.
    const size_t beforeShortcuts =
        themes.size() < kFrontIcons ? themes.size() : kFrontIcons - std::min(m_recommended.size(), kFrontIcons);
    m_icons.clear();
    for (const Theme& theme : themes.first(beforeShortcuts)) {
        // A recommended theme this far forward is represented by its shortcut alone.
        if (!isRecommandThemeId(theme.themeId))
            m_icons.push_back({theme.themeId, theme, false});
    }
    addShortcuts(message);
    // No check here: a recommended theme from this part keeps its own icon as well as the
    // shortcut.
    for (const Theme& theme : themes.subspan(beforeShortcuts))
        m_icons.push_back({theme.themeId, theme, false});
    raise(HandlerSlotLobbyEvent::THEME_LIST_UPDATE);
}

void HandlerSlotLobby::addShortcuts(const MsgSlotThemeList& message)
{
    for (const int32_t themeId : m_recommended) {
        const auto found = std::ranges::find(message.themes, themeId, &Theme::themeId);
        // A recommended theme that the list lacks gets no shortcut.
        if (found == message.themes.end())
            continue;
        // The shortcut works on a copy with three fields cleared. The flags stay, so it starts out
        // locked or unlocked just as the theme is.
        Theme theme = *found;
        theme.kind = 0;
        theme.showIntroduction = 0;
        theme.extra = 0;
        m_icons.push_back({saturating::multiply(themeId, kShortcutIdFactor), theme, true});
    }
}

void HandlerSlotLobby::onRecommendThemeInfo(const MsgSlotRecommendTheme& message)
{
    m_recommended = message.themeIds;
    // Unknown themes are dropped at once. The menu itself is left as it is, and no event is
    // raised.
    std::erase_if(m_recommended, [](int32_t themeId) { return !HandlerTheme::getInstance().isVaildTheme(themeId); });
}

void HandlerSlotLobby::onThemeEnterInfoUpdate(const MsgSlotThemeEnterInfoUp& message)
{
    // Goes on after a match, since a shortcut and the theme's own icon hold separate copies of the
    // flags. The event is tied to the theme's own icon, so two icons don't announce it twice.
    for (Icon& icon : m_icons) {
        if (icon.theme.themeId != message.themeId)
            continue;
        icon.theme.flags |= MsgSlotThemeList::kEntered;
        if (!icon.shortcut)
            raise(HandlerSlotLobbyEvent::UPDATE_THEME_ENTER_INFO, message.themeId, message.enterInfo);
    }
}

void HandlerSlotLobby::onUnlockTheme(const MsgSlotThemeLockUp& message)
{
    for (Icon& icon : m_icons) {
        if (icon.theme.themeId != message.themeId)
            continue;
        // Set before anything is raised, so a listener that asks isUnlocked() gets the new answer.
        icon.theme.flags |= MsgSlotThemeList::kUnlocked;
        if (!icon.shortcut)
            announceUnlock(message.themeId);
        ++m_newlyUnlocked;
        raise(HandlerSlotLobbyEvent::NUM_OF_NEWLY_UNLOCKED_THEME_CHANGED);
    }
}

void HandlerSlotLobby::announceUnlock(int32_t themeId)
{
    raise(HandlerSlotLobbyEvent::UPDATE_THEME_UNLOCK_STATE, themeId);
    MsgBoxUnlockTip::announce(themeId);
}

void HandlerSlotLobby::raise(std::string_view id, int32_t themeId, int32_t enterInfo)
{
    HandlerSlotLobbyEvent event(id);
    event.themeId = themeId;
    event.enterInfo = enterInfo;
    dispatchEvent(event);
}
