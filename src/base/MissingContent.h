#pragma once

#include <functional>
#include <string_view>

/// Where code says that it asked for a piece of content that does not exist. The game goes on without it; tests
/// listen and fail.
namespace MissingContent {

using Listener = std::function<void(std::string_view kind, std::string_view name)>;

/// `kind` is a plain word: "style", "piece", "window class", "clip", "sound"... Each name is logged once, however
/// often it is asked for; the listener hears every report. Callable from any thread.
void report(std::string_view kind, std::string_view name);

/// Replaces the one listener; an empty function removes it.
void setListener(Listener listener);

}  // namespace MissingContent
