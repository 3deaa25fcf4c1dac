/*
 * Tests dates and time spans held as ticks, chiefly their conversion to text and back. The date
 * tests share a fixture that fixes the time zone of the process, because the expected offsets and
 * local times depend on it. The time span test needs no zone and runs without the fixture.
 */
#include "platform/date_time.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

namespace hk {
namespace {

/// Runs in central Europe, which is one hour ahead of UTC in winter and two in summer.
class DateTimeTest : public testing::Test {
protected:
    DateTimeTest() {
        // POSIX counts zone offsets westward, so CET-1 is one hour ahead of UTC. Summer time runs
        // from the last Sunday of March to the last of October.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~DateTimeTest() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(DateTimeTest, CountsTicksFromYearOne) {
    EXPECT_TRUE(DateTime::FromCalendar(1, 1, 1).IsZero());
    EXPECT_EQ(DateTime::FromCalendar(1970, 1, 1).ticks, 621'355'968'000'000'000);

    // 23:30 plus an hour is 00:30 on 29 February, a Thursday, which is 4 when Sunday is 0.
    const DateTime leapDay = DateTime::FromCalendar(2024, 2, 28, 23, 30).AddHours(1);
    EXPECT_EQ(leapDay.Date(), DateTime::FromCalendar(2024, 2, 29));
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
}

TEST_F(DateTimeTest, IsoTextRoundTripsWithTheOffsetOfItsSeason) {
    // On 30 March, 01:30 is half an hour before the clocks change, so it still has +01:00.
    const std::pair<DateTime, const char*> cases[] = {
        {DateTime{}, "0001-01-01T00:00:00"},
        {DateTime::FromCalendar(2025, 1, 9, 18, 30).AddSeconds(0.25), "2025-01-09T18:30:00.25+01:00"},
        {DateTime::FromCalendar(2025, 3, 30, 1, 30), "2025-03-30T01:30:00+01:00"},
        {DateTime::FromCalendar(2025, 7, 1) + TimeSpan{1}, "2025-07-01T00:00:00.0000001+02:00"},
    };
    for (const auto& [date, text] : cases) {
        EXPECT_EQ(date.ToIso(), text);
        EXPECT_EQ(DateTime::ParseIso(text), date) << text;
    }
}

TEST_F(DateTimeTest, ATimeFromAnotherZoneIsConverted) {
    EXPECT_EQ(DateTime::ParseIso("2025-07-01T23:00:00Z"), DateTime::FromCalendar(2025, 7, 2, 1));
    // 12:00 at -05:30 is 17:30 UTC, which is 18:30 here in winter.
    EXPECT_EQ(DateTime::ParseIso("2025-01-01T12:00:00-05:30"), DateTime::FromCalendar(2025, 1, 1, 18, 30));
}

TEST_F(DateTimeTest, RefusesWhatIsNoDate) {
    for (const char* text : {"", "soon", "2025-02-30", "0000-01-01", "2025-01-01T24:00:00", "2025-1-1",
                             "2025-01-01T10:00:00.", "2025-01-01T10:00:00+1", "2025-01-01T10:00:00 "}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST(TimeSpanTest, TextRoundTrips) {
    // 93784 seconds are 86400 + 7384, so one day and 02:03:04.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"}, {754.5, "00:12:34.5000000"}, {93784, "1.02:03:04"}, {-61, "-00:01:01"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), TimeSpan::FromSeconds(seconds)) << text;
    }
    for (const char* text : {"", "12", "00:61:00", "99999999999.00:00:00"})
        EXPECT_FALSE(TimeSpan::Parse(text));
}

}  // namespace
}  // namespace hk
