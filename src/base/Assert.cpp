#include "base/Assert.h"

#include "base/Host.h"
#include "base/LogUtil.h"

void showAssertError(std::source_location where)
{
    const std::string place =
        strformat("%s function:%s line:%d", where.file_name(), where.function_name(), where.line());
    LogUtil::error("%s: %s", kAssertBoxTitle, place);
    Host::getInstance().showMessageBox(kAssertBoxTitle, place);
}
