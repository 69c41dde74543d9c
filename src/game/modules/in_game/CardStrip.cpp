/*
 * Creates the player's cards from the theme's template, places them in a scroll container and
 * rearranges them when one is finished. resetTheme() comes first, as it works out the sizes and
 * positions that initBingoList() uses. The events of the cards then drive the rest: with paging a
 * finished card is handed to the card switch, and with two cards it shrinks into the corner until
 * its cover button is tapped. The strip owns the cards; the container and the card switch are
 * given plain pointers to them.
 */
#include "game/modules/in_game/CardStrip.h"

#include "game/custom_controls/PanelPagePoints.h"
#include "game/effects/UiAnimationUtil.h"
#include "game/modules/in_game/InGameSupport.h"
#include "game/modules/in_game/PanelBg.h"
#include "game/sound/SoundMgr.h"
#include "ui/widgets/ScrollContainer.h"

using namespace act;

namespace {

/// How far right of its home the strip stands clear of the board of called numbers.
constexpr Point kAside{80, 0};
constexpr Size kCardGap{10, 54};

}  // namespace

// The container must stand at its layout position now: m_home is read once, and each later
// position is measured from it.
CardStrip::CardStrip(ScrollContainer& container, PanelPagePoints& dots, Panel& effectLayer)
    : m_container(container), m_dots(dots), m_effectLayer(effectLayer), m_home(container.getPosition())
{
    container.setClipRectOffset({20, 50});
    container.setScrollState(ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT, true);
    container.setScrollState(ScrollContainer::SCROLL_STATE_HORIZONTAL | ScrollContainer::SCROLL_STATE_VERTICAL, false);
    container.setScrollDuration(0.15f);
    container.setActMoveOffset(40);
    container.setMaxScrollXOffset(200);
    container.registerEvent(ScrollEvent::SCROLL_ACTION_STOP, this, &CardStrip::onPageChanged);
    dots.registerEvent(PanelPagePointsEvent::EVENT_CLICK_POINT, this,
                       [this](const PanelPagePointsEvent& event) { m_container.scrollToPageX(event.page); });

    // Taken out of the container and owned here, because initBingoList() removes all children. It
    // goes back in only while a card is shrunk.
    m_BtnSwitchMask = container.detachChild(container.requireChild<Button>("m_BtnSwitchMask"));
    if (!m_BtnSwitchMask)
        m_BtnSwitchMask = std::make_unique<Button>();
    m_BtnSwitchMask->registerEvent(ButtonEvent::BUTTON_CLICKED, this, [this] {
        // m_shrunk is cleared as soon as the card starts to grow back, so a second tap during that
        // move does nothing.
        if (m_shrunk)
            switchBingoedPanel(*m_shrunk, false);
    });
}

CardStrip::~CardStrip() = default;

void CardStrip::resetTheme(int32_t resId)
{
    const PanelBingo* model = PanelBg::getInstance().getBingoTemplate();
    // Without a template the stored id becomes 0, so a later call with the same theme id still
    // builds the strip once the template exists.
    if (!assignIfChanged(m_resId, model ? resId : 0))
        return;
    // The container, the card switch and m_shrunk must let go of the cards before these are
    // destroyed.
    initBingoList(0);
    m_cardSwitch.setPanelBingos({});
    m_cards.clear();
    if (!model)
        return;

    const Size card = model->getSize();
    const float stripHeight = m_container.getSize().height;
    m_cellSize = {card.width + kCardGap.width, card.height + kCardGap.height};
    // Centres the card in the container's parent, in container coordinates, with the container
    // standing aside. With a parent 1000 wide, a card 300 wide and a home x of 50, x is 700 / 2 -
    // 130 = 220, which is 350 in the parent.
    m_singlePos = {(m_container.getParent()->getSize().width - card.width) / 2 - (m_home + kAside).x,
                   (stripHeight - card.height) / 2};
    // The right edge comes to 1.73 + 0.27 = 2 card widths and the bottom edge to that of the
    // strip. This relies on the anchor at {0, 0} that createBingoPanel() sets.
    m_shrunkPos = {(2 - SCALE_CARD) * card.width, stripHeight - card.height * SCALE_CARD};
    m_BtnSwitchMask->setSize(card * SCALE_CARD);
    m_BtnSwitchMask->setPosition(m_shrunkPos);
}

bool CardStrip::createBingoPanel()
{
    const PanelBingo* model = PanelBg::getInstance().getBingoTemplate();
    auto card = model ? model->clone() : nullptr;
    if (!card)
        return false;
    card->createLotteryBtns(m_resId);
    card->registerEvent(PanelBingoEvent::EVENT_DO_PRE_MARK, this, &CardStrip::onPreMark);
    card->registerEvent(PanelBingoEvent::EVENT_BINGO_OVER, this, &CardStrip::onBingoOver);
    card->registerEvent(PanelBingoEvent::EVENT_SWITCH_PANEL, this, &CardStrip::onSwitchPanel);
    // The index is taken before the card is added, so it equals the card's place in m_cards, which
    // getCard() relies on.
    card->setCardIndex(static_cast<int32_t>(m_cards.size()), &m_effectLayer);
    card->setAchorPoint({0, 0});
    m_cards.push_back(std::move(card));
    return true;
}

void CardStrip::initBingoList(int32_t count)
{
    // Stops a running switch first, since its last step would cover or uncover a card of the old
    // layout.
    m_switchAct.cancel();
    m_shrunk = nullptr;
    m_container.removeAllChildren();

    count = std::clamp(count, 0, kMostCards);
    while (std::ssize(m_cards) < count && createBingoPanel()) {
    }
    // Smaller than asked for if a card could not be made; the layout then follows the cards there
    // are.
    m_count = std::min(count, static_cast<int32_t>(m_cards.size()));

    std::vector<PanelBingo*> shown;
    for (const auto& card : m_cards) {
        card->setVisible(card->getCardIndex() < m_count);
        if (!card->isVisible())
            continue;
        card->setOriginPos(m_count == 1 ? m_singlePos
                                        : Point{static_cast<float>(card->getCardIndex()) * m_cellSize.width, 0});
        // A kept card may still be small, faded and closed to touches from the last round, so all
        // of that is undone.
        card->setPosition(card->getOriginPos());
        card->setAlpha(1);
        card->setScale(1);
        card->setWindowState(IWindow::WINDOW_STATE_VIRTUAL, false);
        m_container.addChild(shown.emplace_back(card.get()));
    }
    m_cardSwitch.setPanelBingos(std::move(shown));
    m_cardSwitch.setGapSize(m_cellSize);
    m_cardSwitch.setCardNum(m_count);
    updateLayout();
}

void CardStrip::updateLayout()
{
    const Size view = m_container.getSize();
    // The view holds two cells. With 4 cards the content is two cells wider and a page is two
    // cells, giving 2 pages; with 3 both are one cell, again 2 pages, as (3 + 1) / 2 says.
    m_container.setContentSize({view.width + static_cast<float>(m_count - 2) * m_cellSize.width, view.height});
    m_container.setPageSize({m_cellSize.width * (m_count == 4 ? 2.f : 1.f), m_cellSize.height});
    m_container.setScrollPosition(0, 0);
    m_container.setScrollState(ScrollContainer::SCROLL_STATE_HORIZONTAL, isPaging());
    m_container.setPosition(isPaging() ? m_home : m_home + kAside);
    m_dots.setVisible(isPaging());
    if (isPaging()) {
        m_dots.setTotalPage((m_count + 1) / 2);
        m_dots.setCurrPage(0);
    }
}

PanelBingo* CardStrip::getCard(int32_t card) const
{
    return card >= 0 && card < std::ssize(m_cards) ? m_cards[static_cast<size_t>(card)].get() : nullptr;
}

bool CardStrip::isInCurrPage(int32_t card) const
{
    if (!getCard(card))
        return false;
    // Counts from the card's present place in the order, not its index, since finished cards move.
    // With one-cell pages, page 1 shows places 1 and 2, and place 3 passes as the next.
    const int32_t ahead = m_cardSwitch.getSortIndexByCardIndex(card) - m_container.getPageIndexX();
    return !isPaging() || (ahead >= 0 && ahead <= 2);
}

ActionPtr CardStrip::moveAside(bool aside, float duration) const
{
    if (!isPaging())
        return nullptr;
    return eased(TweenUtil::TWEEN_TYPE_CIRCULAR, TweenUtil::EASE_OUT,
                 moveTo(&m_container, m_container.getPosition(), aside ? m_home + kAside : m_home, duration));
}

void CardStrip::onPageChanged()
{
    m_dots.setCurrPage(m_container.getPageIndexX());
    SoundMgr::getInstance().playSfx(SoundConfig::SFX_SLIDE_CARD);
}

void CardStrip::onPreMark(const PanelBingoEvent& event) const
{
    InGameSupport::getInstance().doPreMarkEx(getCard(event.card)->getBtnLottery(event.row, event.column), event.card);
}

void CardStrip::onBingoOver(const PanelBingoEvent& event)
{
    if (HandlerGame::getInstance().isGameOver())
        return;
    if (isPaging())
        m_cardSwitch.playSwitchCardAct(event.card);
    else
        onSwitchPanel(event);
}

void CardStrip::onSwitchPanel(const PanelBingoEvent& event)
{
    // Of two cards only the first to finish shrinks; the second finds m_shrunk set and stays in
    // the centre.
    if (m_count == 2 && event.card < m_count && !m_shrunk && !m_switchAct.isActive())
        switchBingoedPanel(*getCard(event.card), true);
}

void CardStrip::switchBingoedPanel(PanelBingo& card, bool shrink)
{
    constexpr float kSwitchTime = 0.33f;
    // Works for indexes 0 and 1 only, which onSwitchPanel() ensures by asking for exactly two
    // cards.
    PanelBingo& other = *getCard(1 - card.getCardIndex());
    m_shrunk = shrink ? &card : nullptr;
    card.bringToTop();

    const float scale = shrink ? SCALE_CARD : 1;
    auto own = UiAnimationUtil::actMoveAndAlphaScale(&card, card.getAlpha(), shrink ? 0.5f : 1, kSwitchTime,
                                                     card.getPosition(), shrink ? m_shrunkPos : card.getOriginPos(),
                                                     card.getScale(), {scale, scale});
    auto others = moveTo(&other, other.getPosition(), shrink ? m_singlePos : other.getOriginPos(), kSwitchTime);
    // The action keeps a reference to the card, so it must be cancelled before the card is
    // destroyed; resetTheme() does so through initBingoList().
    m_switchAct.run(sequence(combine(std::move(own), std::move(others)),
                             call([this, &card, shrink] { coverShrunkCard(card, shrink); })));
}

void CardStrip::coverShrunkCard(PanelBingo& card, bool cover)
{
    card.setWindowState(IWindow::WINDOW_STATE_VIRTUAL, cover);
    if (cover)
        m_container.addChild(m_BtnSwitchMask.get());
    else
        m_container.removeChild(m_BtnSwitchMask.get());
}
