/*
 * Keeps a carousel of lobby icons in step with the theme handler's list. A new list rebuilds the
 * row and selects the theme entered last, while a changed theme or level only makes the icons
 * concerned read their records again. A tap travels from the icon to the menu, which either
 * selects the theme and raises its own event or makes the icon show what unlocks it. One light
 * node is shared by the row and moves with the selection.
 */
#include "game/modules/slot/lobby/PanelThemeMenu.h"

#include "game/effects/LobbyThemeParticle.h"
#include "game/loader/PreLoadingMgr.h"
#include "game/modules/role/HandlerRole.h"
#include "game/sound/SoundMgr.h"

#include <algorithm>

namespace {

constexpr float kOverscroll = 200;
constexpr int kScaledNeighbours = 2;

template <class Predicate>
PanelLobbyIcon* findIcon(std::span<PanelLobbyIcon* const> icons, Predicate matches)
{
    const auto found = std::ranges::find_if(icons, [&](auto* icon) { return matches(*icon); });
    return found == icons.end() ? nullptr : *found;
}

}  // namespace

PanelThemeMenu::PanelThemeMenu() = default;
PanelThemeMenu::~PanelThemeMenu() = default;

// The order matters: listen() reaches the container through the carousel, so that must be bound
// first, and the light must exist before initGameLevel(), which may already put it behind an icon.
bool PanelThemeMenu::postAttachedFromXml()
{
    auto* container = requireChild<ScrollContainer>("m_Container");
    container->setMaxScrollXOffset(kOverscroll);
    // There is no second row.
    container->removeChild(container->requireChild<Panel>("m_PanelCoordV"));
    m_carousel.bind(*container, *container->requireChild<PanelLobbyIcon>("m_PanelLobbyIcon"),
                    *container->requireChild<Panel>("m_PanelCoordH"));

    m_selectionLight = LobbyThemeParticle::create();
    if (m_selectionLight)
        m_selectionLight->enter();
    listen();
    initGameLevel();
    return true;
}

void PanelThemeMenu::listen()
{
    m_carousel.getContainer().registerEvent(ScrollEvent::SCROLL_CHANGE, this, &PanelThemeMenu::scaleIcons);
    m_carousel.registerEvent(CarouselEvent::PAGE_REACHED, this,
                             [] { SoundMgr::getInstance().playSfx(SoundConfig::SFX_SELECT_ROOM); });
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INFO_LEVEL_UPDATED, this,
                                             &PanelThemeMenu::onLevelChanged);
    PreLoadingMgr::getInstance().registerEvent(PreLoadingMgrEvent::LOADING_PROGRESS, this,
                                               &PanelThemeMenu::onLoadingProgress);

    using Event = HandlerSlotLobbyEvent;
    HandlerSlotLobby& themes = HandlerSlotLobby::getInstance();
    themes.registerEvent(Event::THEME_LIST_UPDATE, this, &PanelThemeMenu::initGameLevel);
    for (const auto id :
         {Event::UPDATE_THEME_ENTER_INFO, Event::UPDATE_THEME_UNLOCK_STATE, Event::UPDATE_SPECIFIC_THEME_INFO})
        themes.registerEvent(id, this, &PanelThemeMenu::onThemeChanged);
}

void PanelThemeMenu::initGameLevel()
{
    const HandlerSlotLobby& themes = HandlerSlotLobby::getInstance();
    m_carousel.setItemCount(themes.getNumThemes(), [this](PanelLobbyIcon& icon) {
        icon.registerEvent(PanelLobbyIconEvent::ICON_CLICKED, this, [this, &icon] { onIconClicked(icon); });
    });
    // Icons and records go by the same index, so icon 0 shows record 0.
    for (int32_t index = 0; PanelLobbyIcon * icon : m_carousel.getItems())
        icon->setThemeIconInfo(themes.getThemeInfo(index++)->lobbyThemeId);

    // A new list starts at its first page; only a theme that is not selected yet is scrolled to.
    m_carousel.getContainer().setScrollPosition(0, 0);
    scaleIcons();
    setSelectedTheme(themes.getLastEnterThemeId());
}

void PanelThemeMenu::scaleIcons()
{
    for (PanelLobbyIcon* icon : m_carousel.rescale(kScaledNeighbours, kScaledNeighbours))
        icon->updateBtnMaskSize();
}

void PanelThemeMenu::setSelectedTheme(int32_t themeId)
{
    if (PanelLobbyIcon* icon = findLobbyIcon(themeId))
        setSelectedSprite(icon);
}

void PanelThemeMenu::setSelectedSprite(PanelLobbyIcon* icon)
{
    // Selecting the same icon again does not scroll either, which is why onIconClicked() scrolls
    // by itself.
    if (icon == m_selected)
        return;
    // The single light has to leave the old icon before the new one takes it.
    if (m_selected)
        m_selected->removeNode(m_selectionLight.get());
    m_selected = icon;
    if (!icon)
        return;
    icon->bringToTop();
    icon->addNode(m_selectionLight.get(),
                  NODE_LAYER_FLAG_BACK | NODE_LAYER_UPDATE_POSITION | NODE_LAYER_LISTEN_UPDATE | NODE_LAYER_ZERO_DT);
    showTargetTheme(icon->getThemeId());
}

// Unlike findLobbyIcon(), this counts shortcuts. With a shortcut at index 1 and the theme's own
// icon at 6, the light sits on 6 but the row scrolls to page 1.
void PanelThemeMenu::showTargetTheme(int32_t themeId)
{
    const auto* first = findIcon(m_carousel.getItems(), [=](const auto& icon) { return icon.getThemeId() == themeId; });
    m_carousel.scrollToPage(std::max(m_carousel.indexOf(first), 0));
}

PanelLobbyIcon* PanelThemeMenu::findLobbyIcon(int32_t themeId) const
{
    return findIcon(m_carousel.getItems(),
                    [=](const auto& icon) { return icon.getThemeId() == themeId && !icon.isShortcut(); });
}

PanelLobbyIcon* PanelThemeMenu::findLobbyIconFromShowThemeId(int32_t lobbyThemeId) const
{
    return findIcon(m_carousel.getItems(),
                    [=](const auto& icon) { return icon.getShowLobbyThemeId() == lobbyThemeId; });
}

// A tap on an icon whose theme has no record does nothing. The lock is read from the handler at
// the moment of the tap, not from what the icon shows.
void PanelThemeMenu::onIconClicked(PanelLobbyIcon& icon)
{
    const int32_t themeId = icon.getThemeId();
    const auto* record = HandlerSlotLobby::getInstance().findThemeInfo(themeId);
    if (!record)
        return;
    if (record->isUnlocked()) {
        setSelectedTheme(themeId);
        dispatchEvent(PanelThemeMenuEvent(themeId));
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_ENTER_ROOM);
    } else {
        icon.showUnlockCase(true);
        SoundMgr::getInstance().playSfx(SoundConfig::SFX_COMMON_CLICK);
    }
    // Needed for both outcomes: a locked theme has not been scrolled to yet, and neither has one
    // that was already selected before the tap.
    showTargetTheme(themeId);
}

void PanelThemeMenu::onThemeChanged(const HandlerSlotLobbyEvent& event)
{
    for (PanelLobbyIcon* icon : m_carousel.getItems()) {
        // Without the test for a positive id, an event with id 0 would match icons whose theme id
        // is 0. The loop goes on after a match because a theme's shortcut needs the refresh too.
        if (event.themeId > 0 && icon->getThemeId() == event.themeId)
            icon->setThemeIconInfo(icon->getShowLobbyThemeId());
    }
}

void PanelThemeMenu::onLevelChanged()
{
    for (PanelLobbyIcon* icon : m_carousel.getItems()) {
        // Setting the same lobby id again refreshes the icon. Those with id 0 stand for themes yet
        // to come and are left as they are.
        if (icon->getShowLobbyThemeId() > 0)
            icon->setThemeIconInfo(icon->getShowLobbyThemeId());
    }
}

// Themes that share their packages are downloaded under the id of the first of them.
void PanelThemeMenu::onLoadingProgress(const PreLoadingMgrEvent& event)
{
    const HandlerSlotLobby& themes = HandlerSlotLobby::getInstance();
    for (const PanelLobbyIcon* icon : m_carousel.getItems()) {
        const int32_t themeId = icon->getThemeId();
        // Say theme 3 is downloading with resource id 7: its icons match by the first test, and
        // those of theme 5 by the second if it is unlocked and has resource id 7 as well. A locked
        // theme that merely shares the packages shows no progress.
        if (themeId == event.currentId ||
            (themes.isUnlocked(themeId) && themes.getThemeResId(themeId) == event.themeResId))
            setThemeDownloadingProgress(themeId, event.progress);
    }
}

void PanelThemeMenu::setThemeDownloadingProgress(int32_t themeId, float progress)
{
    for (PanelLobbyIcon* icon : m_carousel.getItems()) {
        if (icon->getThemeId() == themeId)
            icon->setLoadingProgress(progress);
    }
}
