#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IMsg;

/// The device and the platform, as the game sees them. The facts are those that the host set before the first use,
/// and may be read on any thread.
class ISystemUtil {
public:
    static ISystemUtil& getInstance();

    virtual ~ISystemUtil() = default;

    virtual const std::string& getDeviceId() const = 0;
    virtual const std::string& getDeviceModel() const = 0;
    /// The platform's number on the publisher's services.
    virtual int32_t getDevicePlatform() const = 0;
    virtual const std::string& getAppleGameCenterId() const = 0;
    virtual const std::string& getAndroidId() const = 0;
    virtual const std::string& getLocalMacAddress() const = 0;
    virtual const std::string& getIMEI() const = 0;
    virtual const std::string& getPackageName() const = 0;
    virtual const std::string& getVersionName() const = 0;
    /// The Google accounts known to the device.
    virtual const std::vector<std::string>& getAccounts() const = 0;

    /// Frames a local message and hands it to the host. False, with nothing sent, when it cannot be encoded or is too
    /// long for a frame. Render thread only.
    virtual bool sendLocalMessage(const IMsg& msg) = 0;

    /// Where downloads are kept; it ends in "/".
    virtual std::string getExternalFileDir() const = 0;
    /// Creates a directory and its parents. True when it exists afterwards; false for "" and "/".
    virtual bool makeDir(const std::string& path) = 0;
    virtual bool checkFileExist(const std::string& path) const = 0;
    virtual bool removeFile(const std::string& path) = 0;

    /// A secret in a form that may be stored: marked text, sealed with a key bound to the device. The empty text stays
    /// empty. Nothing when the key storage fails; the secret must then not be stored at all.
    virtual std::optional<std::string> protect(std::string_view secret) = 0;
    /// The secret in what `protect` gave. An unmarked text, as older versions stored it, is returned as it is.
    /// Nothing when it was altered or sealed on another device.
    virtual std::optional<std::string> unprotect(std::string_view stored) = 0;
    virtual bool isProtected(std::string_view stored) const = 0;

    // Memory, in kB. The device's figures are -1 when unknown, the process's 0.

    virtual int64_t getTotalPhysicsMemory() const = 0;
    virtual int64_t getFreePhysicsMemory() const = 0;
    /// The process's proportional set size.
    virtual int64_t getProcessAvaMemory() const = 0;
    /// The process's peak resident size.
    virtual int64_t getProcessMemoryHWM() const = 0;
};
