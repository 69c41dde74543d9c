#pragma once

#include "ui/widgets/Picture.h"

class Label;

/// A badge with a count in its child "m_LblCount". It is hidden at 0 and reads "!" above 10.
class PictureCountTip : public Picture {
public:
    bool postAttachedFromXml() override;

    void setCount(int count);
    [[nodiscard]] int getCount() const { return m_count; }

private:
    Label* m_LblCount = nullptr;
    int m_count = 0;
};
