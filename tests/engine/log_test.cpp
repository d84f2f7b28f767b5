// The log sink keeps lines and hands each to every extra sink.
#include "engine/core/log.h"

#include <gtest/gtest.h>

TEST(Log, KeepsLinesAndFeedsSinks) {
    eng::Log log;
    std::vector<std::string> seen;
    log.addSink([&](const eng::Log::Line& l) { seen.push_back(l.text); });
    log.info("one");
    log.error("two");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[1].level, eng::Log::Level::Error);
    EXPECT_TRUE(log.contains("tw"));
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
}
