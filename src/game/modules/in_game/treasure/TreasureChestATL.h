#pragma once

#include "ui/timeline/TimeLine.h"
#include "ui/widgets/Picture.h"

/// Something found in a cell: its picture pops out, drifts up and fades.
class TreasureChestATL final : public TimeLine {
public:
    struct INFO_tag {
        WeakRef<IWindow> parent;
        Point centre;
        std::unique_ptr<Picture> picture;  ///< Not null.
    };

    static engine::Ref<TreasureChestATL> createATL(INFO_tag info, std::string name = "TreasureChestATL");

private:
    TreasureChestATL(INFO_tag info, std::string name);

    void onStart() override;
    void onStop() override { m_info.picture->removeFromParent(); }
    void onAbort() override { onStop(); }

    INFO_tag m_info;
};
