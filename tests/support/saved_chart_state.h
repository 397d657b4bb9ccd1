// A copy of every global record of the program, taken when it is made and
// put back when it goes, so that every test starts from the state the one
// before it found. Each global a header of src/ declares is listed here (a
// test in tests/data checks that none is missing).
#pragma once

#include <memory>

#include "calc/aspects.h"
#include "calc/orbital_elements.h"
#include "calc/relationship.h"
#include "data/charts.h"
#include "data/run_state.h"
#include "data/settings.h"
#include "data/tables.h"
#include "graphics/canvas.h"
#include "graphics/glyphs.h"
#include "interpret/phrases.h"
#include "io/console.h"
#include "textout/format.h"

namespace testsupport {

// One global's value, put back into it at scope end.
template <typename T>
class SavedGlobal {
 public:
  // The copy is taken here, so the object must be made before the test changes the global. T has
  // to be copy-constructible and copy-assignable, which a built-in array is not.
  explicit SavedGlobal(T& global) : global_(global), value_(global) {}
  // A second holder of the same global would write its value back at a moment of its own, so
  // copying is ruled out.
  SavedGlobal(const SavedGlobal&) = delete;
  SavedGlobal& operator=(const SavedGlobal&) = delete;
  // The value is assigned as a whole, whatever part of it the test changed, and also when a failed
  // ASSERT returns early from the test body.
  ~SavedGlobal() { global_ = value_; }

 private:
  // Refers to the global itself, which has to outlive this object; program-wide variables do.
  T& global_;
  T value_;
};

// Declare one before the first change to a global. The members copy their globals from top to
// bottom as it is made; at the end the destructor body hands back the aspect grid first, then the
// members write their values back from bottom to top. Uses may nest: the inner one restores the
// state it found, which may already be changed, and the outer one then restores the earlier state.
// As a member of a test fixture it is made before SetUp and goes after TearDown, so it covers
// both.
class SavedChartState {
 public:
  // Nothing to do here, since each member's initialiser takes its own copy. A new global needs one
  // more member line and no other change.
  SavedChartState() = default;
  SavedChartState(const SavedChartState&) = delete;
  SavedChartState& operator=(const SavedChartState&) = delete;
  // The aspect grid is owned, not copied by assignment: the one the test
  // began with comes back, and one the test made is freed.
  ~SavedChartState() { ::aspect_grid = std::move(aspect_grid_); }

 private:
  // A deep copy, so the test may change or free the live grid without touching this one. With no
  // grid at the start, null is kept and null comes back. The restored grid is this copy at another
  // address, so a pointer into the earlier grid must not be kept past the end of the scope.
  std::unique_ptr<AspectGrid> aspect_grid_ =
      ::aspect_grid ? std::make_unique<AspectGrid>(*::aspect_grid) : nullptr;

  // Settings and restrictions.
  SavedGlobal<decltype(::settings)> settings_{::settings};
  // AspectDisplayTest sets every entry to true and then clears those it places; without this line,
  // later tests in the same process would find nearly all objects restricted.
  SavedGlobal<decltype(::object_restricted)> object_restricted_{::object_restricted};
  SavedGlobal<decltype(::transit_restricted)> transit_restricted_{::transit_restricted};
  SavedGlobal<decltype(::rise_set_restricted)> rise_set_restricted_{::rise_set_restricted};
  SavedGlobal<decltype(::sector_plus_zones)> sector_plus_zones_{::sector_plus_zones};
  SavedGlobal<decltype(::forced_positions)> forced_positions_{::forced_positions};

  // The editable tables.
  SavedGlobal<decltype(::object_names)> object_names_{::object_names};
  // The types come from decltype, so a table that changes its size or element type needs no edit
  // here. Switches passed to run_zodivane alter the tables of a separate process; these copies are
  // for tests that change them in this one.
  SavedGlobal<decltype(::sign_rulers)> sign_rulers_{::sign_rulers};
  SavedGlobal<decltype(::object_rulers)> object_rulers_{::object_rulers};
  SavedGlobal<decltype(::object_co_rulers)> object_co_rulers_{::object_co_rulers};
  SavedGlobal<decltype(::object_exaltations)> object_exaltations_{::object_exaltations};
  SavedGlobal<decltype(::aspect_abbrevs)> aspect_abbrevs_{::aspect_abbrevs};
  SavedGlobal<decltype(::aspect_angles)> aspect_angles_{::aspect_angles};
  SavedGlobal<decltype(::aspect_orbs)> aspect_orbs_{::aspect_orbs};
  SavedGlobal<decltype(::aspect_colors)> aspect_colors_{::aspect_colors};
  SavedGlobal<decltype(::aspect_influences)> aspect_influences_{::aspect_influences};
  SavedGlobal<decltype(::object_max_orbs)> object_max_orbs_{::object_max_orbs};
  SavedGlobal<decltype(::object_orb_additions)> object_orb_additions_{::object_orb_additions};
  SavedGlobal<decltype(::object_influences)> object_influences_{::object_influences};
  SavedGlobal<decltype(::house_influences)> house_influences_{::house_influences};
  SavedGlobal<decltype(::transit_influences)> transit_influences_{::transit_influences};
  SavedGlobal<decltype(::general_colors)> general_colors_{::general_colors};
  SavedGlobal<decltype(::rainbow_colors)> rainbow_colors_{::rainbow_colors};
  SavedGlobal<decltype(::element_colors)> element_colors_{::element_colors};
  SavedGlobal<decltype(::object_colors)> object_colors_{::object_colors};
  SavedGlobal<decltype(::orbital_elements)> orbital_elements_{::orbital_elements};
  SavedGlobal<decltype(::object_texts)> object_texts_{::object_texts};
  SavedGlobal<decltype(::sign_adjectives)> sign_adjectives_{::sign_adjectives};
  SavedGlobal<decltype(::sign_verbs)> sign_verbs_{::sign_verbs};
  SavedGlobal<decltype(::house_texts)> house_texts_{::house_texts};
  SavedGlobal<decltype(::aspect_texts)> aspect_texts_{::aspect_texts};
  SavedGlobal<decltype(::aspect_statements)> aspect_statements_{::aspect_statements};

  // Chart slots, position sets and the cast results.
  SavedGlobal<decltype(::chart_slots)> chart_slots_{::chart_slots};
  // Tests write longitudes, velocities, houses and cusps straight into the current set, and saving
  // the whole collection covers that set and the others alike.
  SavedGlobal<decltype(::position_sets)> position_sets_{::position_sets};
  SavedGlobal<decltype(::kept_positions)> kept_positions_{::kept_positions};
  SavedGlobal<decltype(::relationship_first_positions)> relationship_first_positions_{
      ::relationship_first_positions};
  SavedGlobal<decltype(::julian_centuries)> julian_centuries_{::julian_centuries};
  SavedGlobal<decltype(::chart_day_number)> chart_day_number_{::chart_day_number};
  SavedGlobal<decltype(::progression_jd)> progression_jd_{::progression_jd};
  SavedGlobal<decltype(::zodiac_offset)> zodiac_offset_{::zodiac_offset};
  SavedGlobal<decltype(::midheaven)> midheaven_{::midheaven};
  SavedGlobal<decltype(::ascendant)> ascendant_{::ascendant};
  SavedGlobal<decltype(::ramc)> ramc_{::ramc};
  SavedGlobal<decltype(::obliquity)> obliquity_{::obliquity};
  SavedGlobal<decltype(::space_x)> space_x_{::space_x};
  SavedGlobal<decltype(::space_y)> space_y_{::space_y};
  SavedGlobal<decltype(::space_z)> space_z_{::space_z};
  SavedGlobal<decltype(::star_order)> star_order_{::star_order};

  // The run flags.
  SavedGlobal<decltype(::program_path)> program_path_{::program_path};
  SavedGlobal<decltype(::args_persist)> args_persist_{::args_persist};
  SavedGlobal<decltype(::text_printed)> text_printed_{::text_printed};
  SavedGlobal<decltype(::chart_given)> chart_given_{::chart_given};
  SavedGlobal<decltype(::progressed_search)> progressed_search_{::progressed_search};
  SavedGlobal<decltype(::redirect_file_name)> redirect_file_name_{::redirect_file_name};
  SavedGlobal<decltype(::macro_table)> macro_table_{::macro_table};
  SavedGlobal<decltype(::return_search)> return_search_{::return_search};
  SavedGlobal<decltype(::chart_file_name)> chart_file_name_{::chart_file_name};
  SavedGlobal<decltype(::chart_file_words)> chart_file_words_{::chart_file_words};
  SavedGlobal<decltype(::julian_day_work)> julian_day_work_{::julian_day_work};

  // Text output and graphics.
  SavedGlobal<decltype(::text_out)> text_out_{::text_out};
  // printed_text puts back only text_out, so what a display does to the column and the line count
  // lasts until these members go.
  SavedGlobal<decltype(::text_column)> text_column_{::text_column};
  SavedGlobal<decltype(::text_line_count)> text_line_count_{::text_line_count};
  SavedGlobal<decltype(::show_seconds)> show_seconds_{::show_seconds};
  SavedGlobal<decltype(::canvas)> canvas_{::canvas};
  SavedGlobal<decltype(::canvas_memory_limit)> canvas_memory_limit_{::canvas_memory_limit};
  SavedGlobal<decltype(::turtle_x)> turtle_x_{::turtle_x};
  SavedGlobal<decltype(::turtle_y)> turtle_y_{::turtle_y};
};

}  // namespace testsupport
