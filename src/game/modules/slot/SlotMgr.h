#pragma once

#include "base/IEventDispatcher.h"

/// Registers the packages that all slot themes share.
class SlotMgr : public IEventDispatcher {
public:
    static SlotMgr& getInstance();

    void terminate() { m_packagesAdded = false; }
    void reset() { m_packagesAdded = false; }

    /// Adds those that are on the device and current to the search path. True once all of them are there.
    bool onBasePackageLoaded();

private:
    bool m_packagesAdded = false;
};
