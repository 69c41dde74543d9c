#pragma once

#include "game/utils/PlatformUtil.h"

#include <cstdint>
#include <string>
#include <vector>

class StreamReader;
class StreamWriter;

/// The current account, and the last three that signed in on this device. Both are kept in the settings store, with
/// their access keys sealed by the device.
class AccountMgr {
public:
    struct ACCOUNT_INFO_tag {
        LOGIN_PLATFORM platform = LOGIN_PLATFORM::GUEST;
        int64_t time = 0;   ///< Of the sign-in, in seconds since the epoch.
        std::string token;  ///< The access key. Never log it.
        int64_t vornId = 0;
        std::string name;
        std::string picUrl;
        std::string account;  ///< What the player typed, or the platform reported.
        bool bound = false;

        /// The name, or else the platform and the id.
        std::string getDisplayName() const;

        bool operator==(const ACCOUNT_INFO_tag&) const = default;
    };

    static AccountMgr& getInstance();

    /// Reads the store. A key that this device cannot open is read as empty, which asks for a fresh sign-in.
    bool initialize();
    bool reset() { return true; }
    void terminate();

    const ACCOUNT_INFO_tag& getCurrentAccount() const { return m_current; }
    /// Newest first.
    const std::vector<ACCOUNT_INFO_tag>& getHistoryAccounts() const { return m_history; }

    // These three change only the memory; `flush` writes the store.

    /// Also moves the account to the front of the history.
    void setCurrentAccount(const ACCOUNT_INFO_tag& account);
    void addLoginedAccount(ACCOUNT_INFO_tag account);
    void clearCurrentAccount() { m_current = {}; }

    void flush() const;
    static void flushCurrentAccount(const ACCOUNT_INFO_tag& account);
    void flushHistoryAccount() const;

    void saveToBuffer(StreamWriter& writer) const;
    /// Appends the whole entries that the record holds.
    void loadFromData(StreamReader& reader);

private:
    ACCOUNT_INFO_tag m_current;
    std::vector<ACCOUNT_INFO_tag> m_history;
    bool m_initialized = false;
};
