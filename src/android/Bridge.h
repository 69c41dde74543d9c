#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#define LOTTAROO_EXPORT __attribute__((visibility("default")))

class Host;

/// Everything that a host can tell the library; `Host` is the other direction. The JNI entries, the desktop and the
/// tests all come in here. Unless a function says otherwise, call it on the render thread with the GL context current.
namespace lottaroo {

// Before the first init

/// The host must stay until it is replaced, or detached with null.
LOTTAROO_EXPORT void attachHost(Host* host);
/// False, with `error` naming the file and the key, when the deployment file is missing or malformed.
[[nodiscard]] LOTTAROO_EXPORT bool loadDeployment(const std::string& path, std::string& error);

LOTTAROO_EXPORT void setDeviceId(std::string_view id);        ///< At most 63 bytes are kept.
LOTTAROO_EXPORT void setDeviceModel(std::string_view model);  ///< At most 127.
LOTTAROO_EXPORT void setVersionName(std::string_view name);   ///< At most 63.
LOTTAROO_EXPORT void setPackageName(std::string_view name);   ///< At most 127.
LOTTAROO_EXPORT void setIMEI(std::string_view imei);
LOTTAROO_EXPORT void setLocalMacAddress(std::string_view address);
LOTTAROO_EXPORT void setAndroidId(std::string_view id);
LOTTAROO_EXPORT void setCUPType(std::string_view cpuType);
/// Where crash dumps are written. A host that sets none gets no crash handler.
LOTTAROO_EXPORT void setDumpFilePath(std::string_view directory);
/// Adds account names, joined by "|".
LOTTAROO_EXPORT void setAccounts(std::string_view names);

/// 0 the game id, 1 the full version, 2 the crash-report URL, 3 the platform number, 4 the device id, 5 the version
/// name, 6 the dump directory; otherwise empty.
LOTTAROO_EXPORT std::string getParam(int32_t index);

// Life cycle

/// Call for each new GL context. The first call starts the game in a view of that many pixels, and gives false when
/// it cannot start; a later one restores what the lost context held.
LOTTAROO_EXPORT bool init(int32_t width, int32_t height);
/// Stretches the view over these pixels of the surface, counted from its bottom-left corner.
LOTTAROO_EXPORT void setViewport(int32_t x, int32_t y, int32_t width, int32_t height);
/// Runs one frame. False when nothing was drawn: in the background, and once the game has ended.
LOTTAROO_EXPORT bool render();
LOTTAROO_EXPORT void pause();
LOTTAROO_EXPORT void resume();
/// Signs off and releases everything. Harmless when the game does not run.
LOTTAROO_EXPORT void shutDown();

/// The sign-ins to which no screen leads at start-up.
enum class SignIn { GooglePlus = 2, Vorn = 3, AppleGameCenter = 12, VornRegistration = 13 };
/// Starts the running game again with that sign-in.
LOTTAROO_EXPORT void restartWith(SignIn signIn);

// Input

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class Key { Back = 1, Menu = 2 };

/// The point is in pixels of the view, from its top-left corner.
LOTTAROO_EXPORT void touch(TouchPhase phase, int32_t finger, float x, float y);
LOTTAROO_EXPORT void pressKey(Key key);
LOTTAROO_EXPORT void insertText(std::string_view text);
LOTTAROO_EXPORT void deleteBackward();
/// The soft keyboard is about to cover that many pixels at the bottom of the view.
LOTTAROO_EXPORT void keyboardWillShow(float height);
LOTTAROO_EXPORT void keyboardWillHide();

// Local messages, one frame a call. A frame that does not decode, or that only the server or the game itself may
// send, is dropped.

/// Queues the message for the next drain. Callable from any thread.
LOTTAROO_EXPORT void sendDataToCpp(std::span<const uint8_t> frame);
/// Queues the message, then dispatches the whole queue.
LOTTAROO_EXPORT void invokeMsg(std::span<const uint8_t> frame);

}  // namespace lottaroo
