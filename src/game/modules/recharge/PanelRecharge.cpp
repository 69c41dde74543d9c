/*
 * Lays out the shop's gem offers in a grid and keeps the cash display, the bonus tip and the
 * loading spinner up to date. Entering the screen starts a load and the spinner; when
 * HandlerRecharge reports the list, fillList stops the spinner and rebuilds the grid. The widgets,
 * the grid's measures and the row template are taken from the layout in postAttachedFromXml, which
 * must therefore run before any of this. Cash and bonus changes arrive as events of their own and
 * do not touch the grid.
 */
#include "game/modules/recharge/PanelRecharge.h"

#include "game/custom_controls/PictureCoin.h"
#include "game/modules/common/SupportPages.h"
#include "game/modules/exchange/DialogExchangeCurrency.h"
#include "game/modules/mise/HandlerMise.h"
#include "game/modules/role/HandlerRole.h"
#include "game/modules/star/DialogStar.h"
#include "game/scene/SceneMgr.h"
#include "game/utils/CoinsUtil.h"
#include "game/utils/LayoutMarker.h"
#include "ui/CoordinateUtil.h"
#include "ui/layout/UiParser.h"
#include "ui/widgets/ScrollContainer.h"

namespace {

constexpr size_t kOffersPerRow = 6;

}  // namespace

bool PanelRecharge::onCreated()
{
    return UiParser::getInstance().attachFromFile("ui/huds/1280x720/panelRecharge.xml", this);
}

bool PanelRecharge::postAttachedFromXml()
{
    CoordinateUtil::centerWindow(this);
    CoordinateUtil::setWindowTopMost(requireChild("m_PanelTop"));
    // The distance by which the bottom bar moved is kept for the buttons that have to follow it.
    const float lowered = CoordinateUtil::setWindowBottom(requireChild("m_PanelBottom"));
    // These two stand on the bottom bar without being its children, so they go down with it.
    for (const char* id : {"m_BtnJoinStar", "m_BtnLiveChat"}) {
        IWindow* button = requireChild(id);
        button->setPosition(button->getPosition() + Point{0, lowered});
    }
    requireChild("m_PanelVernier")->setVisible(false);
    m_PicCash = requireChild<PictureCoin>("m_PanelTop/m_PanelCash/m_PicCash");
    m_LblCash = requireChild<Label>("m_PanelTop/m_PanelCash/m_LblCash");
    m_PicLoading = requireChild<Picture>("m_PicLoading");
    m_PicLoading->setVisible(false);
    m_PanelFirstChargeBonusTip = requireChild<Panel>("m_PanelFirstChargeBonusTip");
    // Stays hidden until the bonus event or a filled list calls updateBonusTip.
    m_PanelFirstChargeBonusTip->setVisible(false);
    bindGrid();
    bindButtons();

    HandlerRecharge& shop = HandlerRecharge::getInstance();
    // These listeners are not removed on leaving the screen, unlike the gift listener of
    // onEnterScreen, so the panel also takes in changes between visits.
    shop.registerEvent(HandlerRechargeEvent::EVENT_RECEIVE_RECHARGE_INFO, this, &PanelRecharge::fillList);
    shop.registerEvent(HandlerRechargeEvent::FIRST_RECHARGE_BONUS, this, &PanelRecharge::updateBonusTip);
    HandlerRole::getInstance().registerEvent(HandlerRoleEvent::ROLE_INFO_COINS_UPDATE, this,
                                             &PanelRecharge::updateCash);
    updateCash();
    return true;
}

void PanelRecharge::bindGrid()
{
    m_ScrollContainer = requireChild<ScrollContainer>("m_ScrollContainer");
    auto* itemTemplate = m_ScrollContainer->requireChild<PanelRechargeItem>("m_PanelBuyTemplate");
    m_gridOrigin = itemTemplate->getPosition();
    // The layout gives the step: the marker's x less the template's x is the column width, so a
    // template at 20 and a marker at 230 give 210. Rows are one template high.
    m_gridStep = {takeMarker(*m_ScrollContainer, "m_PicCoorH").x - m_gridOrigin.x, itemTemplate->getSize().height};
    m_items.takeTemplate(itemTemplate);

    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_HORIZONTAL, false);
    // A page is one row high, and paging is vertical because the width is 0.
    m_ScrollContainer->setPageSize({0, m_gridStep.height});
    m_ScrollContainer->setClipRectOffset({10, 10});
}

void PanelRecharge::bindButtons()
{
    // Ties a click on the button at the given path to an action. The paths differ because some
    // buttons are children of a bar and others of the panel itself.
    const auto onClick = [this](std::string_view path, auto action) {
        requireChild<Button>(path)->registerEvent(ButtonEvent::BUTTON_CLICKED, this, action);
    };
    onClick("m_PanelTop/m_BtnBack", [] { exitRecharge(); });
    onClick("m_BtnLiveChat", [] { SupportPages::openPurchaseSupport(); });
    onClick("m_PanelBottom/m_BtnFreeGems", [] { HandlerMise::getInstance().getOfferState(); });
    onClick("m_PanelBottom/m_BtnGetCoins", [] { DialogExchangeCurrency::getInstance().show(); });
    onClick("m_BtnJoinStar", [] {
        DialogStar::getInstance().setMaskShowState(false);
        DialogStar::getInstance().show();
    });
}

void PanelRecharge::onEnterScreen()
{
    HandlerRole::getInstance().setAddCashsForDisplay(0, true);
    HandlerRecharge& shop = HandlerRecharge::getInstance();
    // The result can be ignored: false means that an earlier load is still running, and its answer
    // fills the grid just as well.
    shop.startLoadingSaleList();
    setLoading(true);
    // A first purchase changes what the offers are worth.
    shop.registerEvent(HandlerRechargeEvent::EVENT_FIRST_RECHARGE_INFO, this, &PanelRecharge::onEnterScreen);
}

void PanelRecharge::onExitScreen()
{
    // Without this, a gift message that arrives while the shop is closed would start a load and
    // the spinner.
    HandlerRecharge::getInstance().unregisterEvent(HandlerRechargeEvent::EVENT_FIRST_RECHARGE_INFO, this,
                                                   &PanelRecharge::onEnterScreen);
}

void PanelRecharge::exitRecharge()
{
    SceneMgr::getInstance().popSubScene(SCENE_IDS::RECHARGE);
}

bool PanelRecharge::onKeyPressed(KEY_CODE code)
{
    if (code != KEY_CODE::BACK)
        return false;
    exitRecharge();
    return true;
}

void PanelRecharge::fillList()
{
    setLoading(false);
    // The items are used again from the pool, so the old ones leave the container before they are
    // placed and added anew.
    m_ScrollContainer->removeAllChildren();

    const auto& offers = HandlerRecharge::getInstance().getRecharegeBuyList();
    for (size_t i = 0; i < offers.size(); ++i) {
        // Offers run from left to right, then down: index 8 gives column 2 and row 1, the third
        // place in the second row.
        const size_t column = i % kOffersPerRow;
        const size_t row = i / kOffersPerRow;
        PanelRechargeItem& item = m_items[i];
        item.setPosition(m_gridOrigin + Point{static_cast<float>(column) * m_gridStep.width,
                                              static_cast<float>(row) * m_gridStep.height});
        item.setIndex(static_cast<int32_t>(i));
        item.setRechargeInfo(offers[i]);
        m_ScrollContainer->addChild(&item);
    }
    m_ScrollContainer->updateContainer();

    // Up to six offers fill one row and need no scrolling. The position is then set back, as a
    // longer list may have been left scrolled down, which would keep the single row out of view.
    const bool scrolls = offers.size() > kOffersPerRow;
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_VERTICAL, scrolls);
    if (!scrolls)
        m_ScrollContainer->setScrollPosition(0, 0);
    updateBonusTip();
}

void PanelRecharge::updateBonusTip()
{
    m_PanelFirstChargeBonusTip->setVisible(HandlerRecharge::getInstance().hasFirstChargedBonus());
}

void PanelRecharge::updateCash()
{
    const int64_t cash = HandlerRole::getInstance().getCashsForDisplay();
    m_LblCash->setText(CoinsUtil::format9DigitsCoinsStr(cash));
    // The exchange stores the new amount and returns the old one, so the coin hints at a gain
    // alone: 100 to 150 does, 150 to 120 does not.
    if (cash > std::exchange(m_shownCash, cash))
        m_PicCash->hint();
}

void PanelRecharge::setLoading(bool loading)
{
    m_PicLoading->setVisible(loading);
    // The grid takes no input while a load runs, so offers that are about to be replaced cannot be
    // used.
    m_ScrollContainer->setEnable(!loading);
    if (!loading)
        m_spinner.release();
    else if (!m_spinner.get())
        m_spinner.play("movie_clips/jiazai.xml", m_PicLoading);
}
