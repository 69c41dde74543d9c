#pragma once

#include "game/net/IMsgDecoder.h"
#include "protocol/FrameSplitter.h"

/// Decodes the server's frames and logs each. A frame with an id that has no class becomes a `MsgUnknown`, and one
/// whose body does not fit its class is delivered with the fields that it has. The digest is the frame's MD5.
/// A frame of a class that the host or the game's own threads send is dropped, uncounted: the server may not say it.
class MsgDecoder final : public IMsgDecoder {
public:
    std::unique_ptr<IMsg> decodeMsg(std::string& digest, std::span<const uint8_t> chunk) override;
    bool isBroken() const override { return m_frames.isBroken(); }
    int32_t getRemainSize() const override { return static_cast<int32_t>(m_frames.getPending().size()); }
    const uint8_t* getRemainBuffer() const override { return m_frames.getPending().data(); }
    void reset() override { m_frames.reset(); }

private:
    FrameSplitter m_frames;
};
