// The program as a whole, from outside: several displays asked for at once,
// the cycles of a run and the files an action writes, each compared with
// what the same request gives when it is made another way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

using testsupport::run_zodivane;
using Words = std::vector<std::string>;

std::string first_line(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// Days added to a date are counted on the calendar as it was kept: the ten
// days dropped in October 1582 are not counted, on either side of the gap.
TEST(DaysAdded, CountAcrossTheCalendarReform) {
  struct ReformCase {
    Words date;    // month, day, year given
    Words offset;  // the days switch
    Words moved;   // month, day, year the days lead to
    std::string shown;
  };
  const std::vector<ReformCase> cases = {
      {{"10", "1", "1582"}, {"-+", "20"}, {"10", "31", "1582"}, "Sun Oct 31, 1582"},
      {{"10", "20", "1582"}, {"--", "10"}, {"9", "30", "1582"}, "Sun Sep 30, 1582"},
      {{"10", "15", "1582"}, {"--"}, {"10", "4", "1582"}, "Thu Oct  4, 1582"},
      {{"10", "4", "1582"}, {"-+"}, {"10", "15", "1582"}, "Fri Oct 15, 1582"},
      {{"12", "31", "1999"}, {"-+y"}, {"12", "30", "2000"}, "Sat Dec 30, 2000"},
  };
  const Words rest = {"12:00", "0", "0E", "0N"};
  for (const ReformCase& c : cases) {
    Words given = {"-YQ", "0", "-qa"};
    given.insert(given.end(), c.date.begin(), c.date.end());
    given.insert(given.end(), rest.begin(), rest.end());
    given.insert(given.end(), c.offset.begin(), c.offset.end());
    Words direct = {"-YQ", "0", "-qa"};
    direct.insert(direct.end(), c.moved.begin(), c.moved.end());
    direct.insert(direct.end(), rest.begin(), rest.end());
    const auto moved = run_zodivane(given);
    const auto expected = run_zodivane(direct);
    EXPECT_EQ(first_line(moved.out),
              "Zodivane 5.40 chart for " + c.shown + " 12:00pm (ST +0:00 GMT)   0:00W  0:00N")
        << c.date[0] << "/" << c.date[1] << " " << c.offset[0];
    EXPECT_EQ(moved.out, expected.out) << c.date[0] << "/" << c.date[1] << " " << c.offset[0];
    EXPECT_EQ(moved.status, 0);
  }
}

}  // namespace
