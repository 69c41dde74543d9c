#include "game/modules/login/AccountMgr.h"

#include "base/Base64.h"
#include "base/Localization.h"
#include "base/StreamReader.h"
#include "base/StreamWriter.h"
#include "base/StringUtil.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/platform/ISystemUtil.h"
#include "protocol/IMsg.h"

namespace {

using Account = AccountMgr::ACCOUNT_INFO_tag;

constexpr size_t kHistorySize = 3;

std::string seal(const std::string& token)
{
    return ISystemUtil::getInstance().protect(token).value_or("");
}

std::string unseal(const std::string& stored)
{
    return ISystemUtil::getInstance().unprotect(stored).value_or("");
}

void writeAccount(const Account& account, StreamWriter& writer)
{
    writer.write(account.platform);
    writer.write(account.time);
    IMsg::writeString(seal(account.token), writer);
    writer.write(account.vornId);
    for (const std::string* text : {&account.name, &account.picUrl, &account.account})
        IMsg::writeString(*text, writer);
    writer.write(account.bound);
}

bool readAccount(Account& account, StreamReader& reader)
{
    const bool whole = reader.read(account.platform) && reader.read(account.time) &&
                       IMsg::readString(account.token, reader) && reader.read(account.vornId) &&
                       IMsg::readString(account.name, reader) && IMsg::readString(account.picUrl, reader) &&
                       IMsg::readString(account.account, reader) && reader.read(account.bound);
    account.token = unseal(account.token);
    return whole;
}

}  // namespace

std::string AccountMgr::ACCOUNT_INFO_tag::getDisplayName() const
{
    if (!name.empty())
        return name;
    return strformat(locateGetTranslation("%s %lld"), PlatformUtil::getPlatformName(platform), vornId);
}

AccountMgr& AccountMgr::getInstance()
{
    static AccountMgr instance;
    return instance;
}

bool AccountMgr::initialize()
{
    using enum GAME_SETTING;
    const GameSettingMgr& settings = GameSettingMgr::getInstance();
    m_current = {
        .platform = static_cast<LOGIN_PLATFORM>(
            settings.getInt(LAST_LOGIN_PLATFORM, static_cast<int32_t>(LOGIN_PLATFORM::GUEST))),
        .time = settings.getInt64(LAST_LOGIN_TIME),
        .token = unseal(settings.getString(LAST_ACCESS_TOKEN)),
        .vornId = settings.getInt64(LAST_LOGIN_VORN_ID),
        .name = settings.getString(LAST_LOGIN_NAME),
        .picUrl = settings.getString(LAST_LOGIN_PIC_URL),
        .account = settings.getString(LAST_LOGIN_ACCOUNT),
        .bound = settings.getBool(LAST_LOGIN_BINDED),
    };

    const std::string history = base64_decode(settings.getString(ACCOUNT_HISTORY));
    StreamReader reader(asBytes(history));
    m_history.clear();
    loadFromData(reader);
    m_initialized = true;
    return true;
}

void AccountMgr::terminate()
{
    // After a start that failed earlier, flushing would replace the stored account with blanks.
    if (std::exchange(m_initialized, false))
        flush();
}

void AccountMgr::setCurrentAccount(const ACCOUNT_INFO_tag& account)
{
    m_current = account;
    addLoginedAccount(m_current);
}

void AccountMgr::addLoginedAccount(ACCOUNT_INFO_tag account)
{
    if (account.vornId == 0)
        return;
    std::erase_if(m_history, [&](const Account& other) { return other.vornId == account.vornId; });
    m_history.insert(m_history.begin(), std::move(account));
    m_history.resize(std::min(m_history.size(), kHistorySize));
}

void AccountMgr::flush() const
{
    flushCurrentAccount(m_current);
    flushHistoryAccount();
}

void AccountMgr::flushCurrentAccount(const ACCOUNT_INFO_tag& account)
{
    using enum GAME_SETTING;
    GameSettingMgr& settings = GameSettingMgr::getInstance();
    settings.setInt(LAST_LOGIN_PLATFORM, static_cast<int32_t>(account.platform));
    settings.setInt64(LAST_LOGIN_TIME, account.time);
    settings.setString(LAST_ACCESS_TOKEN, seal(account.token));
    settings.setInt64(LAST_LOGIN_VORN_ID, account.vornId);
    settings.setString(LAST_LOGIN_NAME, account.name);
    settings.setString(LAST_LOGIN_PIC_URL, account.picUrl);
    settings.setString(LAST_LOGIN_ACCOUNT, account.account);
    settings.setBool(LAST_LOGIN_BINDED, account.bound);
}

void AccountMgr::flushHistoryAccount() const
{
    StreamWriter writer;
    saveToBuffer(writer);
    GameSettingMgr::getInstance().setString(GAME_SETTING::ACCOUNT_HISTORY, base64_encode(asText(writer.getBytes())));
}

void AccountMgr::saveToBuffer(StreamWriter& writer) const
{
    writer.write(static_cast<int32_t>(m_history.size()));
    for (const Account& account : m_history)
        writeAccount(account, writer);
}

void AccountMgr::loadFromData(StreamReader& reader)
{
    int32_t count = 0;
    reader.read(count);
    for (Account account; count > 0 && readAccount(account, reader); --count)
        m_history.push_back(account);
}
