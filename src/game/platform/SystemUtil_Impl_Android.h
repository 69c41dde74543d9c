/*
 * Serves the device facts from a copy made when the single instance is built, at the first
 * `getInstance` call, and leaves messages, files, sealing and memory to the functions defined
 * outside the class. The host's facts must therefore be in place before that call.
 */
#pragma once

#include "game/platform/DeviceFacts.h"
#include "game/platform/ISystemUtil.h"

/// `ISystemUtil` over the installed `Host` and a Linux kernel. Every host presents itself as an Android device.
class SystemUtil_Impl_Android final : public ISystemUtil {
public:
    static constexpr int32_t kDevicePlatform = 2;

    const std::string& getDeviceId() const override { return m_facts.deviceId; }
    const std::string& getDeviceModel() const override { return m_facts.deviceModel; }
    int32_t getDevicePlatform() const override { return kDevicePlatform; }
    const std::string& getAppleGameCenterId() const override;
    const std::string& getAndroidId() const override { return m_facts.androidId; }
    const std::string& getLocalMacAddress() const override { return m_facts.localMacAddress; }
    const std::string& getIMEI() const override { return m_facts.imei; }
    const std::string& getPackageName() const override { return m_facts.packageName; }
    const std::string& getVersionName() const override { return m_facts.versionName; }
    // Unlike the other facts, this reads the shared record itself, so accounts filled in after
    // construction do show up.
    const std::vector<std::string>& getAccounts() const override { return DeviceFacts::getInstance().accounts; }

    bool sendLocalMessage(const IMsg& msg) override;

    std::string getExternalFileDir() const override;
    bool makeDir(const std::string& path) override;
    bool checkFileExist(const std::string& path) const override;
    bool removeFile(const std::string& path) override;

    std::optional<std::string> protect(std::string_view secret) override;
    std::optional<std::string> unprotect(std::string_view stored) override;
    // Looks at the marker only and does not ask the host, so true does not promise that
    // `unprotect` will succeed.
    bool isProtected(std::string_view stored) const override;

    int64_t getTotalPhysicsMemory() const override;
    int64_t getFreePhysicsMemory() const override;
    int64_t getProcessAvaMemory() const override;
    int64_t getProcessMemoryHWM() const override;

private:
    // Being const, it never changes, so the references that the getters return stay valid as long
    // as this object.
    const DeviceFacts m_facts = DeviceFacts::getInstance();  ///< A copy, so that any thread may read it.
};
