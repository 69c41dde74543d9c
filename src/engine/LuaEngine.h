#pragma once

#include "base/IUiInterface.h"
#include "base/WeakRef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace engine {

/// One Lua state, with only those parts of the standard library that reach no file, no command and no bytecode.
/// While it lives it runs the script functions that dispatchers and actions hold by reference. One at a time, on the
/// main thread; it must not be destroyed from inside a call.
class LuaEngine final : public ScriptCaller {
public:
    LuaEngine();
    ~LuaEngine() override;

    lua_State* state() const { return m_state.get(); }

    /// Runs source text; `name` stands in its error messages. False, with the error logged, when it fails.
    bool run(std::string_view source, const std::string& name);

    /// Keeps the function at `index` of a thread's stack. No reference is ever given twice, not even by another engine,
    /// so one that an old script has left behind calls nothing.
    static int32_t keepFunction(lua_State* thread, int index);
    /// Every reference under which that function is kept, oldest first.
    static std::vector<int32_t> referencesOf(lua_State* thread, int index);

    // An error goes to the script's global `onScriptError`, or else to the log, and gives 0.
    int32_t call(int32_t handler) override;
    int32_t call(int32_t handler, float value) override;
    /// The function gets the event's address as a light user datum.
    int32_t call(int32_t handler, IEvent& event) override;

    /// Something that lives as long as a handler is busy with the event at `address`; null when none is.
    WeakReferable* findRunningCall(const void* address) const;

private:
    struct EventCall;

    template <class PushArguments>
    int32_t invoke(int32_t handler, PushArguments pushArguments);
    void logError() const;

    std::unique_ptr<lua_State, void (*)(lua_State*)> m_state;
    std::vector<EventCall*> m_eventCalls;
};

}  // namespace engine
