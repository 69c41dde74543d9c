#pragma once

#include "protocol/IMsg.h"

/// Stands in for a server frame whose id has no class, so that the frame is still seen and counted.
class MsgUnknown final : public IMsg {
public:
    explicit MsgUnknown(uint16_t id) : IMsg(id) {}

    const MsgRtti& getRtti() const override { return kOwnRtti; }
    bool fromStream(StreamReader&) override { return true; }
    bool toStream(StreamWriter&) const override { return true; }

private:
    static constexpr MsgRtti kOwnRtti{"MsgUnknown", &IMsg::kRtti};
};
