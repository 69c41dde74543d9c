#include "game/modules/login/IBindHandler.h"

std::optional<AccountReply> IBindHandler::parseJson(LOGIN_PLATFORM platform, const LoadDataEvent& event)
{
    AccountReply reply = AccountReply::read(event);
    HandlerBindEvent failure(platform, RESULT::SERVICE_ERROR, reply.errorText);
    switch (reply.status) {
    case AccountReply::Status::Ok: return reply;
    case AccountReply::Status::RequestFailed: failure.result = RESULT::REQUEST_FAILED; break;
    case AccountReply::Status::NotJson: failure.result = RESULT::PARSE_DATA_FAILED; break;
    case AccountReply::Status::Refused: failure.errorCode = reply.errorCode; break;
    }
    dispatchEvent(failure);
    return std::nullopt;
}
