#pragma once

#include "game/script/ScriptMgr.h"
#include "support/OfflineGame.h"

#include <gtest/gtest.h>

#include <fstream>

/// The game with no server, and scripts that the test writes.
class ScriptTest : public testing::Test {
protected:
    ~ScriptTest() override { scripts.clearScriptFile(); }

    /// Ends the last script and runs this one.
    bool run(std::string_view source)
    {
        const std::filesystem::path file = game.dataDirectory() / "script.lua";
        std::ofstream(file, std::ios::binary) << source;
        scripts.clearScriptFile();
        return scripts.runScriptFile(file);
    }

    std::string lastLogLine() const { return game.logLines().back(); }

    OfflineGame game;
    ScriptMgr& scripts = ScriptMgr::getInstance();
};
