#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class AudioOutput;

/// Priorities of the system log, numbered as Android numbers them.
enum class LogPriority { Debug = 3, Info = 4, Error = 6 };

/// What may be typed into the platform's input dialog.
enum class INPUT_BOX_MODE { Any = 0, Email = 1, Numeric = 2, SingleLine = 6 };

/// How the input dialog treats the text. Sensitive text is shown but kept from the keyboard's dictionary.
enum class INPUT_BOX_FLAG { Password = 0, Sensitive = 1 };

struct InputDialogRequest {
    std::string title;
    std::string text;
    INPUT_BOX_MODE mode = INPUT_BOX_MODE::SingleLine;
    INPUT_BOX_FLAG flag = INPUT_BOX_FLAG::Sensitive;
    int32_t maxLength = 0;  ///< In code points; 0 or less means no limit.
};

/// Where the game's files are. Every path is absolute and ends in "/".
struct HostDirectories {
    std::string assets;         ///< The built-in content; read only.
    std::string externalFiles;  ///< Downloads and their indexes.
    std::string settings;       ///< The user-defaults file.
};

/// Everything that the library asks of the platform. Java, the desktop and the tests each implement it.
///
/// `log` may be called on any thread, everything else on the render thread only. A host never calls back into the
/// library from inside one of these operations.
class Host {
public:
    using InputCallback = std::function<void(const std::string& text)>;

    /// The installed host; without one, a host that prints errors and does nothing else.
    static Host& getInstance();
    /// Installs `host`, which must outlive its use, and returns the one before it. Null uninstalls.
    static Host* install(Host* host);

    virtual ~Host() = default;

    virtual void log(LogPriority priority, const std::string& line) = 0;
    virtual HostDirectories directories() const = 0;

    /// Returns at once; the game goes on behind the box.
    virtual void showMessageBox(const std::string& title, const std::string& text) = 0;
    /// Returns at once. `done` runs later on the render thread, and not at all when the player cancels.
    virtual void showInputDialog(const InputDialogRequest& request, InputCallback done) = 0;
    virtual void setKeyboardVisible(bool visible) = 0;

    /// Takes one local message: 16-bit total length, 16-bit id, body.
    virtual void sendLocalFrame(std::span<const uint8_t> frame) = 0;

    virtual void pushNotification(const std::string& text, const std::string& title, int64_t delayMs,
                                  int32_t maxNotify) = 0;
    virtual void delNotificationJ(const std::string& text, const std::string& title, int64_t delayMs) = 0;

    virtual AudioOutput& audio() = 0;

    /// Seals a secret with a key bound to this device; nothing when the key storage fails.
    virtual std::optional<std::string> protect(std::string_view secret) = 0;
    /// Opens what `protect` sealed; nothing when it was altered or sealed elsewhere.
    virtual std::optional<std::string> unprotect(std::string_view sealed) = 0;

    /// The game has ended: the host stops drawing frames and shuts the library down.
    virtual void quit() = 0;
};
