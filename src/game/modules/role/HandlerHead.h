#pragma once

#include "game/net/IMsgHandler.h"

#include <cstdint>
#include <vector>

/// The built-in heads that a player may choose from.
class HandlerHead : public IMsgHandler {
public:
    static HandlerHead& getInstance();

    bool initialize() override { return reset(); }
    bool terminate() override { return true; }
    bool reset() override;

    /// Appends the heads of config/head.xml, in its order.
    void loadHeadXml();

    const std::vector<int32_t>& getSystemHeadIds() const { return m_systemHeadIds; }
    int32_t getSystemHeadNum() const { return static_cast<int32_t>(m_systemHeadIds.size()); }

private:
    std::vector<int32_t> m_systemHeadIds;
};
