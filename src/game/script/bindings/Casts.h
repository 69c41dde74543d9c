#pragma once

#include <string_view>

class IEvent;
class IEventDispatcher;

namespace script {

/// Whether the object is of the class that scripts know by that name.
bool isInstance(const IEventDispatcher& object, std::string_view type);
bool isInstance(const IEvent& event, std::string_view type);

}  // namespace script
