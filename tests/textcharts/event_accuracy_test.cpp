// How close the day search's times come to the true moments: New Moons, the
// Sun's ingress into Aries and Mercury's stations, each searched at
// Greenwich in the default twelve steps and compared with the moment the
// reference ephemeris gives (data/event_reference.txt, made by
// tools/reference/event_times.py). The bounds are those docs/accuracy.md
// publishes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

struct TrueMoment {
  std::string kind;
  int year, month, day;
  double minutes;  // Universal Time, minutes after midnight
};

std::vector<TrueMoment> load_moments() {
  std::ifstream in(std::string(ZDVN_TEST_DATA) + "/textcharts/data/event_reference.txt");
  std::vector<TrueMoment> moments;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    TrueMoment m;
    int hour, minute, second;
    words >> m.kind >> m.year >> m.month >> m.day >> hour >> minute >> second;
    m.minutes = hour * 60 + minute + second / 60.0;
    moments.push_back(m);
  }
  return moments;
}

// The words that mark the event's line in the day search.
bool is_event_line(const std::string& kind, const std::string& line) {
  if (kind == "new_moon") return line.find("(New Moon)") != std::string::npos;
  if (kind == "aries") return line.find("Sun (Pis) --> Aries") != std::string::npos;
  if (line.find("Mercury") == std::string::npos) return false;
  return line.find(kind == "mercury_retrograde" ? "S/R" : "S/D") != std::string::npos;
}

// The minutes after midnight of the event's line on the given day, or -1.
double searched_minutes(const TrueMoment& m, int day) {
  const testsupport::RunResult result =
      testsupport::run_zodivane({"-YQ", "0", "-qa", std::to_string(m.month), std::to_string(day),
                                 std::to_string(m.year), "0:00", "0", "0E00", "51N29", "-Yt", "-d"});
  std::istringstream lines(result.out);
  std::string line;
  while (std::getline(lines, line)) {
    if (!is_event_line(m.kind, line)) continue;
    // "(Mon)  3/20/2000  7:26 ..." with the 24-hour clock.
    const std::size_t colon = line.find(':', line.find(')'));
    return std::stoi(line.substr(colon - 2, 2)) * 60 + std::stoi(line.substr(colon + 1, 2));
  }
  return -1;
}

TEST(EventAccuracy, SearchedTimesStayWithinTheirBounds) {
  const std::map<std::string, double> bound = {
      {"new_moon", 5.0}, {"aries", 20.0}, {"mercury_retrograde", 15.0}, {"mercury_direct", 15.0}};
  std::map<std::string, double> worst;
  const std::vector<TrueMoment> moments = load_moments();
  ASSERT_GE(moments.size(), 40u);
  for (const TrueMoment& m : moments) {
    // Near midnight the search may find the moment on the day before or after.
    double found = -1;
    for (int shift : {0, -1, 1}) {
      if (m.day + shift < 1) continue;
      const double t = searched_minutes(m, m.day + shift);
      if (t >= 0) {
        found = t + 1440.0 * shift;
        break;
      }
    }
    ASSERT_GE(found, 0) << m.kind << " " << m.year << "/" << m.month << "/" << m.day;
    const double error = std::fabs(found - m.minutes);
    worst[m.kind] = std::fmax(worst[m.kind], error);
    EXPECT_LE(error, bound.at(m.kind)) << m.kind << " " << m.year << "/" << m.month << "/" << m.day;
  }
  for (const auto& [kind, minutes] : worst) std::printf("worst %s: %.1f minutes\n", kind.c_str(), minutes);
}

}  // namespace
