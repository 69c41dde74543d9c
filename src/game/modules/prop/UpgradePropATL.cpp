/*
 * Builds the animation of an upgrade out of smaller timelines: a white flash on the row, the
 * growth of its bar and, if there is a further level, a blinking and swelling number. During all
 * this the row still holds its old level, which growBar needs as its start. onEnd and onSkipBegin
 * both go to updatePage, which has the page take over the final state. The callbacks use plain
 * pointers to the page's widgets, so the page has to outlive the run.
 */
#include "game/modules/prop/UpgradePropATL.h"

#include "game/modules/prop/PanelSpecialAbility.h"
#include "game/utils/GameDefine.h"
#include "game/utils/TextColor.h"
#include "ui/action/Actions.h"
#include "ui/timeline/ProgressBarATL.h"
#include "ui/timeline/TimeLines.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ProgressBarH.h"

using namespace act;

namespace {

// Durations are counted in frames: the icon's flash takes 5 + 6 = 11 of them.
constexpr float F = GameDefine::SWF_FRAME_TIME;
constexpr float TIME_WHITE_0 = 5 * F;
constexpr float TIME_WHITE_1 = 6 * F;
constexpr float TIME_WHITENESS_STAY = 4 * F;
constexpr float TIME_LABLE_COLOR = 5 * F;
constexpr float TIME_SCALE1 = 5 * F;
constexpr float TIME_SCALE2 = 10 * F;
constexpr float TIME_ALPHA = 8 * F;
constexpr float SCALE1 = 1.78f;
constexpr float SCALE2 = 2;

float fractionOf(int32_t level)
{
    // The cast comes before the division, which would otherwise drop the fraction if both levels
    // are integers.
    return static_cast<float>(level) / PanelPropUpgradeItem::kMaxLevel;
}

void paint(const UpgradePropATL::INFO_tag& info, const char* colorStyle)
{
    info.caption->setColorStyle(colorStyle);
    info.number->setColorStyle(colorStyle);
}

}  // namespace

UpgradePropATL::UpgradePropATL(const INFO_tag& info)
    : TimeLine("UpgradePropATL"), m_info(info), m_propId(info.row->getPropId())
{
    TimeLine* flash = addSubTimeLine(flashRow());
    addSubTimeLine(growBar(), flash);
    // With 5 before and 6 now the number is announced. kNoNextLevel is -1, below any real level,
    // so reaching the top skips this part.
    if (info.oldNextLevel < info.newNextLevel)
        addSubTimeLine(announceNextLevel(), flash);
}

void UpgradePropATL::forget(IEventDispatcher& listener)
{
    // The page is let go before the base class acts, so that a later updatePage() does nothing.
    if (&listener == m_info.page.get())
        m_info.page = nullptr;
    TimeLine::forget(listener);
}

void UpgradePropATL::updatePage() const
{
    if (m_info.page)
        m_info.page->internalUpdateItem(m_propId);
}

engine::Ref<TimeLine> UpgradePropATL::flashRow() const
{
    IWindow* icon = m_info.row->getIcon();
    IWindow* bar = m_info.row->getBar();
    auto flash = atl::play(
        m_info.page.get(),
        combine(sequence(whiten(icon, 0, 1, TIME_WHITE_0), whiten(icon, 1, 0, TIME_WHITE_1)),
                sequence(whiten(bar, 0, 1, TIME_WHITE_0), delay(TIME_WHITENESS_STAY), whiten(bar, 0, 1, TIME_WHITE_1))),
        "UpgradePropATL:WhitenessATL");
    // Runs at a normal stop and at an abort, so that neither widget keeps a tint.
    flash->setOnStopOrAbort([icon, bar] {
        icon->setColorTransform(std::nullopt);
        bar->setColorTransform(std::nullopt);
    });
    return flash;
}

engine::Ref<TimeLine> UpgradePropATL::growBar() const
{
    // The bar shows the fraction of its value, so a whole 1 would empty it.
    constexpr float kFull = 0.9999f;
    // The start is the row's old level. A newLevel equal to kMaxLevel gives 1, which is cut to
    // kFull.
    return ProgressBarATL::createATL({.bar = m_info.row->getBar(),
                                      .from = fractionOf(m_info.row->getLevel()),
                                      .to = std::min(fractionOf(m_info.newLevel), kFull),
                                      .bySpeed = true},
                                     "UpgradePropATL:ExpProgressATL");
}

engine::Ref<TimeLine> UpgradePropATL::announceNextLevel() const
{
    const auto painter = [this](const char* colorStyle) {
        // The closure takes its own copy of the info and doesn't refer to this timeline.
        return [info = m_info, colorStyle] { paint(info, colorStyle); };
    };
    const auto red = painter(TextColor::TEXT_COLOR_RED);
    const auto white = painter(TextColor::TEXT_COLOR_WHITE);
    IEventDispatcher* page = m_info.page.get();

    auto blink = atl::call(page, red, "UpgradePropATL:NextLevelATL");
    // An abort during a red phase would otherwise leave caption and number red.
    blink->setOnAbort(white);
    blink->then(atl::call(page, white, "white"), TIME_LABLE_COLOR);
    blink->then(atl::call(page, red, "red"), TIME_LABLE_COLOR);
    blink->then(atl::call(page, white, "white"), TIME_LABLE_COLOR);
    blink->then(popNumber());
    return blink;
}

engine::Ref<TimeLine> UpgradePropATL::popNumber() const
{
    Label* number = m_info.number;
    Label* cover = m_info.numberCover;
    auto showLevel = call([number, level = m_info.newNextLevel] { number->setInt(level); });
    // The text is copied when this step runs, after showLevel has written the new number; copied
    // while building, it would be the old one.
    auto showCover = call([number, cover] {
        cover->setText(number->getText());
        cover->setScale(SCALE1);
        cover->setVisible(true);
    });
    auto pop =
        atl::play(m_info.page.get(),
                  sequence(std::move(showLevel), scaleTo(number, 1, SCALE1, TIME_SCALE1), std::move(showCover),
                           combine(scaleTo(number, SCALE1, 1, TIME_SCALE2), scaleTo(cover, SCALE1, SCALE2, TIME_ALPHA),
                                   alphaTo(cover, 1, 0, TIME_ALPHA))),
                  "UpgradePropATL:NumEnlarge");
    pop->setOnStopOrAbort([number, cover] {
        number->setScale(1);
        cover->setVisible(false);
    });
    return pop;
}
