/*
 * Prepares the game's window parsers, modal mask, settings and sounds on top of `UiTest` before
 * the test body runs, and takes the sound and font managers down after it.
 */
#pragma once

#include "game/app/Tables.h"
#include "game/custom_controls/rich_text/FontMgr.h"
#include "game/modules/game_setting/GameSettingMgr.h"
#include "game/sound/SoundMgr.h"
#include "game/utils/PieceInfoID.h"
#include "support/UiTest.h"
#include "ui/layout/UiParser.h"

/// A `UiTest` that also knows the game's window classes and hears its sounds.
class ControlsTest : public UiTest {
public:
    ControlsTest()
    {
        tables::addWindowParsers(UiParser::getInstance());
        ui.getModalScreen()->setMaskSize({1280, 720});
        ui.getModalScreen()->setMaskBgStyle(PieceInfoID::DEFAULT_MODAL_SCREEN_BGSTYLE);
        EXPECT_TRUE(GameSettingMgr::getInstance().initialize());
        EXPECT_TRUE(SoundMgr::getInstance().initialize());
    }

    ~ControlsTest() override
    {
        SoundMgr::getInstance().terminate();
        FontMgr::getInstance().terminate();
    }

    // Looks up the file behind the sound type and counts that file's plays, so types that share a
    // file are counted together.
    int timesPlayed(std::string_view soundType)
    {
        return host.audio().timesPlayed(SoundMgr::getInstance().getSoundInfo(soundType)->file);
    }
};
