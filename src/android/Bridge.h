#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#define LOTTAROO_EXPORT __attribute__((visibility("default")))

class Host;

/// Everything that a host can tell the library; `Host` is the other direction. The JNI entries, the desktop and the
/// tests all come in here. Unless a function says otherwise, call it on the render thread with the GL context current.
namespace LOTTAROO_EXPORT lottaroo {

// Before the first init

/// The host must stay until it is replaced, or detached with null.
void attachHost(Host* host);
/// False, with `error` naming the file and the key, when the deployment file is missing or malformed.
[[nodiscard]] bool loadDeployment(const std::string& path, std::string& error);

void setDeviceId(std::string_view id);        ///< At most 63 bytes are kept.
void setDeviceModel(std::string_view model);  ///< At most 127.
void setVersionName(std::string_view name);   ///< At most 63.
void setPackageName(std::string_view name);   ///< At most 127.
void setIMEI(std::string_view imei);
void setLocalMacAddress(std::string_view address);
void setAndroidId(std::string_view id);
void setCUPType(std::string_view cpuType);
/// Where crash dumps are written. A host that sets none gets no crash handler.
void setDumpFilePath(std::string_view directory);
/// Adds account names, joined by "|".
void setAccounts(std::string_view names);

/// 0 the game id, 1 the full version, 2 the crash-report URL, 3 the platform number, 4 the device id, 5 the version
/// name, 6 the dump directory; otherwise empty.
std::string getParam(int32_t index);

// Life cycle

/// Call for each new GL context. The first call starts the game in a view of that many pixels, and gives false when
/// it cannot start; a later one restores what the lost context held.
bool init(int32_t width, int32_t height);
/// Stretches the view over these pixels of the surface, counted from its bottom-left corner.
void setViewport(int32_t x, int32_t y, int32_t width, int32_t height);
/// Runs one frame. False when nothing was drawn: in the background, and once the game has ended.
bool render();
void pause();
void resume();
/// Signs off and releases everything. Harmless when the game does not run.
void shutDown();

/// The sign-ins to which no screen leads at start-up.
enum class SignIn { GooglePlus = 2, Vorn = 3, AppleGameCenter = 12, VornRegistration = 13 };
/// Starts the running game again with that sign-in.
void restartWith(SignIn signIn);

// Input

enum class TouchPhase { Began, Moved, Ended, Cancelled };
enum class Key { Back = 1, Menu = 2 };

/// The point is in pixels of the view, from its top-left corner.
void touch(TouchPhase phase, int32_t finger, float x, float y);
void pressKey(Key key);
void insertText(std::string_view text);
void deleteBackward();
/// The soft keyboard is about to cover that many pixels at the bottom of the view.
void keyboardWillShow(float height);
void keyboardWillHide();

// Local messages, one frame a call. A frame that does not decode is dropped.

/// Queues the message for the next drain. Callable from any thread.
void sendDataToCpp(std::span<const uint8_t> frame);
/// Queues the message, then dispatches the whole queue.
void invokeMsg(std::span<const uint8_t> frame);

}  // namespace LOTTAROO_EXPORT lottaroo
