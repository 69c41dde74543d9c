#pragma once

#include "base/IEventDispatcher.h"
#include "ui/Geometry.h"
#include "ui/action/ProtectedAction.h"

#include <functional>

class IWindow;
class Picture;

/// Shows where a collection item goes. The room's album pops up, the item flies to its place in it, and the album
/// shrinks into the collection icon of the lobby's bar, which looks in for the occasion.
class CollectionFlight : public IEventDispatcher {
public:
    /// It all happens on top of `layer`, which covers the screen. `album` is hidden but for the flight. Both must
    /// outlive this object.
    CollectionFlight(IWindow& layer, IWindow& album) : m_layer(layer), m_album(album) {}

    /// `place` is inside the album; `onPlaced` runs when the copy of `item` has become part of it.
    void play(const Picture& item, const IWindow& place, std::function<void()> onPlaced);
    /// Puts everything back at once.
    void stop();
    bool isPlaying() const { return m_steps.isActive(); }

private:
    ActionPtr flyItem(const Picture& item, const IWindow& place);
    void putAlbumAway();
    void restore();

    IWindow& m_layer;
    IWindow& m_album;
    IWindow* m_albumParent = nullptr;  ///< While the album is in the layer.
    Point m_albumHome;
    WeakRef<Picture> m_copy;
    ProtectedActionHandle m_steps{this};
};
