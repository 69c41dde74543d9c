/*
 * Turns the server's byte stream into messages. Each chunk is appended to the splitter, which
 * hands out complete frames one by one; each is decoded and logged until one yields a message, and
 * that message is returned with its digest. Frames behind it stay in the splitter for the next
 * call, so null is what tells that no complete frame is left.
 */
#include "game/net/MsgDecoder.h"

#include "base/LogUtil.h"
#include "base/Md5.h"
#include "protocol/MsgCreatorSet.h"
#include "protocol/MsgFrame.h"
#include "protocol/MsgUnknown.h"

namespace {

std::unique_ptr<IMsg> decodeAndLog(std::span<const uint8_t> bytes)
{
    DecodedFrame frame = decodeFrame(bytes, MsgOrigin::Server);
    if (frame.status == DecodedFrame::Status::Refused) {
        LogUtil::error("refused message msgId=%d, size=%d: only the host or the game itself may send it", frame.id,
                       frame.size);
        return nullptr;
    }
    if (frame.status == DecodedFrame::Status::BadBody) {
        // The body did not parse, so an empty object of the class is made just to name it in the
        // log.
        const auto refuser = MsgCreatorSet::create(frame.id);
        LogUtil::error("parse message failed, type=%s, id=%d", refuser->getRtti().getClsName(), frame.id);
        return nullptr;
    }

    if (frame.message) {
        LogUtil::debug("receive message: type=%s, size=%d", frame.message->getRtti().getClsName(), frame.size);
    } else {
        LogUtil::error("unknown message msgId=%d, size=%d", frame.id, frame.size);
        frame.message = std::make_unique<MsgUnknown>(frame.id);
    }
    // A mismatch is only logged; the message is still delivered.
    if (frame.consumed != frame.size) {
        LogUtil::error("error decode message: type=%s, desire size=%d, read size=%d",
                       frame.message->getRtti().getClsName(), frame.size, frame.consumed);
    }
    return std::move(frame.message);
}

}  // namespace

std::unique_ptr<IMsg> MsgDecoder::decodeMsg(std::string& digest, std::span<const uint8_t> chunk)
{
    m_frames.append(chunk);
    for (auto frame = m_frames.next(); !frame.empty(); frame = m_frames.next()) {
        // A dropped frame does not end the search: a refused frame followed by a good one gives
        // the good one. With null, the digest keeps its old value.
        if (auto message = decodeAndLog(frame)) {
            digest = Md5::of(frame);
            return message;
        }
    }
    if (isBroken())
        LogUtil::error("bad frame length %d", getRemainBuffer()[0]);
    return nullptr;
}
