/*
 * Exercises parts of the desktop program without opening its window: the command line, the text
 * entry and dialogs, and the audio output. Dialogs are driven by direct calls for typing, keys and
 * clicks, and then asked for their text, size or state. The audio case follows voice handles
 * through stop, reuse and release.
 */
#include "base/StringUtil.h"
#include "desktop/Options.h"
#include "desktop/SdlAudio.h"
#include "desktop/overlay/Dialog.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

using namespace desktop;
using namespace std::string_literals;

namespace {

// Puts a program name in front, as in the arguments of main(). The result holds either the options
// or an exit code, which is not zero when the arguments are refused.
std::variant<Options, int> parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "lottaroo");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data());
}

/// One second of silence: 8-bit mono at 8000 Hz.
const std::string kWave =
    "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x40\x1F\0\0"s +
    std::string(8000, '\x80');

}  // namespace

TEST(DesktopOptions, ReadsTheCommandLineAndRefusesNonsense)
{
    // The data directory is expected below this folder, so the result does not depend on the
    // user's home.
    setenv("XDG_DATA_HOME", "/data", 1);
    const auto options = std::get<Options>(parse({"--size", "800x600", "--sign-in", "register"}));
    EXPECT_EQ(options.height, 600);
    EXPECT_EQ(options.signIn, lottaroo::SignIn::VornRegistration);
    EXPECT_EQ(options.dataDirectory, "/data/lottaroo");

    const std::vector<const char*> refused[] = {
        {"--size", "800"}, {"--size", "0x0"}, {"--sign-in", "fax"}, {"--veteran", "--deployment", "file"}};
    for (const auto& arguments : refused)
        EXPECT_THAT(parse(arguments), testing::VariantWith<int>(testing::Ne(0))) << arguments[1];
}

TEST(DesktopDialog, EditsByCharactersWithinTheRequestsRules)
{
    TextEntry password({.text = "aé", .flag = INPUT_BOX_FLAG::Password, .maxLength = 4});
    password.moveCaret(-1);
    // The caret stands before the "é". The line break is dropped, and the limit of 4 characters
    // leaves room for just the emoji and "x".
    password.insert("😀\nxyz");
    EXPECT_EQ(password.text(), "a😀xé");
    password.eraseAfter();
    // The first call removed the "é"; at the end of the text this one does nothing. The next then
    // takes the "x" before the caret.
    password.eraseAfter();
    password.eraseBefore();
    EXPECT_EQ(password.text(), "a😀");
    EXPECT_EQ(password.shownText(), U"••");

    TextEntry number({.mode = INPUT_BOX_MODE::Numeric});
    number.eraseBefore();
    number.insert("1a-2");
    EXPECT_EQ(number.text(), "12");
}

TEST(DesktopDialog, DeliversOnlyAConfirmedText)
{
    std::vector<std::string> delivered;
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_RETURN}) {
        Dialog dialog({.text = "hi"}, [&](const std::string& text) { delivered.push_back(text); });
        dialog.type("!");
        dialog.pressKey({.sym = key});
        // Called after either key, but only Return has confirmed the text, so Escape delivers
        // nothing.
        dialog.deliver();
    }
    EXPECT_THAT(delivered, testing::ElementsAre("hi!"));
}

TEST(DesktopDialog, AMessageBoxGrowsToShowEveryLineUpToTheScreensHeight)
{
    const Font font((contentDirectory() / "assets/fonts/default.ttf").string(), 24);
    std::string place = "game/modules/in_game/HandlerGame.cpp\nfunction:void HandlerGame::onMsgCardInfo() line:412";
    Dialog fits("Assert error", place);
    fits.wrapMessage(font);
    EXPECT_EQ(fits.size().y, Dialog::kSize.y);

    // Each pass doubles the text, so its 2 lines become 16, enough to reach the height limit.
    for (int i = 0; i < 3; ++i)
        place += "\n" + place;
    Dialog grown("Assert error", place);
    grown.wrapMessage(font);
    EXPECT_EQ(grown.size().y, Dialog::kMaxHeight);

    // The button moves down with the bottom edge.
    grown.click({595, Dialog::kSize.y - 60});
    EXPECT_EQ(grown.state(), Dialog::State::Open);
    grown.click({595, Dialog::kMaxHeight - 60});
    EXPECT_EQ(grown.state(), Dialog::State::Confirmed);
}

TEST(DesktopAudio, AVoiceThatIsOverCannotTouchTheNextOnItsChannel)
{
    SdlAudio audio(true);
    for (const auto kind : {AudioOutput::ClipKind::Sample, AudioOutput::ClipKind::Stream}) {
        EXPECT_EQ(audio.loadClip("noise", asBytes("not a sound"), kind), 0u);
        const auto clip = audio.loadClip("silence", asBytes(kWave), kind);

        const auto first = audio.play(clip, true, 1);
        audio.stop(first);
        const auto second = audio.play(clip, true, 1);
        // The handle is stale by now. Were it to name just a channel, this would silence the
        // second voice.
        audio.stop(first);
        audio.stop(0);
        EXPECT_FALSE(audio.isPlaying(first));
        EXPECT_TRUE(audio.isPlaying(second));

        // Releasing a clip also ends the voices that play it, and playing it afterwards gives 0,
        // the handle of no voice.
        audio.releaseClip(clip);
        EXPECT_FALSE(audio.isPlaying(second));
        EXPECT_EQ(audio.play(clip, false, 1), 0u);
    }
}
