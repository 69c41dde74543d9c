#pragma once

#include "ui/widgets/Picture.h"

class Label;

/// A badge with a count in its child "m_LblCount". It is hidden at 0 and reads "!" above 10.
class PictureCountTip : public Picture {
public:
    bool postAttachedFromXml() override;

    void setCount(int count);
    [[nodiscard]] int getCount() const { return m_count; }

protected:
    /// It draws as a picture does; the count is its label's.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PictureCountTip>(); }

private:
    Label* m_LblCount = nullptr;
    int m_count = 0;
};
