#pragma once

#include "base/Random.h"
#include "protocol/IMsg.h"

#include <cstdint>
#include <vector>

/// Makes server messages that are well-formed and say anything: the values are small, extreme, plausible or random.
class MessageForger {
public:
    explicit MessageForger(Random& random) : m_random(random) {}

    /// Every id that can travel between the client and a server.
    static std::vector<uint16_t> ids();

    /// A frame of that id, with all of its fields made up.
    std::vector<uint8_t> forge(uint16_t id);
    /// Makes up a few of the fields. What is nearly true gets past a handler's first checks.
    void distort(IMsg& message);

private:
    Random& m_random;
};
