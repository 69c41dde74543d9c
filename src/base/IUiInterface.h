#pragma once

#include "base/Host.h"

#include <cstdint>
#include <string>

class IEvent;

/// Calls Lua functions by reference, for the layers below the script engine. Each call gives the function's integer
/// result.
class ScriptCaller {
public:
    virtual ~ScriptCaller() = default;

    virtual int32_t call(int32_t handler) = 0;
    virtual int32_t call(int32_t handler, float value) = 0;
    virtual int32_t call(int32_t handler, IEvent& event) = 0;
};

/// What the UI needs from outside itself: the platform's dialogs and the script engine. Render thread only.
class IUiInterface {
public:
    static IUiInterface& getInstance();

    /// `done` runs later with the typed text, unless the player cancels.
    void showInputBox(const std::string& title, const std::string& text, INPUT_BOX_MODE mode, INPUT_BOX_FLAG flag,
                      int32_t maxLength, Host::InputCallback done);
    void showMessageBox(const std::string& title, const std::string& message);

    /// The script engine installs itself here while it lives; event dispatchers then reach their script handlers too.
    /// Without one the calls below do nothing and give 0.
    void setScriptCaller(ScriptCaller* caller);
    int32_t executeScriptFunc(int32_t handler);
    int32_t executeScriptFunc1F(int32_t handler, float value);
    int32_t executeScriptEvent(IEvent& event, int32_t handler);

private:
    ScriptCaller* m_scripts = nullptr;
};
