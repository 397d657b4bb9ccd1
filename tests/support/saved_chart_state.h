// A copy of the global records that the display and aspect tests change,
// taken when it is made and put back when it goes, so that every test starts
// from the program's own defaults.
#pragma once

#include "calc/relationship.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "textout/format.h"

namespace testsupport {

class SavedChartState {
 public:
  SavedChartState() = default;
  SavedChartState(const SavedChartState&) = delete;
  SavedChartState& operator=(const SavedChartState&) = delete;
  ~SavedChartState() {
    ::settings = settings_;
    ::object_restricted = object_restricted_;
    ::transit_restricted = transit_restricted_;
    ::aspect_orbs = aspect_orbs_;
    ::aspect_angles = aspect_angles_;
    ::aspect_abbrevs = aspect_abbrevs_;
    ::object_max_orbs = object_max_orbs_;
    ::object_influences = object_influences_;
    ::object_colors = object_colors_;
    ::position_sets = position_sets_;
    ::chart_slots = chart_slots_;
    ::show_seconds = show_seconds_;
    ::ramc = ramc_;
    ::julian_centuries = julian_centuries_;
    ::zodiac_offset = zodiac_offset_;
    ::midheaven = midheaven_;
    ::ascendant = ascendant_;
    ::obliquity = obliquity_;
    ::space_x = space_x_;
    ::space_y = space_y_;
    ::space_z = space_z_;
    ::star_order = star_order_;
    ::sector_plus_zones = sector_plus_zones_;
    ::rise_set_restricted = rise_set_restricted_;
    ::kept_positions = kept_positions_;
    ::chart_day_number = chart_day_number_;
    ::progression_jd = progression_jd_;
    ::relationship_first_positions = relationship_first_positions_;
  }

 private:
  decltype(::settings) settings_ = ::settings;
  decltype(::object_restricted) object_restricted_ = ::object_restricted;
  decltype(::transit_restricted) transit_restricted_ = ::transit_restricted;
  decltype(::aspect_orbs) aspect_orbs_ = ::aspect_orbs;
  decltype(::aspect_angles) aspect_angles_ = ::aspect_angles;
  decltype(::aspect_abbrevs) aspect_abbrevs_ = ::aspect_abbrevs;
  decltype(::object_max_orbs) object_max_orbs_ = ::object_max_orbs;
  decltype(::object_influences) object_influences_ = ::object_influences;
  decltype(::object_colors) object_colors_ = ::object_colors;
  decltype(::position_sets) position_sets_ = ::position_sets;
  decltype(::chart_slots) chart_slots_ = ::chart_slots;
  bool show_seconds_ = ::show_seconds;
  double ramc_ = ::ramc;
  double julian_centuries_ = ::julian_centuries;
  double zodiac_offset_ = ::zodiac_offset;
  double midheaven_ = ::midheaven;
  double ascendant_ = ::ascendant;
  double obliquity_ = ::obliquity;
  decltype(::space_x) space_x_ = ::space_x;
  decltype(::space_y) space_y_ = ::space_y;
  decltype(::space_z) space_z_ = ::space_z;
  decltype(::star_order) star_order_ = ::star_order;
  decltype(::sector_plus_zones) sector_plus_zones_ = ::sector_plus_zones;
  decltype(::rise_set_restricted) rise_set_restricted_ = ::rise_set_restricted;
  decltype(::kept_positions) kept_positions_ = ::kept_positions;
  double chart_day_number_ = ::chart_day_number;
  double progression_jd_ = ::progression_jd;
  decltype(::relationship_first_positions) relationship_first_positions_ = ::relationship_first_positions;
};

}  // namespace testsupport
