/*
 * Switches the room screen between its pages, which m_pages holds by mode. Clicks, handler events
 * and the end of a round lead to setupUi, which settles the buying page, leaves a page that
 * already shows alone, and otherwise shows, fills and enters the new one. Closing the help goes
 * around it through showPage. m_mode names the page to which enter and exit calls are passed on.
 * startSummary begins the chain after a round, and m_summaryPending lets the round's summary play
 * once for each reset. postAttachedFromXml has to bind the pages before one can be set up.
 */
#include "game/modules/room/PanelCardInfoArea.h"

#include "game/modules/in_game/HandlerGame.h"
#include "game/modules/in_game/jackpot/HandlerJackpot.h"
#include "game/modules/in_game/jackpot/PanelEnterJackpot.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/msg_box/MsgBoxMgr.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/room/PanelCardInfoEvent.h"
#include "game/modules/room/buying/PanelBuyCards.h"
#include "game/modules/room/buying/PanelBuyResult.h"
#include "game/modules/room/buying/PanelPayOut.h"
#include "game/modules/room/prizes/PanelBoxResult.h"
#include "game/modules/room/prizes/PanelCardReward.h"
#include "game/modules/room/prizes/PanelOpenBox.h"
#include "game/modules/room/summary/PanelBingoSummary.h"
#include "game/modules/room/summary/PanelRoundSummary.h"
#include "game/modules/room/summary/PanelTotalSummary.h"
#include "game/modules/tournament/1v1/Panel1v1BuyIn.h"
#include "game/modules/tournament/scratch_card/HandlerTournament.h"
#include "game/modules/tournament/scratch_card/PanelEnterTounamentScratch.h"
#include "game/sound/SoundMgr.h"
#include "ui/action/Actions.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/Button.h"

namespace {

using MODE = PanelCardInfoArea::MODE;

/// These share the area with the running totals.
constexpr std::array kSummaryModes{MODE::OPEN_BOX, MODE::BOX_RESULT, MODE::BINGO_SUMMARY, MODE::ROUND_SUMMARY};

// Decides three things at once: which pages live in the slide panel, when the totals are visible,
// and which pages may slide in. A mode added to kSummaryModes changes all three.
bool isSummary(MODE mode)
{
    return std::ranges::find(kSummaryModes, mode) != kSummaryModes.end();
}

}  // namespace

// Finds a page of the layout, hides it and files it under its mode. Summary pages move into
// m_PanelSlide at its origin, and the others are laid over the buying page. BUY_CARD has to be
// bound first, because the others take their position from m_PanelBuyCard.
template <class Page>
Page* PanelCardInfoArea::bindPage(MODE mode, std::string_view id)
{
    Page* page = requireChild<Page>(id);
    page->setVisible(false);
    if (isSummary(mode)) {
        requireChild("m_PanelSlide")->addChild(page);
        page->setPosition(0, 0);
    } else if (mode != MODE::BUY_CARD) {
        // While BUY_CARD itself is being bound m_PanelBuyCard is still null, so that page is left
        // where the layout put it.
        page->setPosition(m_PanelBuyCard->getPosition());
    }
    m_pages[mode] = page;
    return page;
}

// Creates the page on the first visit to such a room and reuses it afterwards. Without the early
// return each visit would add another page with its own click listener, and m_pages would keep
// track of just the last.
template <class Page>
void PanelCardInfoArea::makeEntryPage(MODE mode, const std::string& layout)
{
    if (m_pages.contains(mode))
        return;
    Page* page = createChild<Page>();
    UiParser::getInstance().attachFromFile("ui/huds/1280x720/" + layout, page);
    page->setPosition(m_PanelBuyCard->getPosition());
    page->registerEvent(PanelCardInfoEvent::EVENT_CLICK_BUY_CARD, this, [this] { setupUi(MODE::BUY_RESULT); });
    m_pages[mode] = page;
}

// Turns a wish to buy into the mode that suits the current room. The jackpot and scratch card
// figures are asked for on each call, so they are refreshed even when setupUi then finds the page
// already showing.
MODE PanelCardInfoArea::prepareBuyingPage()
{
    switch (HandlerLobby::getInstance().getRoomStyle(HandlerRoom::getInstance().getCurrRoomId())) {
    case RoomType::Jackpot:
        makeEntryPage<PanelEnterJackpot>(MODE::ENTER_JACKPOT, "panelJackpot.xml");
        HandlerJackpot::getInstance().requestJackpotCfg();
        return MODE::ENTER_JACKPOT;
    case RoomType::ScratchCard:
        makeEntryPage<PanelEnterTounamentScratch>(MODE::ENTER_SCRATCH, "panelTournamentScratchCard.xml");
        HandlerTournament::getInstance().requestScratchInfo();
        return MODE::ENTER_SCRATCH;
    case RoomType::Duel: makeEntryPage<Panel1v1BuyIn>(MODE::ENTER_1V1, "panel1v1BuyIn.xml"); return MODE::ENTER_1V1;
    default: return MODE::BUY_CARD;
    }
}

bool PanelCardInfoArea::postAttachedFromXml()
{
    m_PanelBuyCard = bindPage<PanelBuyCards>(MODE::BUY_CARD, "m_PanelBuyCard");
    m_PanelBuyResult = bindPage<PanelBuyResult>(MODE::BUY_RESULT, "m_PanelBuyResult");
    m_PanelPayout = bindPage<PanelPayOut>(MODE::PAY_OUT, "m_PanelPayout");
    m_PanelRdSummary = bindPage<PanelRoundSummary>(MODE::ROUND_SUMMARY, "m_PanelRdSummary");
    m_PanelPickAward = bindPage<PanelCardReward>(MODE::CARD_REWARD, "m_PanelPickAward");
    m_PanelOpenBox = bindPage<PanelOpenBox>(MODE::OPEN_BOX, "m_PanelOpenBox");
    m_PanelBoxResult = bindPage<PanelBoxResult>(MODE::BOX_RESULT, "m_PanelBoxResult");
    m_PanelBingoSummary = bindPage<PanelBingoSummary>(MODE::BINGO_SUMMARY, "m_PanelBingoSummary");
    m_PanelToTalRewards = requireChild<PanelTotalSummary>("m_PanelToTalRewards");
    m_BtnHelp = requireChild<Button>("m_PanelGameState/m_BtnHelp");
    m_BtnCloseHelp = requireChild<Button>("m_PanelGameState/m_BtnCloseHelp");

    // Both pages work with the same totals panel, which resetSummary sets up anew for each round.
    m_PanelRdSummary->setTotalSummary(m_PanelToTalRewards);
    m_PanelBoxResult->setTotalSummary(m_PanelToTalRewards);
    listen();
    return true;
}

// Uses the page and button pointers, so it runs after they have all been bound.
void PanelCardInfoArea::listen()
{
    // Builds a listener that remembers its mode: goTo(MODE::BUY_RESULT) gives a callback that runs
    // setupUi(MODE::BUY_RESULT).
    const auto goTo = [this](MODE mode) { return [this, mode] { setupUi(mode); }; };
    m_PanelBuyCard->registerEvent(PanelCardInfoEvent::EVENT_CLICK_BUY_CARD, this, goTo(MODE::BUY_RESULT));
    m_PanelBingoSummary->registerEvent(PanelCardInfoEvent::EVENT_CLICK_BUTTON, this, goTo(MODE::ROUND_SUMMARY));
    m_PanelRdSummary->registerEvent(PanelCardInfoEvent::EVENT_CLICK_BUTTON, this, &PanelCardInfoArea::onSummaryDone);
    m_PanelPickAward->registerEvent(PanelCardInfoEvent::EVENT_FLIP_CARD_OVER, this, &PanelCardInfoArea::onPicksOver);
    m_BtnHelp->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelCardInfoArea::onHelpClicked);
    m_BtnCloseHelp->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &PanelCardInfoArea::onCloseHelpClicked);

    HandlerRoom& room = HandlerRoom::getInstance();
    room.registerEvent(HandlerRoomEvent::EVENT_BUY_CARD_SUSSESS, this, goTo(MODE::BUY_RESULT));
    // BUY_CARD means the room's own buying page here: in a jackpot room setupUi turns it into
    // ENTER_JACKPOT.
    room.registerEvent(HandlerRoomEvent::EVENT_BUY_CARD_FAILED, this, goTo(MODE::BUY_CARD));
    room.registerEvent(HandlerRoomEvent::EVENT_BOX_SKIP, this, &PanelCardInfoArea::showBingosOrSummary);
    HandlerGame::getInstance().registerEvent(HandlerGameEvent::EVENT_BOX_REWARD_ACK, this, goTo(MODE::BOX_RESULT));
}

Panel* PanelCardInfoArea::getPanelByMode(MODE mode) const
{
    const auto found = m_pages.find(mode);
    return found != m_pages.end() ? found->second : nullptr;
}

void PanelCardInfoArea::onEnterPanel()
{
    if (Panel* page = getPanelByMode(m_mode))
        page->onEnterPanel();
}

void PanelCardInfoArea::onExitPanel()
{
    if (Panel* page = getPanelByMode(m_mode))
        page->onExitPanel();
}

// The one way to move on to another page. BUY_CARD is replaced before the comparison with m_mode,
// since m_mode holds the replacement: a jackpot room showing ENTER_JACKPOT would otherwise look
// like a change and be filled again.
void PanelCardInfoArea::setupUi(MODE mode)
{
    if (mode == MODE::BUY_CARD)
        mode = prepareBuyingPage();
    // Not even while the guide runs: a purchase asks for the page of cards bought when it is sent and again when it is
    // answered, and a second fill would take the guide's step again and log that step to the server twice.
    if (mode == m_mode)
        return;
    showPage(mode);
    fillPage(mode);
    // OPEN_BOX, the first page of the chain, appears in place; the other summary pages slide in
    // over the area.
    if (isSummary(mode) && mode != MODE::OPEN_BOX)
        playSlideInAct(getPanelByMode(mode));
    onEnterPanel();
}

// Changes what is visible without filling anything, which is why the help can use it to bring a
// page back. The caller has to follow it with onEnterPanel.
void PanelCardInfoArea::showPage(MODE mode)
{
    // Has to run while m_mode still names the old page, or the new page would be told to exit. On
    // the first call m_mode is NONE, which has no page, and nothing happens.
    onExitPanel();
    m_mode = mode;
    for (const auto& [pageMode, page] : m_pages)
        page->setVisible(pageMode == mode);
    // The totals are no page of their own: they stay visible from one summary page to the next and
    // go when the chain leaves them.
    m_PanelToTalRewards->setVisible(isSummary(mode));
    m_BtnHelp->setVisible(mode != MODE::PAY_OUT);
    m_BtnCloseHelp->setVisible(mode == MODE::PAY_OUT);
}

// Loads the content of the page just shown. BUY_CARD and ENTER_SCRATCH have nothing to do here;
// the buying page gets its cards through onUpdateCardList.
void PanelCardInfoArea::fillPage(MODE mode)
{
    switch (mode) {
    case MODE::BUY_RESULT: return m_PanelBuyResult->setupUi();
    case MODE::PAY_OUT: return m_PanelPayout->updatePayOut();
    case MODE::CARD_REWARD: return m_PanelPickAward->setupUi();
    case MODE::OPEN_BOX: return m_PanelOpenBox->setupUi();
    case MODE::BOX_RESULT: return m_PanelBoxResult->setupUi();
    case MODE::BINGO_SUMMARY: return m_PanelBingoSummary->setupUi();
    // The casts rely on prepareBuyingPage having made a page of this type under this mode, so the
    // entry modes are reached by asking for BUY_CARD.
    case MODE::ENTER_JACKPOT: return static_cast<PanelEnterJackpot*>(getPanelByMode(mode))->setupUi();
    case MODE::ENTER_1V1: return static_cast<Panel1v1BuyIn*>(getPanelByMode(mode))->setupUi();
    case MODE::ROUND_SUMMARY:
        // Taking the flag makes the summary play once for each resetSummary. A later visit to the
        // page in the same round shows it without playing it again.
        if (std::exchange(m_summaryPending, false))
            m_PanelRdSummary->playSummary();
        return;
    default: return;
    }
}

// Starts the page one page width to the right and brings it to the origin in 0.3 seconds: a page
// 800 wide goes from x = 800 to 0.
void PanelCardInfoArea::playSlideInAct(Panel* page)
{
    const Point start{page->getSize().width, 0};
    page->setPosition(start);
    // An interrupted slide would leave the page part of the way in, so an abort puts it at its
    // final place.
    m_slideIn.run(act::moveTo(page, start, {0, 0}, 0.3f))->registerEvent(ActionEvent::ACTION_ABORTED, this, [page] {
        page->setPosition(0, 0);
    });
}

// The buying page takes the new list first, so its cards are current by the time it is shown.
void PanelCardInfoArea::onUpdateCardList()
{
    m_PanelBuyCard->onUpdateCardList();
    setupUi(HandlerRoom::getInstance().hasBoughtCard() ? MODE::BUY_RESULT : MODE::BUY_CARD);
}

// Covers each page on which a round can be bought. Entry pages are made on demand, so those that
// do not exist yet are passed over.
void PanelCardInfoArea::setBuyingBlocked(bool blocked)
{
    for (const MODE mode : {MODE::BUY_CARD, MODE::ENTER_JACKPOT, MODE::ENTER_SCRATCH, MODE::ENTER_1V1}) {
        if (Panel* page = getPanelByMode(mode))
            page->setWindowState(WINDOW_STATE_VIRTUAL, blocked);
    }
}

void PanelCardInfoArea::resetSummary()
{
    m_summaryPending = true;
    m_PanelToTalRewards->setupUi();
}

// The reset comes first because the chain may start at its last summary page: with no chests and
// no bingos, ROUND_SUMMARY is set up at once and takes m_summaryPending there.
void PanelCardInfoArea::startSummary()
{
    resetSummary();
    if (HandlerGame::getInstance().getBoxRewardCount() > 0)
        setupUi(MODE::OPEN_BOX);
    else
        showBingosOrSummary();
}

// Reached from startSummary when there are no chests, and from EVENT_BOX_SKIP. With 2 bingos it
// shows BINGO_SUMMARY, whose button leads to ROUND_SUMMARY; with 0 it goes straight there.
void PanelCardInfoArea::showBingosOrSummary()
{
    setupUi(HandlerGame::getInstance().getBingoCount() > 0 ? MODE::BINGO_SUMMARY : MODE::ROUND_SUMMARY);
}

void PanelCardInfoArea::onSummaryDone()
{
    setupUi(HandlerGame::getInstance().getCardRewardCount() > 0 ? MODE::CARD_REWARD : MODE::BUY_CARD);
}

// During the newbie guide the picks stay on screen, and neither the buying page nor the unlock
// message comes up from here.
void PanelCardInfoArea::onPicksOver()
{
    if (HandlerNewbie::getInstance().isNewbieHelp())
        return;
    setupUi(MODE::BUY_CARD);
    MsgBoxMgr::getInstance().showDelayPopUpMsgBox(MsgBoxBase::MSGBOX_TYPE::UNLOCK);
}

// Stops the pages of the chain, whichever of them is showing, and lets go of the rewards in the
// totals. m_mode is left alone; the next onUpdateCardList chooses the page.
void PanelCardInfoArea::onLeaveRoom()
{
    m_PanelOpenBox->stop();
    m_PanelBoxResult->stop();
    m_PanelBingoSummary->stop();
    m_PanelRdSummary->stop();
    m_PanelPickAward->stop();
    m_PanelToTalRewards->releaseRewards();
}

void PanelCardInfoArea::onHelpClicked()
{
    // Has to be noted before setupUi, which overwrites m_mode. The help button is hidden while
    // PAY_OUT shows, so a second click cannot store PAY_OUT as the page to return to.
    m_modeBeforeHelp = m_mode;
    setupUi(MODE::PAY_OUT);
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_COMMON_CLICK);
}

// The page comes back as it was left: filling it again would count its rewards twice.
void PanelCardInfoArea::onCloseHelpClicked()
{
    showPage(m_modeBeforeHelp);
    onEnterPanel();
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_COMMON_CLICK);
}
