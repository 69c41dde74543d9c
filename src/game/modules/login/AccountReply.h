#pragma once

#include "base/JsonValue.h"

#include <cstdint>
#include <string>

class LoadDataEvent;

/// What the account service answered. A reply may hold an access key, so it is never logged.
struct AccountReply {
    enum class Status { Ok, RequestFailed, NotJson, Refused };

    static AccountReply read(const LoadDataEvent& event);

    /// The one row of a result that is a table, whether the service writes that as an object or as an array.
    JsonValue row() const { return result.isArray() ? result.at(0) : result["0"]; }

    Status status = Status::Ok;
    int32_t errorCode = 0;  ///< The service's own, when it refused.
    std::string errorText;
    JsonValue result;
};
