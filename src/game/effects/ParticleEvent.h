#pragma once

#include "base/IEvent.h"
#include "ui/Geometry.h"

#include <cstdint>

/// What an effect tells its listeners. Each effect says which members it fills.
struct ParticleEvent : IEvent {
    using IEvent::IEvent;
    EVENT_ID(PARTICLE_END);
    EVENT_ID(PARTICLE_SUB_END);
    EVENT_ID(PARTICLE_CUSTOM);

    Point position;
    int64_t value = 0;
    void* pointer = nullptr;
};
