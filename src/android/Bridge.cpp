/*
 * Passes the host's calls on to the engine's and the game's shared objects, converting sizes,
 * coordinates and enums on the way. The host, the deployment and the dump directory have to be set
 * before the first `init`, which uses them to launch the game. After that `init` serves new GL
 * contexts, and `render` runs the frames until `shutDown`.
 */
#include "android/Bridge.h"

#include "android/crash/CrashReporter.h"
#include "base/Deployment.h"
#include "base/FileUtil.h"
#include "base/Host.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/UserDefaults.h"
#include "game/app/ApplicationDelegate.h"
#include "game/app/Lottaroo.h"
#include "game/platform/DeviceFacts.h"

namespace {

constexpr const char* kUserDefaultsFile = "user_defaults.json";

engine::Director& director()
{
    return engine::Director::getInstance();
}

engine::InputDispatcher& input()
{
    return engine::InputDispatcher::getInstance();
}

bool launch(engine::Size viewSize)
{
    const HostDirectories directories = Host::getInstance().directories();
    // The directory must exist before the defaults file is opened in it.
    FileUtil::makeDirectories(directories.settings);
    engine::Files::getInstance().setAssetRoot(directories.assets);
    // The two parts are joined with nothing between them, so the settings directory has to end in
    // a separator.
    engine::UserDefaults::getInstance().open(directories.settings + kUserDefaultsFile);
    director().setViewSize(viewSize);
    return director().launch(std::make_unique<ApplicationDelegate>());
}

}  // namespace

namespace lottaroo {

void attachHost(Host* host)
{
    Host::install(host);
}

bool loadDeployment(const std::string& path, std::string& error)
{
    auto settings = Deployment::load(path, error);
    // A failed load installs nothing and leaves any deployment that was installed before in place.
    if (settings)
        Deployment::install(std::move(*settings));
    return settings.has_value();
}

bool init(int32_t width, int32_t height)
{
    // A launched game gets its graphics back and keeps its view size; the width and height given
    // here are not used.
    if (director().isLaunched()) {
        director().restoreContext();
        return true;
    }
    // Installed before the launch, so that a crash during start-up is reported too. A directory
    // set after the first launch does not bring in the handler.
    if (const std::string& directory = DeviceFacts::getInstance().dumpFilePath; !directory.empty())
        installCrashReporter(directory);
    return launch({static_cast<float>(width), static_cast<float>(height)});
}

void setViewport(int32_t x, int32_t y, int32_t width, int32_t height)
{
    engine::Graphics::getInstance().setViewport(
        {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)});
}

bool render()
{
    return director().isLaunched() && director().runFrame();
}

void pause()
{
    director().enterBackground();
}

void resume()
{
    director().enterForeground();
}

void shutDown()
{
    if (director().isLaunched())
        director().shutDown();
}

void restartWith(SignIn signIn)
{
    // The number is passed on unchanged, so the values of `SignIn` must match those of
    // `LOGIN_PLATFORM`.
    Lottaroo::restartGame(static_cast<LOGIN_PLATFORM>(signIn), 0);
}

void touch(TouchPhase phase, int32_t finger, float x, float y)
{
    // The host counts y from the top and the engine from the bottom: in a view 800 high, a y of
    // 100 becomes 700.
    const engine::Vec2 point{x, director().viewSize().height - y};
    switch (phase) {
    case TouchPhase::Began: return input().touchBegan(finger, point);
    case TouchPhase::Moved: return input().touchMoved(finger, point);
    case TouchPhase::Ended: return input().touchEnded(finger, point);
    case TouchPhase::Cancelled: return input().touchCancelled(finger, point);
    }
}

void pressKey(Key key)
{
    // Any key other than Back is passed on as Menu.
    input().keyPressed(key == Key::Back ? engine::Key::Back : engine::Key::Menu);
}

void insertText(std::string_view text)
{
    input().insertText(text);
}

void deleteBackward()
{
    input().backspace();
}

void keyboardWillShow(float height)
{
    input().keyboardShowing({0, 0, director().viewSize().width, height});
}

void keyboardWillHide()
{
    input().keyboardHiding();
}

}  // namespace lottaroo
