/*
 * Moves an effect on and off a window through the window's remove callback, which clears m_host
 * and runs onDetached.
 */
#include "game/effects/Effect.h"

#include "ui/UiSystem.h"

void Effect::attachTo(IWindow* host, uint32_t flags, uint32_t tag, Point offset)
{
    // The old window may hold the last reference, which detach gives up before addNode can take a
    // new one.
    const engine::Ref self(this);
    detach();
    if (!host || !host->addNode(this, flags, tag, offset))
        return;
    m_host = host;
    host->setNodeRemoveCb(this, [this] {
        m_host = nullptr;
        onDetached();
    });
}

void Effect::detach()
{
    if (m_host)
        m_host->removeNode(this);
}

void Effect::finish()
{
    const engine::Ref self(this);
    cancelWork();
    detach();
}

void Effect::finishAfter(float seconds)
{
    callAfter(seconds, [this] { finish(); });
}

Point Effect::screenCentre()
{
    return halfOf(UiSystem::getInstance().getDesignScreenSize());
}
