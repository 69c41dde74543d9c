/*
 * Takes the place of the phone: calls from the library end up in public lists and flags that a
 * test reads. The constructor installs it and the destructor puts the previous host back. Log
 * lines have a mutex of their own; the other records are kept without a lock. Local frames are
 * stored both as bytes and decoded, and sent() picks from the decoded ones.
 */
#include "support/RecordingHost.h"

#include "android/Bridge.h"
#include "base/Assert.h"
#include "base/StringUtil.h"
#include "phone/KeyStore.h"
#include "phone/PhoneServices.h"
#include "protocol/MsgFrame.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

// The earlier device facts were copied when the members were initialised, before this body
// overwrites them.
RecordingHost::RecordingHost(std::filesystem::path dataDirectory) : m_dataDirectory(std::move(dataDirectory))
{
    // Only a directory made here is held in m_ownDirectory; one that the caller passed is left in
    // place.
    if (m_dataDirectory.empty())
        m_dataDirectory = m_ownDirectory.emplace().path();
    std::filesystem::create_directories(m_dataDirectory / "files");
    std::filesystem::create_directories(m_dataDirectory / "settings");
    m_previousHost = Host::install(this);

    lottaroo::setDeviceId(kDeviceId);
    lottaroo::setDeviceModel("Test Phone");
    lottaroo::setVersionName(kVersionName);
    lottaroo::setPackageName("com.vorn.tesku.lottaroo");
    lottaroo::setAccounts(desktop::PhoneServices::kGoogleAccount);
}

RecordingHost::~RecordingHost()
{
    Host::install(m_previousHost);
    DeviceFacts::getInstance() = m_previousFacts;
    // Assert boxes that the test took are gone from the list by now, so just the leftovers are
    // reported.
    for (const std::string& place : takeAssertErrors())
        ADD_FAILURE() << kAssertBoxTitle << ": " << place;
}

std::vector<std::string> RecordingHost::logLines() const
{
    // The result is copied under the lock, so the caller can walk through it while lines are still
    // being added.
    const std::lock_guard lock(m_logMutex);
    return m_logLines;
}

bool RecordingHost::logged(std::string_view part) const
{
    const std::lock_guard lock(m_logMutex);
    return std::ranges::any_of(m_logLines, [&](const auto& line) { return line.find(part) != std::string::npos; });
}

std::vector<std::string> RecordingHost::takeAssertErrors()
{
    std::vector<std::string> places;
    for (const MessageBox& box : messageBoxes) {
        if (box.title == kAssertBoxTitle)
            places.push_back(box.text);
    }
    // Boxes with other titles stay, in their order.
    std::erase_if(messageBoxes, [](const MessageBox& box) { return box.title == kAssertBoxTitle; });
    return places;
}

void RecordingHost::forgetRecords()
{
    // Exchanging each record with a fresh one gives its storage back, where clear() would keep a
    // vector's capacity.
    const auto release = [](auto&... records) { (std::exchange(records, {}), ...); };
    const std::lock_guard lock(m_logMutex);
    release(m_logLines, m_messages, localFrames, pushedNotifications, deletedNotifications);
}

void RecordingHost::submitInput(const std::string& text)
{
    // ASSERT_TRUE returns from this method on failure, so the callback below is not called without
    // a dialog.
    ASSERT_TRUE(inputDialog) << "no input dialog is open";
    // Dialog and callback are both cleared before the call, so the callback may open another
    // dialog without having it wiped out afterwards.
    inputDialog.reset();
    std::exchange(m_inputDone, {})(text);
}

void RecordingHost::log(LogPriority, const std::string& line)
{
    // The environment is looked up once per process; setting the variable after the first log line
    // changes nothing.
    static const bool print = std::getenv("LOTTAROO_LOG") != nullptr;
    if (print)
        std::fprintf(stderr, "%s\n", line.c_str());
    const std::lock_guard lock(m_logMutex);
    m_logLines.push_back(line);
}

HostDirectories RecordingHost::directories() const
{
    return {contentDirectory() / "assets/", m_dataDirectory / "files/", m_dataDirectory / "settings/"};
}

void RecordingHost::showMessageBox(const std::string& title, const std::string& text)
{
    messageBoxes.push_back({title, text});
}

void RecordingHost::showInputDialog(const InputDialogRequest& request, InputCallback done)
{
    inputDialog = request;
    m_inputDone = std::move(done);
}

void RecordingHost::sendLocalFrame(std::span<const uint8_t> frame)
{
    localFrames.emplace_back(frame.begin(), frame.end());
    DecodedFrame decoded = decodeFrame(frame);
    // The frame must hold exactly one message, with no bytes left over.
    EXPECT_TRUE(decoded.message && decoded.consumed == std::ssize(frame))
        << "a local frame of the wrong size: " << StringUtil::getBufferString(frame);
    // Stored even when decoding gave nothing, so that messages and localFrames share their
    // indexes; sent() passes over a null one.
    m_messages.push_back(std::move(decoded.message));
}

void RecordingHost::pushNotification(const std::string& text, const std::string& title, int64_t delayMs,
                                     int32_t maxNotify)
{
    pushedNotifications.push_back({text, title, delayMs, maxNotify});
}

void RecordingHost::delNotificationJ(const std::string& text, const std::string& title, int64_t delayMs)
{
    deletedNotifications.push_back({text, title, delayMs});
}

std::optional<std::string> RecordingHost::protect(std::string_view secret)
{
    // protect() and unprotect() open the same key file in the data directory, so a host on the
    // same directory uses it too.
    return keyStorageWorks ? desktop::KeyStore(m_dataDirectory / "device.key").seal(secret) : std::nullopt;
}

std::optional<std::string> RecordingHost::unprotect(std::string_view sealed)
{
    return keyStorageWorks ? desktop::KeyStore(m_dataDirectory / "device.key").open(sealed) : std::nullopt;
}
