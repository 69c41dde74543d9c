#include "game/app/Tables.h"

#include "game/custom_controls/ClipPanel.h"
#include "game/custom_controls/LabelLoading.h"
#include "game/custom_controls/ProgressHighLightBar.h"
#include "game/modules/in_game/PictureShine.h"
#include "ui/layout/UiParser.h"
#include "ui/layout/WidgetParsers.h"

namespace tables {

void addWindowParsers(UiParser& parsers)
{
    parsers.addParser<ClipPanel>("ClipPanel");
    parsers.addParser<LabelLoading>("LabelLoading");
    parsers.addParser<PictureShine>("PictureShine");
    parsers.addParser<ProgressHighLightBar>("ProgressHighLightBar");
}

}  // namespace tables
