/*
 * Turns a host's byte frame into a message and hands it to the message manager's queue.
 * `sendDataToCpp` leaves it there, while `invokeMsg` also drains the queue in the same call.
 */
#include "android/Bridge.h"

#include "base/Assert.h"
#include "base/LogUtil.h"
#include "base/StreamReader.h"
#include "game/net/IMsgMgr.h"
#include "protocol/IMsg.h"
#include "protocol/MsgCreatorSet.h"

namespace {

std::unique_ptr<IMsg> parseLocalMessage(std::span<const uint8_t> bytes)
{
    StreamReader reader(bytes);
    uint16_t length = 0;
    uint16_t id = 0;
    // A frame begins with two 16-bit numbers, the length and the id. The length may be smaller
    // than the bytes given but not larger, and a frame too short for both is dropped.
    if (!reader.read(length) || length > bytes.size() || !reader.read(id))
        return nullptr;

    // The origin is checked before an object is made, so a refused or unknown id does not reach
    // `createMessage`.
    const std::optional<MsgOrigin> origin = MsgCreatorSet::originOf(id);
    if (!origin) {
        LogUtil::debug("unknown local message msgId=%d, size=%d", id, length);
        return nullptr;
    }
    if (origin != MsgOrigin::Host) {
        // The server's messages and those that the game's own threads post would pass for theirs.
        LogUtil::error("refused local message msgId=%d, size=%d: the host may not send it", id, length);
        return nullptr;
    }
    std::unique_ptr<IMsg> message = IMsgMgr::createMessage(id);
    const char* type = message->getRtti().getClsName();
    // The reader already stands behind the id, so the message reads just its own fields.
    if (!message->fromStream(reader)) {
        LogUtil::debug("parse local message failed, type=%s, id=%d", type, id);
        return nullptr;
    }
    LogUtil::debug("receive local message: type=%s, size=%d", type, length);
    return message;
}

}  // namespace

void lottaroo::sendDataToCpp(std::span<const uint8_t> frame)
{
    GAME_ASSERT(!frame.empty());
    if (auto message = parseLocalMessage(frame)) {
        LogUtil::debug("recvLocalMessage %s", message->getRtti().getClsName());
        IMsgMgr::getInstance().addDispatchMessage(std::move(message));
    }
}

void lottaroo::invokeMsg(std::span<const uint8_t> frame)
{
    // Even when this frame is dropped, the messages already waiting are dispatched below.
    sendDataToCpp(frame);
    IMsgMgr::getInstance().dispatchMessageQueue();
}
