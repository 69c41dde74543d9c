#pragma once

#include <memory>
#include <string>

class ScriptObjects;
namespace engine {
class LuaEngine;
}

/// Owns the game's one Lua engine, from the start of a script to its end. docs/scripting.md tells what a script finds.
class ScriptMgr {
public:
    static ScriptMgr& getInstance();

    bool initialize() { return true; }
    void terminate() {}

    /// Runs the file in a new engine, which stays for the handlers that the script has registered, also after an error.
    /// False when an engine exists already, the file cannot be read or the script fails.
    bool runScriptFile(const std::string& path);
    /// Not from inside the script.
    void clearScriptFile();

    /// Null while no script lives.
    engine::LuaEngine* getScriptEngine() const { return m_engine.get(); }

private:
    friend class ScriptObjects;

    ScriptMgr();
    ~ScriptMgr();

    std::unique_ptr<engine::LuaEngine> m_engine;
    std::unique_ptr<ScriptObjects> m_objects;
};
