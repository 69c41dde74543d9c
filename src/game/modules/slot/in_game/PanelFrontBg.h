#pragma once

#include "base/WeakRef.h"
#include "ui/Panel.h"

#include <cstdint>
#include <vector>

class Picture;

/// The frame of a slot machine, drawn over the reels.
class PanelFrontBg : public Panel {
public:
    bool postAttachedFromXml() override;

    /// The panel over the reels on which effects run; null once a track that was only lent to the frame has died.
    Panel* getParticleTrack() const { return m_PanelParticleTrack.get(); }
    /// The new track takes the place and the size of the old.
    bool replaceParticleTrack(Panel* track);
    /// The bar to the right of a reel; null outside 0 to 3.
    Picture* getSplitter(int32_t index) const;

protected:
    /// It draws as a panel does: what it shows is its children.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PanelFrontBg>(); }

private:
    WeakRef<Panel> m_PanelParticleTrack;
    std::vector<Picture*> m_splitters;
};
