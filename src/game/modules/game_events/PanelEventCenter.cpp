/*
 * Hosts the pages of the event centre and shows one at a time, chosen by m_mode. A tab click, a
 * call to open or a page's own button all end in switchMode, which tells the old and new page,
 * moves the tab selection and lets showPage fill and reveal the page. Handler events refresh the
 * badges at any time, but which tabs exist is settled on entering the screen and when a level
 * award changes. The mode survives leaving the screen, so the player returns to the same page if
 * its tab is still open.
 */
#include "game/modules/game_events/PanelEventCenter.h"

#include "engine/TextureCache.h"
#include "game/modules/game_events/HandlerEventCenter.h"
#include "game/modules/game_events/PanelLevelAward.h"
#include "game/modules/game_events/daily/Panel7DayReward.h"
#include "game/modules/game_events/daily/PanelLoginReward.h"
#include "game/modules/game_events/exchange/HandlerCommonExchange.h"
#include "game/modules/game_events/exchange/PanelCommonExchange.h"
#include "game/modules/game_events/gems_tree/PanelGemsTree.h"
#include "game/modules/game_events/gold_washing/HandlerGoldWashing.h"
#include "game/modules/game_events/gold_washing/PanelGoldWashing.h"
#include "game/modules/game_events/red_gem/HandlerRedGem.h"
#include "game/modules/game_events/red_gem/PanelRedGem.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/recharge/HandlerRecharge.h"
#include "game/modules/recharge/PanelFirstRecharge.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/star/HandlerStar.h"
#include "game/scene/SceneMgr.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"
#include "ui/CoordinateUtil.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/ScrollContainer.h"

#include <algorithm>
#include <utility>

void PanelEventCenter::open(MODE mode)
{
    // Pushing comes first because it may be what creates the panel; without an instance there is
    // nothing to switch.
    SceneMgr::getInstance().pushSubScene(SCENE_IDS::EVENT_CENTER);
    if (hasInstance())
        getInstance().switchMode(mode);
}

void PanelEventCenter::close()
{
    SceneMgr::getInstance().popSubScene(SCENE_IDS::EVENT_CENTER);
}

bool PanelEventCenter::onCreated()
{
    return UiParser::getInstance().attachFromFile("ui/huds/1280x720/EventCenter.xml", this);
}

bool PanelEventCenter::postAttachedFromXml()
{
    SoundPanel::postAttachedFromXml();
    m_PanelContainer = requireChild("m_PanelContainer");
    CoordinateUtil::setWindowTopMost(requireChild("m_PanelTitle"));
    fitTallScreen();
    // The order of these steps matters. bindPages needs the bound tab row to insert its loaded
    // page, listenToHandlers registers pages as receivers, and updateCountTips writes to the tabs.
    m_tabs.bind(*m_PanelContainer, [this](MODE mode) { switchMode(mode); });
    bindPages();
    listenToHandlers();
    updateCountTips();
    return true;
}

void PanelEventCenter::fitTallScreen()
{
    // On a tall screen the tab bar goes down to the bottom edge, and the stage stretches to meet it and the title.
    const float lowered = CoordinateUtil::setWindowBottom(m_PanelContainer->requireChild("m_PanelTabStrip"));
    // These windows are positioned separately from the strip, so each has to be moved by the
    // distance that the strip went down.
    for (const char* id : {"m_PanelTab", "m_PicLeft", "m_PicRight"}) {
        IWindow* window = m_PanelContainer->requireChild(id);
        window->setPosition(window->getPosition() + Point{0, lowered});
    }
    IWindow* stage = m_PanelContainer->requireChild("m_PicStage");
    // Moving up by the distance and growing by twice as much extends both ends equally. If the
    // strip went down by 40, the stage starts 40 higher and ends 40 lower.
    stage->setPosition(stage->getPosition() - Point{0, lowered});
    stage->setSize(stage->getSize().width, stage->getSize().height + 2 * lowered);
}

void PanelEventCenter::bindPages()
{
    // Bound before the others because its position is the reference for loadPage and for the loop
    // below.
    m_PanelGems = m_PanelContainer->requireChild<PanelGemsTree>("m_PanelGems");
    m_PanelLevelAward = m_PanelContainer->requireChild<PanelLevelAward>("m_PanelLevelAward");
    m_redGemPage = loadPage<PanelRedGem>("ui/huds/1280x720/2.xml");

    m_PanelDailyBonus = m_PanelContainer->requireChild("m_PanelDailyBonus");
    m_PanelFirst = m_PanelDailyBonus->requireChild<PanelFirstRecharge>("m_PanelFirst");
    m_PanelLogin = m_PanelDailyBonus->requireChild<PanelLoginReward>("m_PanelLogin");
    m_Panel7Days = m_PanelDailyBonus->requireChild<Panel7DayReward>("m_Panel7Days");

    m_PanelGoldWashing = m_PanelContainer->requireChild<PanelGoldWashing>("m_PanelGoldWashing");
    // The help is a mode of its own rather than a popup, so going there and back runs the usual
    // enter and exit calls of both pages.
    m_PanelGoldWashing->registerEvent(PanelGoldWashingEvent::EVENT_SWITCH_HEIP_PANEL, this,
                                      [this] { switchMode(MODE::GOLD_WASHING_HELP); });
    m_PanelGoldWashingHelp = m_PanelContainer->requireChild<Panel>("m_PanelGoldWashingHelp");
    m_PanelGoldWashingHelp->requireChild("m_BtnBack")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
        switchMode(MODE::GOLD_WASHING);
    });

    for (IWindow* page : std::initializer_list<IWindow*>{m_PanelDailyBonus, m_PanelGoldWashing, m_PanelGoldWashingHelp})
        page->setPosition(m_PanelGems->getPosition());
}

/// A page with a layout of its own goes where the others are, under the tab row.
template <class Page>
Page* PanelEventCenter::loadPage(const std::string& layout)
{
    // Taking the row's own index puts the page just before it among the children, so the row stays
    // in front. The container owns the page, and the returned pointer only refers to it.
    const auto index = static_cast<size_t>(m_PanelContainer->getChildIndex(m_tabs.getWindow()));
    Page* page = m_PanelContainer->addChild(std::make_unique<Page>(), index);
    UiParser::getInstance().attachFromFile(layout, page);
    page->setPosition(m_PanelGems->getPosition());
    return page;
}

void PanelEventCenter::listenToHandlers()
{
    HandlerEventCenter& events = HandlerEventCenter::getInstance();
    HandlerLobby& lobby = HandlerLobby::getInstance();

    const std::pair<IEventDispatcher*, std::string_view> countChanges[] = {
        {&events, HandlerEventCenterEvent::EVENT_GEMS_TREE_CHANGED},
        {&HandlerGoldWashing::getInstance(), HandlerGoldWashingEvent::EVENT_UPDATE_BAG_CAPACITY_STATE},
        {&HandlerRedGem::getInstance(), HandlerRedGemEvent::EVENT_RUBY_INFO},
        {&HandlerCommonExchange::getInstance(), HandlerCommonExchangeEvent::EVENT_NOTIFY_CAN_COLLECT_NUM},
        {&lobby, HandlerLobbyEvent::SEVEN_DAYS_REWARD_INIT},
        {&lobby, HandlerLobbyEvent::SEVEN_DAYS_REWARD_SPIN_ACK},
        {&lobby, HandlerLobbyEvent::LOGIN_REWARD_COLLECTED_SUCC},
        {&lobby, HandlerLobbyEvent::LOGIN_REWARD_TIMER},
        {&lobby, HandlerLobbyEvent::LOGIN_REWARD_TIME_OVER},
    };
    // Any of these changes recomputes all badges, so a new source of a count only needs an entry
    // in the table.
    for (const auto& [source, id] : countChanges)
        source->registerEvent(id, this, &PanelEventCenter::updateCountTips);

    lobby.registerEvent(HandlerLobbyEvent::EVENT_UPDATE_LOGIN_UI_TIME, this, &PanelEventCenter::onLoginTimeChanged);
    // The page itself is the receiver here, not this panel, so it must already be bound.
    HandlerRecharge::getInstance().registerEvent(HandlerRechargeEvent::EVENT_FIRST_RECHARGE_RESULT, m_PanelFirst,
                                                 &PanelFirstRecharge::updateRechargeState);
    events.registerEvent(HandlerEventCenterEvent::LEVEL_AWARD_CLAIMED, this, &PanelEventCenter::onLevelAwardChanged);
    events.registerEvent(HandlerEventCenterEvent::LEVEL_AWARD_INFO, this, &PanelEventCenter::onLevelAwardChanged);
    events.registerEvent(HandlerEventCenterEvent::LEVEL_AWARD_GET, m_PanelLevelAward,
                         &PanelLevelAward::playAwardClaimedAnim);
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INFO_LEVEL_UPDATED, this,
                                             &PanelEventCenter::onLevelChanged);
}

void PanelEventCenter::onEnterScreen()
{
    m_onScreen = true;
    HandlerLobby::getInstance().setNeedRefreshUi(true);
    // If the remembered tab has closed meanwhile, setupUi switches to another one, and switchMode
    // has then already entered that page. Only an unchanged mode still needs the call below,
    // because a forced switch to the same mode skips it.
    const MODE remembered = m_mode;
    setupUi();
    if (Panel* page = getPanelByMode(m_mode); page && m_mode == remembered)
        page->onEnterPanel();
}

void PanelEventCenter::onExitScreen()
{
    m_onScreen = false;
    HandlerLobby::getInstance().setNeedRefreshUi(false);
    // The page is told to stop, but m_mode keeps its value for the next visit.
    if (Panel* page = getPanelByMode(m_mode))
        page->onExitPanel();
    SoundMgr::getInstance().playDefaultBgm();

    // The prize of a wheel that is left spinning must not stay hidden from the top bar.
    HandlerRole& role = HandlerRole::getInstance();
    // The correction comes before the notification, so that listeners read the corrected amount.
    role.decAddCashsForDisplay(m_Panel7Days->getBonus());
    role.notifyCoinsUpdate();

    m_tabs.stopArrows();
    PanelLobby::recycleTextures();
}

bool PanelEventCenter::onKeyPressed(KEY_CODE code)
{
    if (code != KEY_CODE::BACK)
        return false;
    close();
    return true;
}

void PanelEventCenter::setupUi()
{
    // Must come first: the arrows depend on the content width that closeUp sets, and the choice of
    // page depends on which tabs are visible.
    updateBtnVisibleAndPos();
    m_tabs.updatePageBtnVisible();
    // The switch is forced because the mode is the current one already, and without that
    // switchMode would return before filling the page again.
    if (m_tabs.isOpenMode(m_mode))
        switchMode(m_mode, true);
    else
        selectFirstVisibleTab();
}

void PanelEventCenter::updateBtnVisibleAndPos()
{
    const HandlerEventCenter& events = HandlerEventCenter::getInstance();
    // With no spins left the wheel's page advertises the membership, which a member has already.
    const bool wheelOpen = !HandlerStar::getInstance().isStar() || HandlerLobby::getInstance().getLeftSpin() > 0;

    // Modes that are not named here keep the visibility they have.
    m_tabs.setTabBtnVisible(MODE::FIRST_RECHARGE, !HandlerRecharge::getInstance().isChargeGiftFetched());
    m_tabs.setTabBtnVisible(MODE::SEVEN_DAYS, wheelOpen);
    m_tabs.setTabBtnVisible(MODE::GEMS_TREE, events.getGemsTreeCount() > 0);
    m_tabs.setTabBtnVisible(MODE::EXCHANGE, HandlerCommonExchange::getInstance().hasExchangeList());
    m_tabs.setTabBtnVisible(MODE::LEVEL_AWARD, events.getCurrentLevelAward().level != 0);
    // Only after the last change of visibility, since the positions are worked out from it.
    m_tabs.closeUp();
}

void PanelEventCenter::updateCountTips()
{
    const HandlerEventCenter& events = HandlerEventCenter::getInstance();
    const HandlerLobby& lobby = HandlerLobby::getInstance();

    m_tabs.setHotTip(MODE::FIRST_RECHARGE);
    // This badge is either 1 or nothing: it appears once the timer has run out.
    m_tabs.setCountTip(MODE::LOGIN_REWARD, lobby.getLoginReward().timer.isTimerOver() ? 1 : 0);
    m_tabs.setCountTip(MODE::SEVEN_DAYS, lobby.getLeftSpin());
    m_tabs.setCountTip(MODE::GEMS_TREE, events.getGemsTreeCount());
    m_tabs.setCountTip(MODE::EXCHANGE, HandlerCommonExchange::getInstance().getCanCollectNum());
    m_tabs.setCountTip(MODE::LEVEL_AWARD, events.getLevelAwardCount());
    // A negative number of free plays counts as none.
    m_tabs.setCountTip(MODE::RED_GEM, std::max(HandlerRedGem::getInstance().getFreePlaysLeft(), 0));
    m_tabs.setCountTip(MODE::GOLD_WASHING, HandlerGoldWashing::getInstance().getFullBagCount());
}

void PanelEventCenter::selectFirstVisibleTab()
{
    // With every tab hidden, the current mode and page stay as they are.
    if (const MODE first = m_tabs.getFirstOpenMode(); first != MODE::NONE)
        switchMode(first);
}

Panel* PanelEventCenter::getPanelByMode(MODE mode) const
{
    switch (mode) {
    case MODE::FIRST_RECHARGE: return m_PanelFirst;
    case MODE::LOGIN_REWARD: return m_PanelLogin;
    case MODE::SEVEN_DAYS: return m_Panel7Days;
    case MODE::GEMS_TREE: return m_PanelGems;
    // Null until showExchange has loaded the page on the first visit, so callers have to test the
    // result.
    case MODE::EXCHANGE: return m_exchangePage;
    case MODE::GOLD_WASHING_HELP: return m_PanelGoldWashingHelp;
    case MODE::LEVEL_AWARD: return m_PanelLevelAward;
    case MODE::RED_GEM: return m_redGemPage;
    case MODE::GOLD_WASHING: return m_PanelGoldWashing;
    default: return nullptr;
    }
}

void PanelEventCenter::switchMode(MODE mode, bool force)
{
    if (mode == m_mode && !force)
        return;
    engine::TextureCache::getInstance().dumpToLog();

    // The new mode is stored before the pages are told, so code they run already sees it. When a
    // forced call repeats the current mode, neither page is told and the page is only filled and
    // shown again.
    if (const MODE previous = std::exchange(m_mode, mode); previous != mode) {
        if (Panel* page = getPanelByMode(previous))
            page->onExitPanel();
        // On the first visit to the exchange there is no page yet, and showExchange makes this
        // call after loading it.
        if (Panel* page = getPanelByMode(mode))
            page->onEnterPanel();
    }
    // Precedes showPage, which may start a special track; the other way round, that track would be
    // replaced at once.
    SoundMgr::getInstance().playDefaultBgm();
    m_tabs.select(mode);
    showPage();
}

void PanelEventCenter::showPage()
{
    switch (m_mode) {
    case MODE::FIRST_RECHARGE: SoundMgr::getInstance().playSpecialBgm(SoundConfig::BGM_WIN_SUMMARY); break;
    case MODE::LOGIN_REWARD: showLoginReward(); break;
    case MODE::SEVEN_DAYS: m_Panel7Days->setupUi(); break;
    case MODE::GEMS_TREE: m_PanelGems->setupUi(); break;
    case MODE::EXCHANGE: showExchange(); break;
    case MODE::LEVEL_AWARD: m_PanelLevelAward->setupUi(); break;
    default: break;
    }

    // Looked up after the switch above, because showExchange may only just have created the page.
    // An earlier lookup would give null and leave it hidden.
    const Panel* shown = getPanelByMode(m_mode);
    // Covers every mode that has a page, so whichever one was visible before is hidden without
    // having to be remembered.
    for (int mode = 1; mode <= static_cast<int>(MODE::GOLD_WASHING); ++mode) {
        if (Panel* page = getPanelByMode(static_cast<MODE>(mode)))
            page->setVisible(page == shown);
    }
    // Some pages sit inside this panel. It has to be visible for them to be seen, and hidden when
    // the page shown lies elsewhere.
    m_PanelDailyBonus->setVisible(shown && shown->getParent() == m_PanelDailyBonus);
}

void PanelEventCenter::showLoginReward()
{
    const HandlerLobby& lobby = HandlerLobby::getInstance();
    const HandlerLobby::LoginReward& reward = lobby.getLoginReward();
    m_PanelLogin->setupUi(reward.normal, reward.firstCollection, reward.collection, reward.star,
                          lobby.getLoginRewardHour());
    // Called directly after the setup, without waiting for any show animation.
    m_PanelLogin->onShowActionFinished();
}

void PanelEventCenter::showExchange()
{
    // The page is loaded on first use and then kept. Later visits only ask for fresh data here, as
    // switchMode or onEnterScreen has the page to enter by then.
    if (m_exchangePage) {
        HandlerCommonExchange::getInstance().requestExchangeInfo();
        return;
    }
    m_exchangePage = loadPage<PanelCommonExchange>("ui/huds/1280x720/panelCommonExchange.xml");
    m_exchangePage->onEnterPanel();
}

void PanelEventCenter::onLoginTimeChanged(const HandlerLobbyEvent& event)
{
    // Ticks are ignored off the screen; returning to this page fills it again through
    // showLoginReward.
    if (m_onScreen)
        m_PanelLogin->updateLoginTime(event.time);
}

void PanelEventCenter::onLevelAwardChanged()
{
    // Level 0 means that there is no current award to set up, so a tab that is open is looked for
    // instead.
    if (HandlerEventCenter::getInstance().getCurrentLevelAward().level != 0)
        m_PanelLevelAward->setupUi();
    else
        selectFirstVisibleTab();
    // The award decides both whether its tab is shown and what its badge counts, so both are
    // refreshed after either branch.
    updateBtnVisibleAndPos();
    updateCountTips();
}

void PanelEventCenter::onLevelChanged()
{
    // Done whichever page is shown, since the player's level decides how many awards are due even
    // when the awards themselves stay the same.
    m_PanelLevelAward->setupUi();
    updateCountTips();
}
