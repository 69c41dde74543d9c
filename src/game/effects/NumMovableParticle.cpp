/*
 * Places one rising, fading-in label over each button that has a value. create pairs buttons with
 * values and raiseNumber builds the label; the whole effect finishes after 4 s, twice the rise
 * time.
 */
#include "game/effects/NumMovableParticle.h"

#include "engine/TextNode.h"
#include "ui/CoordinateUtil.h"
#include "ui/widgets/Button.h"

using namespace engine;

Ref<NumMovableParticle> NumMovableParticle::create(IWindow* host, size_t index, const std::vector<Button*>& buttons,
                                                   const std::vector<int16_t>& values)
{
    auto effect = Ref<NumMovableParticle>::adopt(new NumMovableParticle);
    size_t nextOther = 1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i])
            continue;
        // With index 2, four buttons and values 10, 20, 30, 40, buttons 0, 1, 3 get 20, 30, 40 and
        // button 2 gets 10. Null buttons use up no value.
        const size_t valueIndex = i == index ? 0 : nextOther++;
        if (valueIndex < values.size())
            effect->raiseNumber(*buttons[i], values[valueIndex]);
    }
    effect->attachTo(host, kInPlace);
    effect->finishAfter(4);
    return effect;
}

void NumMovableParticle::raiseNumber(const IWindow& button, int value)
{
    constexpr float kRiseTime = 2;
    const auto label = makeRef<TextNode>(std::to_string(value), TextStyle{.font = "Thonburi", .size = 36});
    label->setPosition(CoordinateUtil::uiPosition2ScenePosition(button.getScreenPositionCenter()));
    label->setOpacity(0);
    addChild(label);
    label->run(actions::parallel(actions::moveBy(kRiseTime, {0, 200}), actions::fadeIn(kRiseTime)));
}
