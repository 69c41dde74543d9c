#include "game/modules/login/AccountReply.h"

#include "game/loader/LoaderEvents.h"

AccountReply AccountReply::read(const LoadDataEvent& event)
{
    if (!event.isSuccess())
        return {.status = Status::RequestFailed};
    const JsonValue reply = JsonValue::parse(event.data);
    if (!reply.isObject())
        return {.status = Status::NotJson};
    if (const int32_t code = reply["errCode"].asInt(); code != 0)
        return {.status = Status::Refused, .errorCode = code, .errorText = reply["errStr"].asString()};
    return {.result = reply["result"]};
}
