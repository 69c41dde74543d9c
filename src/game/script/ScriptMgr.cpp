/*
 * Runs one script at a time in a Lua engine paired with a record of the script's objects, which
 * are created together and dropped together.
 */
#include "game/script/ScriptMgr.h"

#include "base/FileUtil.h"
#include "base/LogUtil.h"
#include "engine/LuaEngine.h"
#include "game/script/ScriptObjects.h"
#include "game/script/bindings/Runtime.h"

ScriptObjects& ScriptObjects::current()
{
    return *ScriptMgr::getInstance().m_objects;
}

ScriptMgr::ScriptMgr() = default;
ScriptMgr::~ScriptMgr() = default;

ScriptMgr& ScriptMgr::getInstance()
{
    static ScriptMgr instance;
    return instance;
}

bool ScriptMgr::runScriptFile(const std::string& path)
{
    if (m_engine)
        return false;
    // Read before anything is created, so a failed read leaves no engine behind and a later call
    // can try again.
    const std::optional<std::string> source = FileUtil::readFileIntoString(path);
    if (!source) {
        LogUtil::error("Load script from file failed %s", path);
        return false;
    }
    m_engine = std::make_unique<engine::LuaEngine>();
    // Must exist before the script runs, since the bindings reach it through
    // `ScriptObjects::current()`.
    m_objects = std::make_unique<ScriptObjects>();
    script::openInterface(m_engine->state());
    return m_engine->run(*source, path);
}

void ScriptMgr::clearScriptFile()
{
    // The engine first, so that no handler runs while the objects die.
    m_engine.reset();
    m_objects.reset();
}
