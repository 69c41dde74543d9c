/*
 * Keeps one tally per feat and span, stamped with the start of its span. A tally whose stamp does
 * not match the time asked for reads as 0, so nothing has to be reset when a day, week or month
 * ends.
 */
#include "server/economy/Scores.h"

#include "base/Lookup.h"

#include <algorithm>
#include <chrono>

namespace server {

int64_t startOf(Span span, int64_t time)
{
    using namespace std::chrono;
    const sys_days day = floor<days>(sys_seconds(seconds(time)));
    const auto unixTimeOf = [](sys_days first) { return sys_seconds(first).time_since_epoch().count(); };
    switch (span) {
    case Span::Day: return unixTimeOf(day);
    // The weekday difference wraps to 0 to 6 days, so a Sunday goes back six days to its Monday.
    case Span::Week: return unixTimeOf(day - (weekday(day) - Monday));
    case Span::Month: return unixTimeOf(day - (year_month_day(day).day() - 1d));
    case Span::Ever: break;
    }
    return 0;
}

void Scores::add(Feat feat, int64_t amount, int64_t time)
{
    for (const Span span : {Span::Day, Span::Week, Span::Month, Span::Ever}) {
        const auto total = static_cast<int32_t>(std::min<int64_t>(get(feat, span, time) + amount, INT32_MAX));
        tallies[static_cast<int32_t>(feat)][static_cast<int32_t>(span)] = {startOf(span, time), total};
    }
}

int32_t Scores::get(Feat feat, Span span, int64_t time) const
{
    const Tally& tally = valueOrEmpty(valueOrEmpty(tallies, static_cast<int32_t>(feat)), static_cast<int32_t>(span));
    return tally.since == startOf(span, time) ? tally.amount : 0;
}

}  // namespace server
