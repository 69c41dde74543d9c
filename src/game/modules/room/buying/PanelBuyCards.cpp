/*
 * Sells cards by count. onUpdateCardList() fits the options and the pages to the current room; a
 * tap then runs from onOptionClicked() through a short flash to buy(), which sends the request and
 * reports it. The flash handle doubles as the lock against a second tap.
 */
#include "game/modules/room/buying/PanelBuyCards.h"

#include "base/Format.h"
#include "base/LogUtil.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/newbie/HandlerNewbie.h"
#include "game/modules/room/HandlerRoom.h"
#include "game/modules/room/PanelCardInfoEvent.h"
#include "game/modules/room/buying/PanelCardInfo.h"
#include "game/sound/SoundMgr.h"
#include "ui/action/Actions.h"
#include "ui/widgets/ScrollContainer.h"

namespace {

constexpr int32_t kOptionsPerPage = 4;
constexpr int32_t kMostOptions = 8;
constexpr Color kFlash{1.2f, 1.2f, 1.2f, 1.2f};

}  // namespace

bool PanelBuyCards::postAttachedFromXml()
{
    m_ScrollContainer = requireChild<ScrollContainer>("m_ScrollContainer");
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_VERTICAL, false);
    m_ScrollContainer->setPageSize(m_ScrollContainer->getSize());
    for (int32_t i = 0; i < kMostOptions; ++i) {
        auto* option = m_ScrollContainer->requireChild<PanelCardInfo>(strformat("m_PanelCard%d", i));
        // Option names count from 0 but cards from 1, so m_PanelCard0 sells one card.
        option->registerEvent(PanelCardInfoEvent::EVENT_CLICK_BUTTON, this, [this, i] { onOptionClicked(i + 1); });
        m_options.push_back(option);
    }
    return true;
}

void PanelBuyCards::onUpdateCardList()
{
    const auto* room = HandlerLobby::getInstance().findRoomInfo(HandlerRoom::getInstance().getCurrRoomId());
    // An unknown room gets one page of four; a known one never gets more than the eight options
    // bound above.
    const int32_t offered = room ? std::min<int32_t>(room->maxCardOptions, kMostOptions) : kOptionsPerPage;
    for (int32_t count = 1; PanelCardInfo * option : m_options) {
        option->setVisible(count <= offered);
        // During the newbie guide only the one-card option can be tapped.
        option->setEnable(count == 1 || !HandlerNewbie::getInstance().isNewbieHelp());
        option->setCardNum(count++);
    }

    // Rounds up: 4 options need (4 + 3) / 4 = 1 page, 5 need 8 / 4 = 2. Sideways scrolling is on
    // only from two pages.
    const int32_t pages = (offered + kOptionsPerPage - 1) / kOptionsPerPage;
    const Size page = m_ScrollContainer->getSize();
    m_ScrollContainer->setContentSize({page.width * static_cast<float>(pages), page.height});
    m_ScrollContainer->setScrollState(ScrollContainer::SCROLL_STATE_HORIZONTAL, pages > 1);
    m_ScrollContainer->setScrollPosition(0, 0);
}

PanelCardInfo* PanelBuyCards::findBtnCardInfo(int32_t count) const
{
    return count >= 1 && count <= std::ssize(m_options) ? m_options[count - 1] : nullptr;
}

void PanelBuyCards::onOptionClicked(int32_t count)
{
    LogUtil::debug("Click card index = %d", count);
    // Taps during the flash are dropped, so one flash leads to at most one request.
    if (m_flash.isActive())
        return LogUtil::debug("has clicked card");

    auto flashes = act::combine();
    // On page index 1 this is 1 * 4 + 1 = 5, so options 5 to 8 flash; findBtnCardInfo() gives null
    // for a count past the last.
    const int32_t first = m_ScrollContainer->getPageIndexX() * kOptionsPerPage + 1;
    for (int32_t shown = first; shown < first + kOptionsPerPage; ++shown) {
        if (PanelCardInfo* option = findBtnCardInfo(shown))
            flashes->addAction(
                UiAnimationUtil::getShineAction(option, 0, 1, 0.3f, UiAnimationUtil::DEFAULT_SHINE_COLOR_FROM, kFlash));
    }
    // The purchase is the last step, so cancelling the flash when the page is left also cancels a
    // purchase not yet sent.
    IAction* flash =
        m_flash.run(act::sequence(std::move(flashes), act::delay(0.2f), act::call([this, count] { buy(count); })));
    // An abort can stop the flash midway, so every option is set back to full alpha.
    flash->registerEvent(ActionEvent::ACTION_ABORTED, this, [this] {
        for (PanelCardInfo* option : m_options)
            option->setAlpha(1);
    });
}

// When the request is not made, there is neither a sound nor an event, and the page's listeners
// see no purchase.
void PanelBuyCards::buy(int32_t count)
{
    if (!HandlerRoom::getInstance().requestBuyCard(count))
        return;
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_BUY_CARD);
    dispatchEvent(PanelCardInfoEvent(PanelCardInfoEvent::EVENT_CLICK_BUY_CARD));
}
