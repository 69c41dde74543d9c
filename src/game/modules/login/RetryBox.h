#pragma once

#include <cstdint>
#include <string>

class MsgBoxError;

/// Fills the error box with the offer to try a sign-in again, and returns it to be shown.
MsgBoxError& prepareRetryBox(int32_t errorCode, const std::string& description);
