/*
 * Runs the boost shop, where a spin of the rollers shows which boosts were bought. `buildOffer`
 * fills the dialog from the first way of buying as soon as the data is there. A press sets the
 * rollers going and sends the request; success tells each roller where to stop, and when the last
 * has stopped, copies of the results fly to their icons. A failed purchase resets the rollers
 * instead. Beside this, a timer counts down to the next free spin. The purchase is read from
 * `HandlerProp` once to stop the rollers and again for the flights, so a boost's place in that
 * list is also its roller's.
 */
#include "game/modules/prop/DialogProp.h"

#include "base/Assert.h"
#include "base/Format.h"
#include "base/LogUtil.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/exchange/DialogExchangeCurrency.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/msg_box/MsgBoxOutOfCash.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/prop/ButtonBuyProp.h"
#include "game/modules/prop/HandlerProp.h"
#include "game/modules/prop/PanelPropIcon.h"
#include "game/modules/prop/PanelPropRoller.h"
#include "game/modules/prop/PanelPropTip.h"
#include "game/utils/TimeUtil.h"
#include "game/utils/TimerDispatcher.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Picture.h"

#include <algorithm>

namespace {

// Also the stride by which the icons of the ways are numbered.
constexpr int32_t kIconsPerWay = 5;
// The rollers stop one after another, at 0.3, 0.6 and 0.9 seconds and so on.
constexpr float kStopInterval = 0.3f;
constexpr float kFlightInterval = 0.48f;

/// The last purchase, one id for each boost, as far as there are rollers to show them.
std::vector<int32_t> boughtUnits(size_t most)
{
    std::vector<int32_t> units;
    // Two of boost 4 and one of boost 7, listed so, become 4, 4, 7. With only two rollers the 7 is
    // dropped.
    for (const auto& [id, count] : HandlerProp::getInstance().getCurrBuyItems()) {
        for (int32_t unit = 0; unit < count && units.size() < most; ++unit)
            units.push_back(id);
    }
    return units;
}

}  // namespace

bool DialogProp::onInitialized()
{
    bindChildren();
    listenToHandler();
    // A restart sweeps the exchange off the screen without closing it.
    HandlerMise::getInstance().registerEvent(HandlerMiseEvent::GAME_RESET, this, &DialogProp::forgetExchange);
    // The data may have come before the dialog was made. If not, `EVENT_PROP_DATA_INITIALIZED`
    // builds the offer later.
    if (HandlerProp::getInstance().isInitialized())
        buildOffer();
    return true;
}

void DialogProp::bindChildren()
{
    for (size_t index = 0; index < m_rollers.size(); ++index) {
        m_rollers[index] = requireChild<PanelPropRoller>(strformat("m_PanelRollers/m_PanelRoller%d", index));
        m_rollers[index]->registerEvent(PanelPropRollerEvent::ROLL_END, this, &DialogProp::onRollEnd);
    }
    m_LblFreeTime = requireChild<Label>("m_LblFreeTime");
    m_PanelIconContainer = requireChild("m_PanelIconContainer");
    m_PanelTip = requireChild<PanelPropTip>("m_PanelTip");
    m_PanelTip->setWindowState(WINDOW_STATE_VIRTUAL, true);
    hideTip();
    for (IWindow* background : {static_cast<IWindow*>(this), m_PanelIconContainer, requireChild("m_PanelContentBg")})
        background->registerEvent(TouchEvent::TOUCH_EVENT_END, this, &DialogProp::hideTip);

    // Carries the flying copies, so that they can be cleared away together without touching the
    // dialog's own children.
    m_overlay = createChild<Panel>();
    m_overlay->setSize(getSize());
    m_overlay->setWindowState(WINDOW_STATE_VIRTUAL, true);
}

void DialogProp::listenToHandler()
{
    using Event = HandlerPropEvent;
    HandlerProp& props = HandlerProp::getInstance();
    // When the data comes while the dialog is open, the earlier `onShow` found no button to set
    // up, so it is run again.
    props.registerEvent(Event::EVENT_PROP_DATA_INITIALIZED, this, [this] {
        buildOffer();
        if (isShow())
            onShow();
    });
    props.registerEvent(Event::EVENT_UPDATE_PROP_COUNTS, this, [this](const Event& e) { updateCount(e.propId); });
    props.registerEvent(Event::EVENT_BUY_SUCCESS, this, [this](const Event& e) { onBuySuccess(e.buyWay); });
    props.registerEvent(Event::EVENT_BUY_FAILED, this, &DialogProp::onBuyFailed);
    props.registerEvent(Event::EVENT_FREE_BUY_UPDATE, this,
                        [this](const Event& e) { startFreeBuyCD(e.freeBuys, e.seconds); });
}

void DialogProp::buildOffer()
{
    for (PanelPropRoller* roller : m_rollers)
        roller->initIcons(kIconsPerWay);
    // The data may come more than once. Without a way of buying there is no button, which is why
    // the other methods test for it.
    m_icons.clear();
    m_buyButton = nullptr;

    const HandlerProp& props = HandlerProp::getInstance();
    if (props.getBuyWays().empty())
        return;
    const HandlerProp::BuyWay& way = props.getBuyWays().front();
    // Ways count from 1 and the children from 0: way 2 has the icons `m_Panel5` to `m_Panel9` and
    // the button `m_BtnBuy1`.
    const int64_t wayIndex = int64_t{way.wayId} - 1;
    const std::vector<int32_t> ids = props.getPropIdsByType(way.wayId);
    for (int32_t index = 0; index < kIconsPerWay; ++index) {
        auto* icon =
            m_PanelIconContainer->findChildAs<PanelPropIcon>(strformat("m_Panel%d", wayIndex * kIconsPerWay + index));
        // A missing icon is skipped, so `m_icons` can hold fewer than five, and a place in it need
        // not match the child's number.
        if (!GAME_ASSERT(icon))
            continue;
        icon->registerEvent(TouchEvent::TOUCH_EVENT_END, this, &DialogProp::onIconTouched);
        // With three boosts, the last two icons are hidden and get the id 0.
        icon->setVisible(index < std::ssize(ids));
        icon->setPropId(index < std::ssize(ids) ? ids[index] : 0);
        m_icons.push_back(icon);
    }

    m_buyButton = findChildAs<ButtonBuyProp>(strformat("m_BtnBuy%d", wayIndex));
    if (!GAME_ASSERT(m_buyButton))
        return;
    m_buyButton->setBuyType(way);
    m_buyButton->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &DialogProp::onBtnBuyClicked);
}

void DialogProp::onShow()
{
    const HandlerProp& props = HandlerProp::getInstance();
    // Asked anew at each opening, because `onClose` stops the countdown.
    startFreeBuyCD(props.getFreeBuyCount(), props.getFreeBuySecs());
    if (HandlerNewbie& guide = HandlerNewbie::getInstance(); guide.isNewbieHelpProp())
        guide.doNewbieHelpStep(HandlerNewbie::STEP_BOOST_SHOP);
}

void DialogProp::onClose()
{
    HandlerNewbie::getInstance().onPropOver();
    hideTip();
    stopFreeBuyTimer();
    // Boosts still in flight have not yet updated their icons; this does it for them.
    cancelFlights();
}

// Null also when the way is no longer the one on offer. `playBuyPropAct` uses that to refuse a
// flight.
ButtonBuyProp* DialogProp::getBuyPanelByType(int32_t wayId) const
{
    return m_buyButton && m_buyButton->getWayId() == wayId ? m_buyButton : nullptr;
}

PanelPropIcon* DialogProp::getPropIconByPropId(int32_t id) const
{
    const auto found = std::ranges::find(m_icons, id, &PanelPropIcon::getPropId);
    return found != m_icons.end() ? *found : nullptr;
}

void DialogProp::updateCount(int32_t propId) const
{
    if (PanelPropIcon* icon = getPropIconByPropId(propId))
        icon->updateProp();
}

void DialogProp::onIconTouched(const TouchEvent& event)
{
    hideTip();
    // The cast holds because this handler is registered on nothing but the icons in `buildOffer`.
    const auto* icon = static_cast<const PanelPropIcon*>(event.getEventDispatcher());
    const auto* config = HandlerProp::getInstance().findPropConfig(icon->getPropId());
    // The old tip is already hidden, so an icon without a known boost shows none.
    if (!config)
        return;
    m_PanelTip->setText(config->shopTip);

    const UiSystem& ui = UiSystem::getInstance();
    const Point touch = ui.getCurrentMousePos();
    const Size screen = ui.getDesignScreenSize();
    const Size size = m_PanelTip->getSize();
    // Keeps the tip within the right and lower edges: on a screen 1280 wide, a tip 200 wide
    // touched at 1200 is put at 1080.
    CoordinateUtil::setScreenPosition(
        m_PanelTip, {std::min(touch.x, screen.width - size.width), std::min(touch.y, screen.height - size.height)});
    m_PanelTip->setVisible(true);
}

void DialogProp::hideTip()
{
    m_PanelTip->setVisible(false);
}

void DialogProp::onBtnBuyClicked()
{
    if (!m_buyButton)
        return;
    // Tested before anything moves, so a player short of money sees no roller start and no request
    // is sent.
    if (!m_buyButton->isAffordable())
        return offerMoreMoney();

    cancelFlights();
    // The rollers start before `updateBuyButton`, which disables the button because they roll.
    // That keeps a second press from buying again during the spin.
    for (PanelPropRoller* roller : m_rollers) {
        roller->startRolling();
        roller->setSpeedFactor(SPEED_FACTOR);
    }
    updateBuyButton();
    HandlerProp::getInstance().requestBuyProp(m_buyButton->getWayId());
    // A free spin has the amount 0 and no money to announce.
    if (m_buyButton->getAmount() > 0)
        HandlerRole::getInstance().notifyCoinsCrinkle(true, false);
}

// The shop closes behind the message box. It comes back by way of `onExchangeClosed`, if the
// player goes to the exchange and the result there is 0.
void DialogProp::offerMoreMoney()
{
    MsgBoxOutOfCash& box = MsgBoxOutOfCash::getInstance();
    box.setupUi(MsgBoxOutOfCash::MONEY_TYPE::COINS);
    box.show(this, &DialogProp::onOutOfCashAnswered);
    close();
}

void DialogProp::onOutOfCashAnswered(const MsgBoxEvent& event)
{
    if (event.getButtonType() != MsgBoxEvent::BUTTON::YES)
        return;
    // The box opens the exchange itself.
    DialogExchangeCurrency::getInstance().registerEvent(DialogEvent::EVENT_OPEN_CLOSE, this,
                                                        &DialogProp::onExchangeClosed);
}

void DialogProp::onExchangeClosed()
{
    // Given up first, so that a later visit to the exchange from elsewhere does not open this
    // shop.
    forgetExchange();
    if (HandlerRole::getInstance().getExchangeResult() == 0)
        show();
}

void DialogProp::forgetExchange()
{
    DialogExchangeCurrency::getInstance().unregisterEvent(DialogEvent::EVENT_OPEN_CLOSE, this,
                                                          &DialogProp::onExchangeClosed);
}

void DialogProp::onBuySuccess(int32_t wayId)
{
    // Needed again once the rollers have stopped, when `playBuyPropAct` checks the way.
    m_boughtWayId = wayId;
    // A roller with no boost left for it stops on a blank.
    std::vector<int32_t> units = boughtUnits(m_rollers.size());
    // Fills up with zeros: units 4, 4 on three rollers become 4, 4, 0.
    units.resize(m_rollers.size());
    for (size_t index = 0; index < m_rollers.size(); ++index)
        m_rollers[index]->stopRolling(units[index], kStopInterval * static_cast<float>(index + 1));
}

void DialogProp::onBuyFailed()
{
    // The rollers are reset before the button is updated, since it stays disabled while one of
    // them rolls.
    for (PanelPropRoller* roller : m_rollers)
        roller->reset();
    updateBuyButton();
}

bool DialogProp::isRolling() const
{
    return std::ranges::any_of(m_rollers, &IconRoller::isRolling);
}

void DialogProp::updateBuyButton()
{
    if (m_buyButton)
        m_buyButton->setEnable(!isRolling() && HandlerProp::getInstance().isInitialized());
}

void DialogProp::onRollEnd()
{
    // Each roller reports its own end, and only the report that finds none still rolling goes on.
    if (isRolling())
        return;
    cancelFlights();
    auto flights = atl::group("ATL_DialogProp:BuyPropSuccess");
    const std::vector<int32_t> units = boughtUnits(m_rollers.size());
    for (size_t roller = 0; roller < units.size(); ++roller) {
        // A boost without an icon in this offer gets no flight.
        if (const PanelPropIcon* icon = getPropIconByPropId(units[roller]))
            flights->addSubTimeLine(playBuyPropAct(roller, *icon));
    }
    // Takes away what is left on the overlay when the whole group is over, after each flight has
    // removed its own copy.
    atl::whenOver(*flights, this, [this] { m_overlay->removeAllChildren(); });
    m_flights.run(flights);
    hideTip();
    updateBuyButton();
}

engine::Ref<TimeLine> DialogProp::playBuyPropAct(size_t roller, const PanelPropIcon& icon)
{
    const int32_t propId = icon.getPropId();
    // The flight starts only after the spin, and the offer may have been rebuilt in between, so
    // the boost and the way are looked up again.
    if (!HandlerProp::getInstance().findPropConfig(propId) || !getBuyPanelByType(m_boughtWayId)) {
        LogUtil::error("error index DialogProp::playBuyPropAct");
        return nullptr;
    }

    const Picture* result = m_rollers[roller]->getResultPropIcon();
    Picture* copy = UiAnimationUtil::dupatePicture(result, m_overlay);
    CoordinateUtil::setScreenPosition(copy, result->getScreenPosition());
    // Taken from screen coordinates into the dialog's, because the copy is moved within the
    // overlay.
    const Point target = CoordinateUtil::getAlignScreenPosition(copy, icon.getPicture()) - getScreenPosition();
    const float fit = icon.getPicture()->getSize().height / copy->getSize().width;
    constexpr Point kPlain = UiAnimationUtil::DEFAULT_SCALE_FROM;
    constexpr Point kSwollen = UiAnimationUtil::DEFAULT_SCALE_TO;

    using namespace act;
    // Each copy swells and shrinks back in 0.25 seconds, then waits its turn: the third waits
    // another 0.96 and leaves after 1.21. The icon's count is refreshed only when the copy has
    // landed. The closing call keeps the boost's id and not its icon, so the icon is found afresh.
    auto flight = sequence(
        scaleTo(copy, 1, 1.3f, 0.15f), scaleTo(copy, 1.3f, 1, 0.1f),
        delay(kFlightInterval * static_cast<float>(roller)),
        UiAnimationUtil::actMoveToAndScaleTo(copy, kPlain, {fit, fit}, copy->getPosition(), target, 0.2f),
        UiAnimationUtil::actScaleAndFillingWhite(copy, 0.18f, 0, 1, kPlain, kSwollen),
        UiAnimationUtil::actScaleAndFillingWhite(copy, 0.1f, 1, 0, kSwollen, kPlain), call([this, copy, propId] {
            m_overlay->removeChild(copy);
            updateCount(propId);
        }));
    return atl::play(this, std::move(flight), "ATL_DialogProp:BuyPropSuccessBranch");
}

void DialogProp::cancelFlights()
{
    // A cancelled flight does not reach the call that updates its icon, so the icons are all
    // updated here. With nothing in flight there is nothing to make up for.
    if (!m_flights.cancel())
        return;
    for (PanelPropIcon* icon : m_icons)
        icon->updateProp();
}

void DialogProp::startFreeBuyCD(int32_t freeBuys, int32_t seconds)
{
    const auto& ways = HandlerProp::getInstance().getBuyWays();
    if (!m_buyButton || ways.empty())
        return;
    // While free spins are left there is nothing to wait for: the label goes to zero and the
    // countdown ends.
    if (freeBuys > 0) {
        m_buyButton->setFreeType();
        showFreeTime(0);
        stopFreeBuyTimer();
        return;
    }

    m_buyButton->setBuyType(ways.front());
    // `setBuyType` enables the button whenever the data is there, even during a spin. This
    // disables it again while the rollers turn.
    updateBuyButton();
    m_freeBuySecs = std::max(seconds, 0);
    showFreeTime(m_freeBuySecs);
    // A timer that already runs goes on with the new number of seconds; a second one would make
    // the time run twice as fast.
    if (m_freeBuySecs > 0 && m_freeBuyTimer == 0) {
        m_freeBuyTimer = TimerDispatcher::getInstance().scheduleTimerFunction(this, &DialogProp::onFreeBuyTick, 1,
                                                                              TimerDispatcher::kForever);
    }
}

// The last seconds are left to the server, whose message ends the wait.
void DialogProp::onFreeBuyTick()
{
    // From 3, two ticks show 3 and 2, and the next stops the timer with 2 still on the label.
    if (m_freeBuySecs < 2)
        stopFreeBuyTimer();
    else
        showFreeTime(m_freeBuySecs--);
}

void DialogProp::showFreeTime(int32_t seconds)
{
    const TimeUtil::TimeInfo time = TimeUtil::getTimeInfo(seconds);
    m_LblFreeTime->setText(strformat("%02d : %02d : %02d", time.hours, time.minutes, time.seconds));
}

void DialogProp::stopFreeBuyTimer()
{
    // Zero stands for no timer. Clearing the id as it is handed over makes a repeated stop
    // harmless and lets `startFreeBuyCD` start a new one.
    if (m_freeBuyTimer != 0)
        TimerDispatcher::getInstance().unScheduleTimerFunction(std::exchange(m_freeBuyTimer, 0));
}
