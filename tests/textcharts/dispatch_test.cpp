// The order of the text displays and the blank lines between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/sample_chart.h"
#include "textcharts/listing_fixture.h"

namespace {

using testsupport::run_zodivane;

std::string run(const std::vector<std::string>& extra) {
  testsupport::RunResult r = run_zodivane(testsupport::with_unpaged_sample_chart(extra));
  EXPECT_EQ(r.status, 0);
  return r.out;
}

TEST(TextDispatch, DefaultIsTheListingWithoutALeadingBlankLine) {
  std::string listing = run({"-v"});
  ASSERT_EQ(listing.rfind("Zodivane 5.40 chart for ", 0), 0u);
  EXPECT_EQ(run({}), listing);
}

TEST(TextDispatch, DisplaysComeInTheirFixedOrderWithABlankLineBetween) {
  const std::string listing = run({"-v"});
  const std::string wheel = run({"-w"});
  const std::string grid = run({"-g"});
  const std::string aspects = run({"-a"});
  const std::string midpoints = run({"-m"});
  // The previous display ends its own last line; "\n\n" follows it.
  EXPECT_EQ(run({"-v", "-w"}), listing + "\n\n" + wheel);
  EXPECT_EQ(run({"-w", "-v"}), listing + "\n\n" + wheel);
  EXPECT_EQ(run({"-m", "-a", "-g", "-w", "-v"}),
            listing + "\n\n" + wheel + "\n\n" + grid + "\n\n" + aspects + "\n\n" + midpoints);
  // A display switch of its own leaves the listing and its header out.
  EXPECT_EQ(aspects.find("Zodivane 5.40 chart"), std::string::npos);
}

TEST(TextDispatch, ConfigurationsFollowTheGridAfterOneNewline) {
  const std::string grid = run({"-g"});
  const std::string both = run({"-g0"});
  ASSERT_GE(both.size(), grid.size() + 1);
  EXPECT_EQ(both.substr(0, grid.size() + 1), grid + "\n");
}

TEST(TextDispatch, InterpretationTakesThePlaceOfTheRows) {
  const std::string listing = run({"-v"});
  const std::string header = listing.substr(0, listing.find("Body"));
  const std::string interpreted = run({"-I"});
  EXPECT_EQ(interpreted.substr(0, header.size()), header);
  EXPECT_EQ(interpreted.find("Body  Locat."), std::string::npos);
}

}  // namespace
