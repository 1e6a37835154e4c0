// Per-address counts over a sliding minute, on a clock the test moves.
#include "http/rate_limit.hpp"

#include <gtest/gtest.h>

#include <string>

using pexo::server::RateLimit;

TEST(RateLimit, AKeyHasItsEventsOfTheLastMinuteAndNoMore) {
    RateLimit limit(3);
    for (const std::int64_t t : {100, 110, 120}) {
        EXPECT_FALSE(limit.exhausted("a", t)) << t;
        limit.count("a", t);
    }
    EXPECT_TRUE(limit.exhausted("a", 121));
    EXPECT_EQ(limit.retry_after("a", 121), 39);  // the event at 100 leaves at 160
    EXPECT_FALSE(limit.exhausted("b", 121));     // keys are counted apart
    EXPECT_TRUE(limit.exhausted("a", 159));
    EXPECT_FALSE(limit.exhausted("a", 160));
}

TEST(RateLimit, KeysWithNothingInTheLastMinuteAreForgotten) {
    RateLimit limit(5);
    for (int i = 0; i < 1000; ++i) limit.count("10.0.0." + std::to_string(i), 100);
    EXPECT_EQ(limit.keys(), 1000u);
    limit.count("10.0.1.1", 170);
    EXPECT_EQ(limit.keys(), 1u);
}
