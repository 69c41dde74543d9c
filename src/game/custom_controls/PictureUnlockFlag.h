#pragma once

#include "ui/widgets/Picture.h"

class Label;

/// The flag on something locked that tells, in its child "m_LblUnlcok", which level opens it.
class PictureUnlockFlag : public Picture {
public:
    bool postAttachedFromXml() override;

    void setUnlockLevel(int level);
    [[nodiscard]] int getUnlockLevel() const { return m_unlockLevel; }

protected:
    /// It draws as a picture does, with its level on a child label.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PictureUnlockFlag>(); }

private:
    Label* m_LblUnlcok = nullptr;
    int m_unlockLevel = 0;
};
