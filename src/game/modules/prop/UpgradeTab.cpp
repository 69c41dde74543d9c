/*
 * Shows or hides one tab's mark and page, and animates its emblem, a clip bound to a host window
 * that circles around its place in the layout. setEmblemHost has to come before setEmblemActive,
 * which uses the host unchecked.
 */
#include "game/modules/prop/UpgradeTab.h"

#include "game/effects/MovieClipParticle.h"
#include "game/modules/prop/PanelSpecialAbility.h"
#include "ui/action/Actions.h"

UpgradeTab::UpgradeTab(IEventDispatcher* screen, std::string emblemFile, float emblemScale)
    : m_emblemFile(std::move(emblemFile)), m_emblemScale(emblemScale), m_orbit(screen)
{}

UpgradeTab::~UpgradeTab() = default;

void UpgradeTab::setEmblemHost(IWindow* host)
{
    m_emblemHost = host;
    // Read before any orbit moves the host, since this point is both the centre and the resting
    // place.
    m_emblemHome = host->getPosition();
}

void UpgradeTab::setEmblemActive(bool active)
{
    // The clip is created at first use, and a failed creation is tried again at the next call.
    if (!m_emblem) {
        m_emblem = MovieClipParticle::create(m_emblemFile);
        if (m_emblem) {
            m_emblem->setScale(m_emblemScale);
            m_emblem->bindToWindow(m_emblemHost, Effect::kFollowing);
        }
    }
    if (m_emblem)
        m_emblem->play(active ? 1 : 0, true, MovieClipParticle::kEndless);

    constexpr float kRadius = 5;
    constexpr float kFullTurn = 6.28f;
    constexpr float kPeriod = 2;
    if (!active) {
        m_orbit.cancel();
        // Cancelling may leave the host anywhere on the circle.
        m_emblemHost->setPosition(m_emblemHome);
    } else if (!m_orbit.isActive()) {
        m_orbit.run(act::loop(act::kForever, std::make_unique<ActionEllipse>(m_emblemHost, m_emblemHome, kRadius,
                                                                             kRadius, 0, kFullTurn, kPeriod)));
    }
}

void UpgradeTab::setSelected(bool selected) const
{
    selectionMark->setVisible(selected);
    page->setVisible(selected);
}
