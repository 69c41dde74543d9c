#pragma once

#include "ui/Panel.h"

class UserImage;

/// One cell of the avatar picker: a built-in head, or the account's photo.
class SystemHeadIcon : public Panel {
public:
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<SystemHeadIcon>(); }
    bool postAttachedFromXml() override;

    void setSystemHeadId(int32_t headId);
    /// 0 for the photo.
    [[nodiscard]] int32_t getSystemHeadId() const { return m_systemHeadId; }
    void setVornId(int64_t vornId);
    void setSelectedState(bool selected) { m_PicSelect->setVisible(selected); }

private:
    UserImage* m_PicHead = nullptr;
    IWindow* m_PicSelect = nullptr;
    int32_t m_systemHeadId = 0;
};
