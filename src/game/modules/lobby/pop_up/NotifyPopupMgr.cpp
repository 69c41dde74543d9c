#include "game/modules/lobby/pop_up/NotifyPopupMgr.h"

#include "game/modules/lobby/pop_up/PopUps.h"

#include <utility>

NotifyPopupMgr& NotifyPopupMgr::getInstance()
{
    static NotifyPopupMgr instance(&createPopUp);
    return instance;
}

bool NotifyPopupMgr::reset()
{
    disposeNotification();
    m_paused = true;
    return true;
}

void NotifyPopupMgr::disposeNotification()
{
    m_queue.clear();
    m_popUps.clear();
    m_current = nullptr;
}

bool NotifyPopupMgr::addPopupInfo(NOTIFY_TYPE type)
{
    if (checkSingleExist(type))
        return false;
    if (createPopupObj(type))
        m_queue.insert(type);
    popupNextNofity();
    return true;
}

IPopUp* NotifyPopupMgr::createPopupObj(NOTIFY_TYPE type)
{
    std::unique_ptr<IPopUp>& popUp = m_popUps[type];
    if (!popUp)
        popUp = m_createPopUp(type);
    return popUp.get();
}

void NotifyPopupMgr::popupNextNofity()
{
    while (!m_paused && !m_current && !m_queue.empty()) {
        IPopUp* next = createPopupObj(m_queue.extract(m_queue.begin()).value());
        if (next->begin()) {
            m_current = next;
            next->registerEvent(IPopUpEvent::EVENT_NOTIFY_END, this, &NotifyPopupMgr::onPopupEnd);
        }
    }
}

void NotifyPopupMgr::onPopupEnd()
{
    std::exchange(m_current, nullptr)->unregisterEvent(this);
    popupNextNofity();
}
