#pragma once

#include "game/effects/MovieClipParticle.h"
#include "ui/timeline/TimeLine.h"

/// Plays one clip on a window, until it has finished, the time limit has passed or the window is gone.
class MovieClipATL final : public TimeLine {
public:
    struct INFO_tag {
        engine::Ref<MovieClipParticle> clip{};  ///< Played as it is; when null one is made from `file`.
        std::string file{};
        WeakRef<IWindow> host{};
        bool timeLimited = false;
        float timeLimit = 0;
        int loops = 1;
        Point offset{};
        int movement = 0;
        bool removeAtEnd = true;  ///< Only a given clip can stay on the window.
        uint32_t nodeFlags = Effect::kCentred;
        float scale = 1;  ///< This and `additive` apply to a clip made from `file`.
        bool additive = false;
    };

    static engine::Ref<MovieClipATL> createATL(const INFO_tag& info, std::string name = "MovieClipATL");

private:
    MovieClipATL(const INFO_tag& info, std::string name);

    void onBegin() override;
    bool onInternalUpdate(float dt) override;
    void onInternalStop() override;
    void onInternalAbort() override { onInternalStop(); }

    INFO_tag m_info;
};
