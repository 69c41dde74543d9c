/*
 * Lays out and paints a scrolling row of seven day panels from the current day and the spin
 * counts. bind finds the widgets and records two looks, measured on the layout's own panels. show
 * then stamps one of these looks on each day, fills in its picture and texts, and packs the panels
 * from left to right. bind must run first, since show works through the pointers and looks it
 * stores.
 */
#include "game/modules/game_events/daily/DayStrip.h"

#include "base/Format.h"
#include "base/Localization.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"
#include "ui/widgets/ScrollContainer.h"

#include <algorithm>

namespace {

constexpr const char* kUsedDay = "formal_function_a05";
constexpr const char* kToday = "formal_function_a06";
constexpr const char* kDayToCome = "formal_function_a04";
constexpr float kGap = 6;
constexpr int32_t kLastDayInFirstView = 4;
constexpr size_t kPictureSlot = 1;  ///< `m_PicDay` among `Day::windows`.

}  // namespace

std::array<IWindow*, 6> DayStrip::Day::windows() const
{
    return {panel, m_PicDay, m_LblTitle, m_LblCount, m_LblText, m_PicArrow};
}

DayStrip::Look DayStrip::Look::of(const Day& day)
{
    Look look{
        .places = {}, .countFontSize = day.m_LblCount->getFontSize(), .textFontSize = day.m_LblText->getFontSize()};
    std::ranges::transform(day.windows(), look.places.begin(),
                           [](const IWindow* window) { return makeRect(window->getPosition(), window->getSize()); });
    return look;
}

// Walks the windows in the same fixed order in which Look::of recorded them, so each place goes
// back to the matching window.
void DayStrip::Look::applyTo(const Day& day) const
{
    auto place = places.begin();
    for (IWindow* window : day.windows()) {
        window->setPosition(place->x, place->y);
        window->setSize(place->width, place->height);
        ++place;
    }
    day.m_LblCount->setFontSize(countFontSize);
    day.m_LblText->setFontSize(textFontSize);
}

void DayStrip::bind(ScrollContainer& strip)
{
    m_strip = &strip;
    strip.setScrollState(ScrollContainer::SCROLL_STATE_VERTICAL, false);
    strip.setScrollState(ScrollContainer::SCROLL_STATE_LIMIT_TO_CONTENT, true);
    for (size_t index = 0; index < m_days.size(); ++index) {
        IWindow* panel = strip.requireChild(strformat("m_PanelDay%d", index + 1));
        m_days[index] = {panel,
                         panel->requireChild<Picture>("m_PicDay"),
                         panel->requireChild<Label>("m_LblTitle"),
                         panel->requireChild<Label>("m_LblCount"),
                         panel->requireChild<Label>("m_LblText"),
                         panel->requireChild("m_PicArrow")};
    }
    // Both looks are measured here because show later overwrites the sizes and positions of these
    // same panels.
    m_ordinary = Look::of(m_days[0]);
    m_today = Look::of(m_days[2]);
}

void DayStrip::show(int32_t today, int32_t spinsLeft, std::span<const int32_t> spinsPerDay)
{
    const Rect& first = m_ordinary.places.front();
    float x = first.x;
    for (size_t index = 0; index < std::min(m_days.size(), spinsPerDay.size()); ++index) {
        const Day& day = m_days[index];
        const auto number = static_cast<int32_t>(index) + 1;
        const bool isToday = number == today;
        // With today 3 and two spins left, days 1 and 2 are used, day 3 shows 2, and later days
        // show their entry in spinsPerDay. At zero spins left day 3 counts as used too and falls
        // back to the ordinary look, though it keeps the arrow.
        const int32_t spins = isToday ? spinsLeft : spinsPerDay[index];
        const bool used = number < today || (isToday && spins < 1);

        (isToday && !used ? m_today : m_ordinary).applyTo(day);
        day.m_PicDay->setPieceInfo(used ? kUsedDay : isToday ? kToday : kDayToCome);
        day.m_PicArrow->setVisible(isToday);
        day.m_LblCount->setInt(spins);
        day.m_LblCount->setVisible(!used);
        day.m_LblText->setText(strformat("%s%s", locateGetTranslation("SPIN"), spins > 1 ? "S" : ""));
        day.m_LblText->setVisible(!used);
        // applyTo has just put the panel at the x of day 1 or day 3, so the running x must be set
        // after it.
        day.panel->setPosition(x, day.panel->getPosition().y);
        x += day.panel->getSize().width + kGap;
    }
    m_strip->updateContainer();
    // The offset is measured in day pictures, whatever room the panels give them.
    const float picture = m_ordinary.places[kPictureSlot].width;
    m_strip->setScrollPosition(today > kLastDayInFirstView ? 2 * picture + 35 : 0, 0);
}
