/*
 * Forwards a handler's sends and subscriptions to the single IMsgMgr, so that the header need not
 * include it.
 */
#include "game/net/IMsgHandler.h"

#include "game/net/IMsgMgr.h"

bool IMsgHandler::sendMessage(const IMsg& message)
{
    return IMsgMgr::getInstance().sendMessage(message);
}

bool IMsgHandler::subscribe(uint16_t id, IMsgHandler* handler, MsgFunction function)
{
    return IMsgMgr::getInstance().subscribeMessage(id, handler, std::move(function));
}
