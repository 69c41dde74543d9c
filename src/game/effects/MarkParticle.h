#pragma once

#include "game/effects/MovieClipParticle.h"
#include "game/effects/ParticleEvent.h"

#include <memory>
#include <string>

class LabelBMFont;

/// The daub of a bingo cell: a burst, then the experience rising from it. It raises PARTICLE_SUB_END when the daub is
/// done and PARTICLE_END when the label has gone; their pointer is the cell, or null if that has been destroyed.
/// A listener may delete the effect.
class MarkParticle final : public IEventDispatcher {
public:
    static constexpr const char* DEFALUT_MAKR_PARTIICLE = "movie_clips/click.xml";
    static inline int m_nTotalInst = 0;

    MarkParticle(IWindow* labelHost, int experience);
    ~MarkParticle() override;

    /// An empty path shows no burst.
    void setMarkParticlePath(std::string path) { m_clipFile = std::move(path); }
    /// Below 1 no label is shown.
    void setAddExp(int experience) { m_experience = experience; }
    void playMarkedAct(IWindow* cell);
    /// Takes the label away and forgets the cell.
    void destory();

private:
    void showBoom();
    void showExperience();
    void raiseForCell(std::string_view id);

    WeakRef<IWindow> m_cell;
    WeakRef<IWindow> m_labelHost;
    WeakRef<MovieClipParticle> m_boom;
    std::unique_ptr<LabelBMFont> m_label;
    std::string m_clipFile = DEFALUT_MAKR_PARTIICLE;
    int m_experience;
};
