#include "game/modules/login/RetryBox.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "game/modules/msg_box/MsgBoxError.h"

MsgBoxError& prepareRetryBox(int32_t errorCode, const std::string& description)
{
    MsgBoxError& box = MsgBoxError::getInstance();
    box.setupUi(locateGetTranslation("Retry?"), strformat(locateGetTranslation("Error ID #%d"), errorCode), description,
                locateGetTranslation("Retry"));
    return box;
}
