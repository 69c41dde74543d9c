/*
 * Shows the collection groups as cards in a carousel and lets the background follow the card that
 * is chosen. Cards are filled in the order of HandlerCollection, once on attaching and again when
 * its list is initialized. A touch on a side card or a call to selectCanCollectItem scrolls the
 * carousel; its events then load the theme and tidy the cards.
 */
#include "game/modules/lobby/PanelCollectionList.h"

#include "base/LogUtil.h"
#include "game/modules/lobby/HandlerLobby.h"
#include "game/modules/lobby/PanelThemeBg.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundMgr.h"

namespace {

constexpr float kOverScroll = 300;
constexpr float kScrollTime = 0.4f;
constexpr Point kShrinkTowards{0.5f, 0.9f};  // Low, so that the neighbours stay clear of the side bars.

}  // namespace

bool PanelCollectionList::postAttachedFromXml()
{
    auto* container = requireChild<ScrollContainer>("m_Container");
    m_carousel.bind(*container, *container->requireChild("m_ThemeIconTemplate"),
                    *container->requireChild("m_PanelCoorH"));
    container->setMaxScrollXOffset(kOverScroll);
    container->setScrollDuration(kScrollTime);
    container->registerEvent(ScrollEvent::SCROLL_CHANGE, this, [this] { m_carousel.rescale(); });
    container->registerEvent(ScrollEvent::SCROLL_READY_SCROLL, this,
                             [] { SoundMgr::getInstance().playSfx(SoundConfig::SFX_SELECT_ROOM); });
    // The background starts loading as soon as a page is chosen, without waiting for the scrolling
    // to end.
    m_carousel.registerEvent(CarouselEvent::PAGE_CHOSEN, this,
                             [this](const CarouselEvent& event) { setNextThemeBgRes(event.page); });
    m_carousel.registerEvent(CarouselEvent::PAGE_REACHED, this, &PanelCollectionList::onPageReached);

    initCollectionList();
    HandlerCollection::getInstance().registerEvent(HandlerCollectionEvent::EVENT_INIT_COLLECTION_LIST, this,
                                                   &PanelCollectionList::initCollectionList);
    return true;
}

void PanelCollectionList::initCollectionList()
{
    const HandlerCollection& collections = HandlerCollection::getInstance();
    LogUtil::debug("current numThemes = %d", collections.getCollectionNums());

    m_carousel.setItemCount(collections.getCollectionNums(), [this](PanelCollectionDetail& item) {
        item.setAchorPoint(kShrinkTowards);
        item.registerEvent(TouchEvent::TOUCH_EVENT_END, this, [this, &item] { onItemTouched(item); });
    });
    // Card and group are paired by position alone, so the number of cards has to come from the
    // same handler.
    for (int index = 0; PanelCollectionDetail * item : m_carousel.getItems())
        item->setCollectionGroupInfo(collections.getCollectIdByIndex(index++));
    m_carousel.getContainer().setScrollPosition(0, 0);
    // The sizes depend on the scroll position, which has just been set.
    m_carousel.rescale();
}

void PanelCollectionList::onEnter()
{
    const int page = selectCanCollectItem();
    // The returned page is used because the scrolling has only begun; without a claimable set the
    // current page keeps its theme.
    setNextThemeBgRes(page >= 0 ? page : m_carousel.getPage());
}

int PanelCollectionList::selectCanCollectItem()
{
    const auto items = m_carousel.getItems();
    const auto item = std::ranges::find(items, HandlerCollection::getInstance().getNextCanCollectCollectionId(),
                                        &PanelCollectionDetail::getCollectId);
    if (item == items.end())
        return -1;
    const int page = m_carousel.indexOf(*item);
    m_carousel.scrollToPage(page);
    return page;
}

void PanelCollectionList::playHint()
{
    if (PanelCollectionDetail* item = m_carousel.getCurrentItem())
        item->playHint();
}

void PanelCollectionList::onPageReached()
{
    // Cards that rescale returns have their help closed once the page is reached.
    for (PanelCollectionDetail* item : m_carousel.rescale())
        item->showHelp(false);
}

void PanelCollectionList::onItemTouched(const PanelCollectionDetail& item)
{
    const int page = m_carousel.indexOf(&item);
    // A touch on the middle card causes neither scrolling nor sound here.
    if (page == m_carousel.getPage())
        return;
    m_carousel.scrollToPage(page);
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_COMMON_CLICK);
}

void PanelCollectionList::setNextThemeBgRes(int page)
{
    LogUtil::debug("updateCurrThemeBgRes page = %d", page);
    // A page without a card, as in an empty list, or a card without a known room leaves the
    // background as it is.
    const PanelCollectionDetail* item = m_carousel.getItem(page);
    if (const auto* room = item ? HandlerLobby::getInstance().findRoomInfo(item->getCollectId()) : nullptr)
        PanelThemeBg::getInstance().startLoadingThemeBg(room->themeResId, true);
}
