#pragma once

#include <cstdint>
#include <map>
#include <string_view>

namespace server {

/// What the leaderboards count.
enum class Feat : int32_t { Bingos, CoinsSpent, Experience };

/// A stretch of the calendar, in UTC. A week begins on Monday.
enum class Span : int32_t { Day, Week, Month, Ever };

/// The Unix time at which the day, week or month of `time` began; 0 for `Ever`.
int64_t startOf(Span span, int64_t time);

/// How much of each feat a player has achieved in the latest day, week and month, and ever.
struct Scores {
    static constexpr std::string_view kKey = "scores";

    struct Tally {
        int64_t since = 0;
        int32_t amount = 0;

        void fields(auto& io) { io("since", since)("amount", amount); }
    };

    /// A score stops at the largest value that the protocol can carry.
    void add(Feat feat, int64_t amount, int64_t time);
    /// The score of the span that `time` lies in; 0 once a later one has begun to count.
    int32_t get(Feat feat, Span span, int64_t time) const;

    std::map<int32_t, std::map<int32_t, Tally>> tallies;  ///< By feat and span.

    void fields(auto& io) { io("tallies", tallies); }
};

}  // namespace server
