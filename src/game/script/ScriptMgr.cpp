#include "game/script/ScriptMgr.h"

#include "base/FileUtil.h"
#include "base/LogUtil.h"
#include "engine/LuaEngine.h"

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
    const std::optional<std::string> source = FileUtil::readFileIntoString(path);
    if (!source) {
        LogUtil::error("Load script from file failed %s", path);
        return false;
    }
    m_engine = std::make_unique<engine::LuaEngine>();
    return m_engine->run(*source, path);
}

void ScriptMgr::clearScriptFile()
{
    m_engine.reset();
}
