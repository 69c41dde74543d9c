#pragma once

#include "ui/widgets/Picture.h"

#include <cstdint>

class Label;

/// A ball that shows a bingo's rank, as "2nd".
class PictureRankInfoItem : public Picture {
public:
    bool postAttachedFromXml() override;
    void setRank(int32_t rank);

protected:
    /// It draws as a picture does, with its rank on child labels.
    [[nodiscard]] bool retainsDrawing() const override { return isExactly<PictureRankInfoItem>(); }

private:
    Label* m_LblRank = nullptr;
    Label* m_LblRankTail = nullptr;
};
