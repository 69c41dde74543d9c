/*
 * Passes dialog requests on to the host and script calls to the one installed caller, all through
 * a shared instance. Installing a caller also gives the event dispatchers a runner, so a
 * dispatched event with a script handler comes back through this instance.
 */
#include "base/IUiInterface.h"

#include "base/IEventDispatcher.h"

IUiInterface& IUiInterface::getInstance()
{
    static IUiInterface instance;
    return instance;
}

void IUiInterface::showInputBox(const std::string& title, const std::string& text, INPUT_BOX_MODE mode,
                                INPUT_BOX_FLAG flag, int32_t maxLength, Host::InputCallback done)
{
    Host::getInstance().showInputDialog({title, text, mode, flag, maxLength}, std::move(done));
}

void IUiInterface::showMessageBox(const std::string& title, const std::string& message)
{
    Host::getInstance().showMessageBox(title, message);
}

void IUiInterface::setScriptCaller(ScriptCaller* caller)
{
    m_scripts = caller;
    // The runner is a plain function pointer, so the lambda captures nothing and finds the current
    // caller through the instance at each event.
    IEventDispatcher::setScriptRunner(
        [](IEvent& event, int32_t handler) { getInstance().executeScriptEvent(event, handler); });
}

int32_t IUiInterface::executeScriptFunc(int32_t handler)
{
    return m_scripts ? m_scripts->call(handler) : 0;
}

int32_t IUiInterface::executeScriptFunc1F(int32_t handler, float value)
{
    return m_scripts ? m_scripts->call(handler, value) : 0;
}

int32_t IUiInterface::executeScriptEvent(IEvent& event, int32_t handler)
{
    return m_scripts ? m_scripts->call(handler, event) : 0;
}
