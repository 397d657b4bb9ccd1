// The paragraphs of the searches as users meet them: one after every event
// of the day search and every transit found, in the event's own words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/sample_chart.h"

namespace {

struct Counted {
  int events = 0, paragraphs = 0;
  bool each_event_followed = true;
};

// Counts the event lines (those holding event_start) and the
// paragraphs, and whether a paragraph follows each event.
Counted count(const std::vector<std::string>& extra, const std::string& event_start) {
  testsupport::RunResult r = testsupport::run_zodivane(testsupport::with_unpaged_sample_chart(extra));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  Counted c;
  bool expecting = false;
  for (std::size_t at = 0, end; (end = r.out.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = r.out.substr(at, end - at);
    const bool paragraph = line.rfind("Energy representing ", 0) == 0;
    if (expecting && !paragraph) c.each_event_followed = false;
    expecting = false;
    if (paragraph) ++c.paragraphs;
    const bool continued = line.rfind("  ", 0) == 0 && line.find(event_start) == std::string::npos;
    if (!paragraph && !continued && line.find(event_start) != std::string::npos) {
      ++c.events;
      expecting = true;
    }
  }
  return c;
}

TEST(SearchInterpretation, EveryEventAndTransitHasItsParagraph) {
  struct Case {
    std::vector<std::string> words;
    std::string event_start;
  };
  const std::vector<Case> cases = {
      {{"-d", "-I"}, "("},                    // the day's events, after their weekday
      {{"-D", "-I"}, ": "},                   // the same by influence, after their number
      {{"-t", "9", "1995", "-I"}, "/1995 "},  // the month's transits, after their date
      {{"-T", "9", "1", "1995", "-I"}, ": trans "},
  };
  for (const Case& c : cases) {
    const Counted counted = count(c.words, c.event_start);
    EXPECT_GT(counted.events, 2) << c.words[0];
    EXPECT_EQ(counted.paragraphs, counted.events) << c.words[0];
    EXPECT_TRUE(counted.each_event_followed) << c.words[0];
  }
}

}  // namespace
