/*
 * Fills its children once, as the layout is attached, so HandlerStar must have loaded its texts by
 * then.
 */
#include "game/modules/star/PanelBonus.h"

#include "game/modules/star/HandlerStar.h"
#include "ui/widgets/Label.h"

bool PanelBonus::postAttachedFromXml()
{
    int32_t id = 0;
    for (IWindow* child : getChildren()) {
        // Ids start at 1, and children that are not labels use one up too.
        const std::string text = HandlerStar::getInstance().getStarBonusCfgById(++id);
        child->setVisible(!text.empty());
        if (auto* label = dynamic_cast<Label*>(child))
            label->setText(text);
    }
    return true;
}
