/*
 * Dispatchers know script handlers by integer references, so these adapters translate between a
 * function on the Lua stack and the references it is kept under.
 */
#include "game/script/bindings/EventAdapters.h"

#include "engine/LuaEngine.h"
#include "game/script/ScriptMgr.h"

#include <algorithm>

namespace script {

void registerEvent(IEventDispatcher* self, Text id, Function handler)
{
    self->registerEvent(id, handler.keep());
}

void unregisterEvent(IEventDispatcher* self, Text id, Function handler)
{
    // A function can be kept under several references, so each is tried.
    for (const int32_t reference : engine::LuaEngine::referencesOf(handler.lua, handler.index))
        self->unregisterEvent(id, reference);
}

bool findRegisterEvent(const IEventDispatcher* self, Text id, Function handler)
{
    return std::ranges::any_of(engine::LuaEngine::referencesOf(handler.lua, handler.index),
                               [&](int32_t reference) { return self->findRegisterEvent(id, reference); });
}

IEvent* toIEvent(void* argument)
{
    // Asked before the cast, since a script may still hold the argument after its handler has
    // returned. An engine must exist here.
    const bool running = ScriptMgr::getInstance().getScriptEngine()->findRunningCall(argument) != nullptr;
    return running ? static_cast<IEvent*>(argument) : nullptr;
}

}  // namespace script
