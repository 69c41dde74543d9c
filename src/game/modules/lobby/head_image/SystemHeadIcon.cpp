#include "game/modules/lobby/head_image/SystemHeadIcon.h"

#include "game/custom_controls/UserImage.h"

bool SystemHeadIcon::postAttachedFromXml()
{
    m_PicHead = requireChild<UserImage>("m_PicHead");
    m_PicSelect = requireChild("m_PicSelect");
    setSelectedState(false);
    return true;
}

void SystemHeadIcon::setSystemHeadId(int32_t headId)
{
    m_systemHeadId = headId;
    m_PicHead->setSystemHeadId(headId);
}

void SystemHeadIcon::setVornId(int64_t vornId)
{
    m_systemHeadId = 0;
    m_PicHead->setVornId(vornId);
}
