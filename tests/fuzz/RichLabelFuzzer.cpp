#include "base/StringUtil.h"
#include "engine/Graphics.h"
#include "game/custom_controls/rich_text/RichEditBox.h"
#include "support/UiRig.h"

// Any bytes, as a line of chat that arrives and as one that is typed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static UiRig& rig = *new UiRig;
    engine::Graphics::getInstance().setRasterizing(false);

    auto* label = rig.screen->createChild<RichLabel>();
    label->setSize(300, 200);
    label->setLabelState(Label::LABEL_STATE_WORD_WRAP, true);
    label->setText(asText({data, size}));
    rig.screen->createChild<RichEditBox>()->setInputText(asText({data, size}));

    rig.step();
    rig.draw();
    rig.screen->removeAllChildren();
    rig.takeMissingContent();
    return 0;
}
