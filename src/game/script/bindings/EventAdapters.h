#pragma once

#include "base/IEventDispatcher.h"
#include "game/script/bindings/Runtime.h"

/// Script functions as event handlers.
namespace script {

/// A function that is registered twice is called twice.
void registerEvent(IEventDispatcher* self, Text id, Function handler);
/// Removes every registration of the function for that id.
void unregisterEvent(IEventDispatcher* self, Text id, Function handler);
bool findRegisterEvent(const IEventDispatcher* self, Text id, Function handler);

/// Null unless `argument` is what a handler that is still running was given.
IEvent* toIEvent(void* argument);

}  // namespace script
