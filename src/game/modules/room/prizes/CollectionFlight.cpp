/*
 * Runs one flight as two action sequences held by m_steps. play() lifts the album into the layer
 * and flies a copy of the item to its place. putAlbumAway() then borrows the lobby's bar and
 * shrinks the album into its icon. Both the natural end and stop() go through restore(), which
 * uses m_albumParent to tell whether there is anything to undo.
 */
#include "game/modules/room/prizes/CollectionFlight.h"

#include "game/effects/UiAnimationUtil.h"
#include "game/modules/lobby/PanelLobby.h"
#include "game/modules/room/RewardFlights.h"
#include "ui/CoordinateUtil.h"
#include "ui/action/Actions.h"
#include "ui/widgets/Picture.h"

using namespace act;

namespace {

constexpr float kAlbumStartScale = 0.4f;
constexpr float kBarGap = 30;

ActionPtr overshooting(ActionPtr action)
{
    return eased(TweenUtil::TWEEN_TYPE_BACK, TweenUtil::EASE_OUT, std::move(action));
}

ActionPtr flash(IWindow* window)
{
    return sequence(whiten(window, 0, 1, 0.1f), whiten(window, 1, 0, 0.33f));
}

IWindow* collectionIcon()
{
    return PanelLobby::getInstance().getPanelBottomBar().requireChild("m_Panel1/m_PicCollect");
}

}  // namespace

void CollectionFlight::play(const Picture& item, const IWindow& place, std::function<void()> onPlaced)
{
    // Must come first: with a flight under way the album's parent is the layer, which would
    // otherwise be recorded as its home.
    stop();
    m_albumParent = m_album.getParent();
    m_albumHome = m_album.getPosition();
    CoordinateUtil::shiftLayer(&m_album, &m_layer);
    m_album.setScale(kAlbumStartScale);
    m_album.setVisible(true);

    m_steps.run(sequence(overshooting(scaleTo(&m_album, kAlbumStartScale, 1, 0.3f)), whiten(&m_album, 1, 0, 0.4f),
                         flyItem(item, place), call([this, onPlaced = std::move(onPlaced)] {
                             // Runs before the album shrinks, so the change it makes can be seen.
                             // If stop() comes earlier, onPlaced is never called.
                             onPlaced();
                             putAlbumAway();
                         })));
}

ActionPtr CollectionFlight::flyItem(const Picture& item, const IWindow& place)
{
    Picture* copy = liftCopy(item, m_layer);
    m_copy = copy;
    // Positions are top-left corners, so half the copy's size comes off: a centre of (300, 200)
    // and an 80 by 80 copy give (260, 160).
    const Point to = place.getScreenPositionCenter() - halfOf(copy->getSize());
    return sequence(moveTo(copy, copy->getPosition(), to, 0.2f),
                    scaleTo(copy, 1, place.getSize().width / copy->getSize().width, 0.15f), flash(copy),
                    call([copy] { copy->removeFromParent(); }));
}

void CollectionFlight::putAlbumAway()
{
    PanelLobby& lobby = PanelLobby::getInstance();
    IWindow* bar = &lobby.getPanelBottomBar();
    const Point rise{0, -bar->getSize().height};
    lobby.bindToScene(m_layer);
    // Subtracting the negative rise puts the bar below its place. With a height of 100 it starts
    // 130 below, and rising by 100 leaves it 30 below.
    bar->setPosition(lobby.getBottomPos() - rise + Point{0, kBarGap});
    bar->setVisible(true);
    bar->setWindowState(IWindow::WINDOW_STATE_VIRTUAL, true);
    m_album.bringToTop();

    IWindow* icon = collectionIcon();
    // The bar has not risen yet, so rise is added to aim at where the icon will be by then.
    const Point to = icon->getScreenPositionCenter() + rise - halfOf(m_album.getSize());
    m_steps.run(
        sequence(delay(0.18f), overshooting(moveBy(bar, rise, 0.25f)), delay(0.12f),
                 UiAnimationUtil::actMoveToAndScaleTo(&m_album, {1, 1}, {0, 0}, m_album.getPosition(), to, 0.5f),
                 call([icon] { icon->setVisible(true); }), flash(icon), moveBy(bar, rise * -1, 0.2f),
                 call([this] { restore(); })));
}

void CollectionFlight::stop()
{
    m_steps.cancel();
    restore();
}

void CollectionFlight::restore()
{
    if (!m_albumParent)
        return;
    if (m_copy)
        m_copy->removeFromParent();
    std::exchange(m_albumParent, nullptr)->addChild(&m_album);
    m_album.setPosition(m_albumHome);
    m_album.setVisible(false);

    PanelLobby& lobby = PanelLobby::getInstance();
    // The bar is in the layer only if putAlbumAway() was reached; before that the lobby has
    // nothing to undo.
    if (IWindow& bar = lobby.getPanelBottomBar(); bar.getParent() == &m_layer) {
        collectionIcon()->setVisible(false);
        bar.setWindowState(IWindow::WINDOW_STATE_VIRTUAL, false);
        lobby.restoreBottomPos();
    }
}
