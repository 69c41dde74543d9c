/*
 * Runs the two tabs of the upgrade screen, boosts and power-ups, which share the same code through
 * UpgradeTab. Control starts in postAttachedFromXml, which binds the windows, subscribes to the
 * handlers and selects the boosts. From then on, events of HandlerProp and HandlerRole refresh
 * captions, dots and pages, while open, close and tab clicks decide what is visible.
 * m_selectedType outlives a close, so the next opening returns to the tab last chosen. The opening
 * animation works on the same tabs, so open, close, a tab click and the destructor cancel it
 * first.
 */
#include "game/modules/prop/PanelRoleInfo.h"

#include "base/Localization.h"
#include "game/custom_controls/PanelNewbie.h"
#include "game/custom_controls/PictureCountTip.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/prop/OpenRoleInfoATL.h"
#include "game/modules/prop/PanelSpecialAbility.h"
#include "game/modules/role/HandlerRole.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/StringFormater.h"
#include "ui/ParticleScreen.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/layout/UiParser.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Button.h"

// Fetches the tabs back, should they be flying.
PanelRoleInfo::~PanelRoleInfo()
{
    // Done in the body, while m_boosts and m_powerUps, which the animation points at, still exist.
    m_opening.cancel();
}

bool PanelRoleInfo::onCreated()
{
    return UiParser::getInstance().attachFromFile("ui/huds/1280x720/panelRoleInfo.xml", this);
}

bool PanelRoleInfo::postAttachedFromXml()
{
    // The binding comes first, because the steps after it and the callbacks they register use the
    // tabs' pages, labels and dots without a null check.
    bindTabs();
    listen();
    selectTabByType(Type::BOOST);
    clearTipCount();
    return true;
}

void PanelRoleInfo::bindTabs()
{
    Button* button = m_boosts.button = requireChild<Button>("m_BtnBoost");
    m_boosts.dot = button->requireChild<PictureCountTip>("m_PicCountTipUpgradableBoost");
    m_boosts.level = button->requireChild<Label>("m_LblBoost");
    m_boosts.selectionMark = button->requireChild("m_PanelSelBoost");
    m_boosts.setEmblemHost(button->requireChild("m_BoostMcHost"));

    button = m_powerUps.button = requireChild<Button>("m_BtnPoweUp");
    m_powerUps.dot = button->requireChild<PictureCountTip>("m_PicCountTipUpgradableSpecial");
    m_powerUps.level = button->requireChild<Label>("m_LblPoweUp");
    m_powerUps.selectionMark = button->requireChild("m_PanelSelPowerUp");
    m_powerUps.setEmblemHost(button->requireChild("m_SpecailMcHost"));

    m_boosts.page = requireChild<PanelSpecialAbility>("m_PanelPropUpgrade");
    // The layout holds one page. The second is a clone of it, put at the same child index, and
    // gets its own content later through setType.
    m_powerUps.page = addChild(cloneWindow(*m_boosts.page), static_cast<size_t>(getChildIndex(m_boosts.page)));

    // The lambdas copy the pointer to a member of this screen, so it stays good after the loop.
    for (UpgradeTab* tab : {&m_boosts, &m_powerUps}) {
        tab->buttonHome = tab->button->getPosition();
        tab->button->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this, tab] { onTabClicked(*tab); });
        tab->page->setSelMark(tab == &m_boosts);
        tab->page->registerEvent(PanelSpecialAbilityEvent::PANEL_OPERATED, this, [this, tab] {
            // Pressing a page's upgrade button puts out the dot of its tab until the next game
            // reset, whether or not the upgrade goes through.
            tab->used = true;
            updateAbilitiesTipCounts();
        });
    }
}

void PanelRoleInfo::listen()
{
    HandlerMise::getInstance().registerEvent(HandlerMiseEvent::GAME_RESET, this, &PanelRoleInfo::onGameReset);
    auto* hint = requireChild<PanelNewbie>("m_PanelNewbie");
    hint->setVisible(false);
    HandlerNewbie::getInstance().registerEvent(
        HandlerNewbieEvent::NEWBIE_EVENT_SHOW_LUCKY7_HINT, this,
        [hint](const HandlerNewbieEvent& event) { hint->showHint(event.show, true); });

    HandlerProp& props = HandlerProp::getInstance();
    props.registerEvent(HandlerPropEvent::EVENT_UPDATE_PENDING_UPGRADE, this, &PanelRoleInfo::updateAbilitiesTipCounts);
    props.registerEvent(HandlerPropEvent::EVENT_UPGRADE_PROP_SUCC, this, [this](const HandlerPropEvent& event) {
        (static_cast<Type>(event.type) == Type::BOOST ? m_boosts : m_powerUps).page->updateItem(event.propId);
        updateLevels();
    });
    props.registerEvent(HandlerPropEvent::EVENT_PROP_DATA_INITIALIZED, this, [this] {
        m_boosts.page->setType(Type::BOOST);
        updateLevels();
    });
    props.registerEvent(HandlerPropEvent::EVENT_SPEC_DATA_INITIALIZED, this, [this] {
        m_powerUps.page->setType(Type::POWER_UP);
        updateLevels();
    });

    HandlerRole& role = HandlerRole::getInstance();
    role.registerEvent(HandlerRoleEvent::ROLE_INITIALIZED, this, &PanelRoleInfo::updateLevels);
    // The role's level decides whether the next upgrade is locked, so the terms are refreshed and
    // the rows are left alone.
    role.registerEvent(HandlerRoleEvent::ROLE_INFO_LEVEL_UPDATED, this, [this] {
        m_boosts.page->updateNextLevelInfo();
        m_powerUps.page->updateNextLevelInfo();
    });
}

void PanelRoleInfo::open(Point start)
{
    // An opening still under way is ended before the tabs are hidden and handed to a new one.
    m_opening.cancel();
    m_wasOpened = true;
    m_open = true;
    hideContents();
    updateEmblems();

    auto opening = engine::makeRef<OpenRoleInfoATL>(OpenRoleInfoATL::INFO_tag{
        .screen = this,
        .layer = UiSystem::getInstance().getParticleScreen(),
        .start = start,
        .boosts = &m_boosts,
        .powerUps = &m_powerUps,
        .powerUpSelected = m_selectedType != Type::BOOST,
    });
    // The dots are cleared below and counted again once the tabs have arrived, so they don't light
    // up at the start of the flight.
    atl::whenOver(*opening, this, &PanelRoleInfo::updateAbilitiesTipCounts);
    m_opening.run(opening);
    clearTipCount();
    announceOpenState();
}

void PanelRoleInfo::close()
{
    m_opening.cancel();
    // A second close stops here and raises no event. m_open is already false when the event goes
    // out, so a listener asking isOpen() gets the new state.
    if (!std::exchange(m_open, false))
        return;
    hideContents();
    m_boosts.setEmblemActive(false);
    m_powerUps.setEmblemActive(false);
    announceOpenState();
}

void PanelRoleInfo::hideContents()
{
    for (UpgradeTab* tab : {&m_boosts, &m_powerUps}) {
        tab->button->setVisible(false);
        tab->setSelected(false);
    }
}

void PanelRoleInfo::selectTabByType(Type type)
{
    // A type with no tab is remembered, but marks and pages stay as they are.
    m_selectedType = type;
    if (type == Type::BOOST || type == Type::POWER_UP)
        selectTab(type == Type::BOOST ? m_boosts : m_powerUps);
}

void PanelRoleInfo::selectTab(UpgradeTab& tab)
{
    const bool boosts = &tab == &m_boosts;
    m_selectedType = boosts ? Type::BOOST : Type::POWER_UP;
    m_boosts.setSelected(boosts);
    m_powerUps.setSelected(!boosts);
    // A selection made while the screen is closed, like the first one in postAttachedFromXml,
    // starts no emblem; open() does that.
    if (m_open)
        updateEmblems();
}

void PanelRoleInfo::updateEmblems()
{
    m_boosts.setEmblemActive(m_selectedType == Type::BOOST);
    m_powerUps.setEmblemActive(m_selectedType != Type::BOOST);
}

void PanelRoleInfo::updateLevels()
{
    // The space at the end is part of the translation key, so trimming it would look up a
    // different text.
    const auto caption = [](const char* name, Type type) {
        return std::string(locateGetTranslation(name)) +
               StringFormater::strFormatLevelNoDot(HandlerProp::getInstance().getCurrLevelByType(type));
    };
    m_boosts.level->setText(caption("Boosts ", Type::BOOST));
    m_powerUps.level->setText(caption("Power Ups ", Type::POWER_UP));
}

void PanelRoleInfo::updateAbilitiesTipCounts()
{
    const HandlerProp& props = HandlerProp::getInstance();
    // The count is a flag: 1 for a pending upgrade on a tab not yet used, otherwise 0.
    m_boosts.dot->setCount(!m_boosts.used && props.isBoostUpgradePending() ? 1 : 0);
    m_powerUps.dot->setCount(!m_powerUps.used && props.isPowerUpUpgradePending() ? 1 : 0);
}

void PanelRoleInfo::clearTipCount()
{
    m_boosts.dot->setCount(0);
    m_powerUps.dot->setCount(0);
}

void PanelRoleInfo::onTabClicked(UpgradeTab& tab)
{
    // The opening would otherwise go on to show the page that was selected when it began.
    if (m_opening.cancel()) {
        // open() had hidden both buttons, so after cutting the animation short they are made
        // visible here.
        m_boosts.button->setVisible(true);
        m_powerUps.button->setVisible(true);
    }
    selectTab(tab);

    IWindow* button = tab.button;
    auto flash = atl::play(this, act::whiten(button, 0, 1, 0.3f), "RoleInfo:SelATL");
    // The whitening ends at 1, its strongest, so the transform has to be dropped or the button
    // would stay white.
    flash->setOnEndOrSkip([button] { button->setColorTransform(std::nullopt); });
    m_tabFlash.run(flash);
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_COMMON_CLICK);
}

void PanelRoleInfo::onGameReset()
{
    // The flags are cleared before the recount, which reads them. m_open is untouched; the event
    // is raised because wasOpened() has changed.
    m_wasOpened = false;
    m_boosts.used = false;
    m_powerUps.used = false;
    updateAbilitiesTipCounts();
    announceOpenState();
}
