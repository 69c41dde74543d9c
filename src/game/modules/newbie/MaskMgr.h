#pragma once

#include "base/IEventDispatcher.h"
#include "game/modules/newbie/NewbieScript.h"
#include "ui/Geometry.h"

#include <memory>

class PanelNewbie;
struct HandlerNewbieEvent;

/// Puts the guide's steps on the screen: at most one mask, one arrow and the text panel at a time.
class MaskMgr final : public IEventDispatcher {
public:
    using ORIENTATION = _ST_NEWBIE::ORIENTATION;

    static MaskMgr& getInstance();

    bool initialize();
    void terminate();
    void reset() { clearAllEvents(); }

    /// The step's mask, with its hole at `center`.
    void showMask(Point center, Size targetSize, const _ST_NEWBIE& step);
    void clearMask();
    /// The step's arrow, pointing at `point`, and its text.
    void showTextHint(Point point, const _ST_NEWBIE& step);
    void hideTextHint();

    /// Null for no orientation.
    [[nodiscard]] PanelNewbie* getPanelNewbie(ORIENTATION orientation) const;
    /// Follows an arrow that was shifted across the direction in which it points.
    [[nodiscard]] static Point adjustPosByArrowOffset(Point point, ORIENTATION orientation, float arrowX, float arrowY);

private:
    struct Panels;

    MaskMgr();
    ~MaskMgr() override;

    void onShowMaskHint(const HandlerNewbieEvent& event);
    void onPanelMaskNext();

    std::unique_ptr<Panels> m_panels;  ///< From `initialize` to `terminate`.
    Point m_holeCenter;
};
