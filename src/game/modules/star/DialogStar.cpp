/*
 * Runs a dialog that swaps two panels in one place: one lists offers to buy, the other hands out a
 * waiting free star. Each opening picks the panel from HandlerStar, refreshes the texts and asks
 * HandlerRecharge for the sale list, whose arrival fills the rows and lifts the loading state.
 * While time remains, a repeating timer calls updateTime, which also ends a membership that has
 * run out. onInitialized has to come first, since it binds the widgets that the rest uses.
 */
#include "game/modules/star/DialogStar.h"

#include "base/LogUtil.h"
#include "game/custom_controls/DynamicallyScrollContainer.h"
#include "game/custom_controls/PanelVernier.h"
#include "game/effects/FlyStarParticle.h"
#include "game/modules/common/SupportPages.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/star/HandlerStar.h"
#include "game/utils/LayoutMarker.h"
#include "game/utils/PieceInfoID.h"
#include "game/utils/StringFormater.h"
#include "game/utils/TimerDispatcher.h"
#include "ui/CoordinateUtil.h"
#include "ui/UiSystem.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Button.h"

namespace {

// The scroll bar shows only for more offers than this: three hide it, four bring it up.
constexpr size_t kRowsInView = 3;
constexpr float kFlightDelay = 0.5f;
constexpr float kLandingTime = 0.2f;

}  // namespace

bool DialogStar::onInitialized()
{
    m_PanelMask = requireChild("m_PanelMask");
    m_PanelBuyStar = requireChild("m_PanelBuyStar");
    m_LblLfetTime = m_PanelBuyStar->requireChild<Label>("m_PanelStarInfo/m_LblLfetTime");
    m_LblLockDescribe = m_PanelBuyStar->requireChild<Label>("m_PanelStarInfo/m_LblLockDescribe");
    m_LblWillExpired = m_PanelBuyStar->requireChild<Label>("m_PanelStarInfo/m_LblWillExpired");
    m_PanelContent = m_PanelBuyStar->requireChild("m_PanelContent");
    m_PanelFreeStar = requireChild("m_PanelFreeStar");
    m_LblFreeTime = m_PanelFreeStar->requireChild<Label>("m_LblFreeTime");
    m_BtnCollect = m_PanelFreeStar->requireChild<Button>("m_BtnCollect");
    m_PicLoading = requireChild("m_PicLoading");
    m_PicStar = requireChild("m_PicStar");
    bindList();

    m_PanelMask->setBgStyle(PieceInfoID::DEFAULT_MODAL_SCREEN_BGSTYLE);
    // setupMode shows just one of the two panels at a time, so they can share a position.
    m_PanelFreeStar->setPosition(m_PanelBuyStar->getPosition());
    m_PicLoading->setVisible(false);
    setupMode(STAR_MODE::BUY_STAR);
    fillList();

    m_BtnCollect->registerEvent(ButtonEvent::BUTTON_CLICKED, this, &DialogStar::onCollectClicked);
    requireChild<Button>("m_BtnLiveChat")->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [] {
        SupportPages::openPurchaseSupport();
    });
    HandlerRecharge& shop = HandlerRecharge::getInstance();
    shop.registerEvent(HandlerRechargeEvent::EVENT_BILLING_RESPONSE, this, &DialogStar::updateContent);
    shop.registerEvent(HandlerRechargeEvent::EVENT_RECEIVE_RECHARGE_INFO, this, &DialogStar::onSaleList);
    HandlerStar::getInstance().registerEvent(HandlerStarEvent::EVENT_UPDATE_VIP_INFO, this, &DialogStar::updateContent);
    return true;
}

void DialogStar::bindList()
{
    m_ScrollContainer = m_PanelContent->requireChild<DynamicallyScrollContainer>("m_ScrollContainer");
    m_PanelScrollBar = m_PanelContent->requireChild<PanelVernier>("m_PanelScrollBar");
    auto* rowTemplate = m_ScrollContainer->requireChild<PanelStarBenefit>("m_PanelBenefitTemplate");
    // The marker's distance from the template is the pitch from row to row. With the template at y
    // 10, the marker at 110 and a row height of 90, step is 100 and the gap below is 10.
    const float step = takeMarker(*m_ScrollContainer, "m_PanelCoorV").y - rowTemplate->getPosition().y;

    m_ScrollContainer->setVernier(m_PanelScrollBar);
    m_ScrollContainer->setBasePosition(rowTemplate->getPosition(), DynamicallyScrollContainer::SHOWING_TYPE::VERTICAL);
    m_ScrollContainer->setGapSize({0, step - rowTemplate->getSize().height});
    m_ScrollContainer->setPageSize({0, step});
    m_rows.takeTemplate(rowTemplate);
}

void DialogStar::setupMode(STAR_MODE mode)
{
    m_mode = mode;
    // A mode may be set before the widgets are bound. It is stored then, but onInitialized and
    // onShow choose again.
    if (!m_PanelBuyStar)
        return;
    m_PanelBuyStar->setVisible(mode == STAR_MODE::BUY_STAR);
    m_PanelFreeStar->setVisible(mode == STAR_MODE::FREE_STAR);
}

void DialogStar::onShow()
{
    m_PanelMask->setVisible(m_showMask);
    setupMode(HandlerStar::getInstance().isCollectedFreeStar() ? STAR_MODE::BUY_STAR : STAR_MODE::FREE_STAR);
    updateContent();
    // Relies on the mode chosen above: a free star needs no offers, so only the buying panel waits
    // for the list.
    setLoading(m_mode == STAR_MODE::BUY_STAR);
    // Comes after setLoading, so that even an immediate answer through onSaleList leaves the
    // loading state off.
    HandlerRecharge::getInstance().startLoadingSaleList();
}

void DialogStar::fillList()
{
    const auto& offers = HandlerRecharge::getInstance().getStarBuyList();
    for (size_t i = 0; i < offers.size(); ++i) {
        m_rows[i].setRechargeOrderInfo(offers[i]);
        m_ScrollContainer->addChildToContainer(&m_rows[i]);
    }
    m_ScrollContainer->updateContainer();
    m_PanelScrollBar->setVisible(offers.size() > kRowsInView);
}

void DialogStar::onSaleList()
{
    fillList();
    setLoading(false);
}

void DialogStar::setLoading(bool loading)
{
    m_PanelContent->setEnable(!loading);
    m_PicLoading->setEnable(!loading);
    m_PicLoading->setVisible(loading);
    if (loading)
        showLoadingParticle(m_PicLoading);
    else
        hideLoadingParticle();
}

void DialogStar::updateContent()
{
    // Events can arrive while the dialog is hidden; they refresh the texts but start no timer. The
    // old timer is stopped first, because this runs again on later events and would otherwise
    // leave two ticking.
    if (HandlerStar::getInstance().getRemainSecs() > 0 && isShow()) {
        stopTimer();
        m_timerId = TimerDispatcher::getInstance().scheduleTimerFunction(this, &DialogStar::updateTime, 1,
                                                                         TimerDispatcher::kForever);
    }
    updateTime();
    updateComponents();
}

void DialogStar::updateTime()
{
    HandlerStar& star = HandlerStar::getInstance();
    if (star.getPresendFreeStarTime() != 0)
        m_LblFreeTime->setText(StringFormater::strFormatTimeString(star.getPresendFreeStarTime()));

    // When the time has just run out, this call raises EVENT_UPDATE_VIP_INFO, which runs
    // updateContent and this method again from within. The inner pass finds no time left, so it
    // starts no timer, and raises nothing more because the state is already NONE.
    const int32_t seconds = star.syncStarState();
    if (seconds < 1) {
        updateComponents();
        stopTimer();
    }
    LogUtil::debug("curr secs %d", seconds);
    m_LblLfetTime->setText(StringFormater::strFormatTimeString(seconds));
}

void DialogStar::updateComponents()
{
    const HandlerStar& star = HandlerStar::getInstance();
    m_PicStar->setEnable(star.isStar());
    m_LblLockDescribe->setVisible(!star.isStar());
    m_LblWillExpired->setVisible(star.getStarState() == HandlerStar::STAR_STATE::WILL_EXPIRE);
}

void DialogStar::stopTimer()
{
    // The id is zeroed as it is handed over, so a second stop cannot cancel by a stale id.
    TimerDispatcher::getInstance().unScheduleTimerFunction(std::exchange(m_timerId, 0));
}

void DialogStar::onCollectClicked()
{
    HandlerStar::getInstance().requestCollectFreeStar();
    HandlerMise::getInstance().serverLog(MsgLog::EVENT_TYPE::FreeStar, 0);
    // The button's centre is captured at the click, before the dialog closes; the star takes off
    // from there half a second later.
    runAction(this,
              act::sequence(act::delay(kFlightDelay),
                            act::call([this, from = m_BtnCollect->getScreenPositionCenter()] { flyStar(from); })));
    close();
    setupMode(STAR_MODE::BUY_STAR);
}

void DialogStar::flyStar(Point from)
{
    const auto star = FlyStarParticle::create("particles/fly_arrow.plist");
    // Without a lobby there is no button to fly to, so both the flight and the refresh after it
    // are dropped.
    if (!star || !PanelLobby::isInitialized())
        return;
    const Point to = PanelLobby::getInstance().getQuickBar().getStarBtnScreenPos();
    UiSystem& ui = UiSystem::getInstance();
    star->play(ui.getParticleScreen(), CoordinateUtil::uiPosition2ScenePosition(from),
               CoordinateUtil::uiPosition2ScenePosition(to));
    // Listeners read the state again only once the star has landed: a flight of 1 s refreshes them
    // after 1.2 s.
    ui.scheduleUpdateOnce(star->getFlightTime() + kLandingTime, this,
                          [] { HandlerStar::getInstance().refreshStartState(); });
}
