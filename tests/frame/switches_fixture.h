// Shared set-up of the switch processor tests: every record the switches
// write goes back to its initial contents before each test.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "calc/orbital_elements.h"
#include "data/charts.h"
#include "data/run_state.h"
#include "data/settings.h"
#include "data/tables.h"
#include "frame/switches.h"
#include "interpret/phrases.h"

namespace switchtest {

// Puts every table and chart a switch can edit back to its initial contents.
inline void restore_switch_tables() {
  object_restricted = {};
  transit_restricted = INITIAL_TRANSIT_RESTRICTED;
  rise_set_restricted = {};
  sector_plus_zones = INITIAL_SECTOR_PLUS_ZONES;
  // The switch -F stores degrees plus 360, so a cleared 0.0 stays distinct from a position forced
  // to 0 degrees, which is stored as 360.0.
  forced_positions = {};
  aspect_orbs = INITIAL_ASPECT_ORBS;
  aspect_angles = INITIAL_ASPECT_ANGLES;
  aspect_colors = INITIAL_ASPECT_COLORS;
  aspect_influences = INITIAL_ASPECT_INFLUENCES;
  object_max_orbs = INITIAL_OBJECT_MAX_ORBS;
  object_orb_additions = INITIAL_OBJECT_ORB_ADDITIONS;
  object_influences = INITIAL_OBJECT_INFLUENCES;
  house_influences = INITIAL_HOUSE_INFLUENCES;
  transit_influences = INITIAL_TRANSIT_INFLUENCES;
  object_rulers = INITIAL_OBJECT_RULERS;
  object_co_rulers = INITIAL_OBJECT_CO_RULERS;
  object_exaltations = INITIAL_OBJECT_EXALTATIONS;
  sign_rulers = INITIAL_SIGN_RULERS;
  general_colors = INITIAL_GENERAL_COLORS;
  rainbow_colors = INITIAL_RAINBOW_COLORS;
  element_colors = INITIAL_ELEMENT_COLORS;
  object_texts = INITIAL_OBJECT_TEXTS;
  sign_adjectives = INITIAL_SIGN_ADJECTIVES;
  sign_verbs = INITIAL_SIGN_VERBS;
  house_texts = INITIAL_HOUSE_TEXTS;
  aspect_texts = INITIAL_ASPECT_TEXTS;
  aspect_statements = INITIAL_ASPECT_STATEMENTS;
  orbital_elements = INITIAL_ORBITAL_ELEMENTS;
  position_sets = {};
  chart_slots = INITIAL_CHART_SLOTS;
}

// Couples a setting's name with a pointer to that member, so one loop can read the flag from a
// Settings copy and name it when a check fails.
struct FlagField {
  const char* name;
  bool Settings::*field;
};

// Makes the name and the member pointer from the same token, so the two cannot differ: FLAG(decan)
// gives "decan" and &Settings::decan.
#define FLAG(f)      \
  FlagField {        \
#f, &Settings::f \
  }
// The flag test loops over this list alone: a boolean setting absent from it is not compared, and
// a name in an expected set has effect only when it is spelled as here.
inline const std::vector<FlagField> ALL_FLAGS = {
    FLAG(show_listing),
    FLAG(show_wheel),
    FLAG(show_grid),
    FLAG(show_aspects),
    FLAG(show_midpoints),
    FLAG(show_horizon),
    FLAG(show_space),
    FLAG(show_sectors),
    FLAG(show_influences),
    FLAG(show_angle_lines),
    FLAG(show_calendar),
    FLAG(show_day_search),
    FLAG(show_day_influences),
    FLAG(show_ephemeris),
    FLAG(show_transits),
    FLAG(show_transit_influences),
    FLAG(listing_relative_speed),
    FLAG(wheel_reversed),
    FLAG(grid_configurations),
    FLAG(applying_orbs),
    FLAG(parallels),
    FLAG(aspect_summary),
    FLAG(midpoint_summary),
    FLAG(midpoint_aspects),
    FLAG(horizon_polar),
    FLAG(rise_set_search),
    FLAG(sectors_approximate),
    FLAG(influences_with_signs),
    FLAG(angle_lines_crossings),
    FLAG(calendar_year),
    FLAG(search_span),
    FLAG(parts_reversed),
    FLAG(help_credits),
    FLAG(help_switches),
    FLAG(help_obscure),
    FLAG(help_graphics),
    FLAG(help_signs),
    FLAG(help_objects),
    FLAG(help_aspects),
    FLAG(help_constellations),
    FLAG(help_planets),
    FLAG(help_meanings),
    FLAG(prompt_loop),
    FLAG(prompt_at_start),
    FLAG(interactive),
    FLAG(no_file_output),
    FLAG(no_file_input),
    FLAG(no_exit),
    FLAG(no_graphics),
    FLAG(progress),
    FLAG(solar_arc),
    FLAG(interpret),
    FLAG(write_chart_file),
    FLAG(write_positions),
    FLAG(old_style_files),
    FLAG(graphics),
    FLAG(sidereal),
    FLAG(right_ascension),
    FLAG(decan),
    FLAG(flip_houses),
    FLAG(geodetic_houses),
    FLAG(vedic_wheel),
    FLAG(navamsa),
    FLAG(use_ephemeris),
    FLAG(seconds_precision),
    FLAG(no_asteroid_ephemeris),
    FLAG(true_node),
    FLAG(cusps_as_house_positions),
    FLAG(include_cusps),
    FLAG(include_uranians),
    FLAG(ignore_minor_cusp_aspects),
    FLAG(search_skip_sign_changes),
    FLAG(search_skip_direction_changes),
    FLAG(clip_text),
    FLAG(ansi_color),
    FLAG(date_dmy),
    FLAG(time_24h),
    FLAG(bitmap_output),
    FLAG(postscript_output),
    FLAG(metafile_output),
    FLAG(graphics_color),
    FLAG(graphics_reversed),
    FLAG(chart_info_shown),
    FLAG(graphics_modified),
    FLAG(graphics_border),
    FLAG(label_objects),
    FLAG(keep_trails),
    FLAG(mollweide),
    FLAG(list_map_regions),
    FLAG(constellations),
};
#undef FLAG

// Tests use the program's global records directly; SetUp resets them, process hands over a line,
// and storage_ keeps that line's text alive for pointers the processor may keep.
class SwitchTest : public ::testing::Test {
 protected:
  // Tests also call this between the cases of one loop. It leaves storage_ alone, so texts of
  // earlier cases stay valid until the fixture is destroyed.
  void SetUp() override {
    // Replaces the whole record, so it has to come before no_exit is set.
    settings = Settings{};
    // Errors return to the processor instead of ending the test program.
    settings.no_exit = true;
    restore_switch_tables();
    macro_table.fill(nullptr);
    // False is the state of a typed line; a test that plays the command line sets it to true
    // around its call.
    args_persist = false;
    chart_given = false;
    progressed_search = false;
    return_search = false;
    redirect_file_name = nullptr;
    chart_file_name = nullptr;
    chart_file_words.clear();
    progression_jd = 0.0;
  }

  // Runs the words as one line, after word 0. The texts live as long as the
  // fixture, as the words of a command line do.
  bool process(std::initializer_list<const char*> words) {
    return process(std::vector<std::string>(words.begin(), words.end()));
  }
  // Builds an argument vector as main receives it: word 0, the given words, then a null pointer.
  bool process(const std::vector<std::string>& words) {
    std::vector<char*> vector;
    storage_.emplace_back("zodivane");
    vector.push_back(storage_.back().data());
    for (const std::string& word : words) {
      storage_.push_back(word);
      vector.push_back(storage_.back().data());
    }
    vector.push_back(nullptr);
    // The null pointer is not counted: for {"-v"} the vector holds three pointers and the count
    // passed is 2.
    return process_switches(static_cast<int>(vector.size()) - 1, vector.data());
  }

  // What the line writes on the error stream.
  std::string errors_of(std::initializer_list<const char*> words, bool* accepted = nullptr) {
    ::testing::internal::CaptureStderr();
    bool result = process(words);
    if (accepted != nullptr) *accepted = result;
    // Ends the capture, which must happen before another starts, since GoogleTest allows one
    // capture of the stream at a time.
    return ::testing::internal::GetCapturedStderr();
  }

 private:
  // A deque, because appending leaves references to its elements valid. A growing vector could
  // move the strings, and a short text held inside its string object would move too, leaving the
  // collected char pointers dangling.
  std::deque<std::string> storage_;
};

}  // namespace switchtest
