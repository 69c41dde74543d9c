/*
 * Declares a time line that blends a clip's extra colour offset between two values, with different
 * results for stop and abort.
 */
#pragma once

#include "game/effects/MovieClipParticle.h"
#include "ui/timeline/ProxyTimeLine.h"

/// Fades the colour that is added to a clip.
class McColorOffsetATL final : public ProxyTimeLine {
public:
    struct INFO_tag {
        // A strong reference, so the clip outlives its window for as long as this time line
        // exists.
        engine::Ref<MovieClipParticle> clip{};
        Color startOffset = engine::kTransparent;
        // Stays on the clip as its extra offset after an abort.
        Color abortOffset = engine::kTransparent;
        Color endOffset = engine::kTransparent;
        float duration = 1;
    };

    static engine::Ref<McColorOffsetATL> createATL(const INFO_tag& info, std::string name = "McColorOffsetATL");

private:
    McColorOffsetATL(const INFO_tag& info, std::string name);

    void onStart() override;
    bool onInternalUpdate(float dt) override;
    void onInternalStop() override;
    void onInternalAbort() override;
    void showOffset(const Color& offset) const;

    INFO_tag m_info;
};
