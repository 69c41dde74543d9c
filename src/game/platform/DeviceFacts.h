#pragma once

#include <string>
#include <vector>

/// What the host has told the library about the device. It is filled before the first frame, and is not guarded.
struct DeviceFacts {
    static DeviceFacts& getInstance();

    std::string deviceId;
    std::string deviceModel;
    std::string versionName;
    std::string packageName;
    std::string androidId;
    std::string localMacAddress;
    std::string imei;
    std::string cpuType;
    std::string dumpFilePath;
    std::vector<std::string> accounts;
};

inline DeviceFacts& DeviceFacts::getInstance()
{
    static DeviceFacts facts;
    return facts;
}
