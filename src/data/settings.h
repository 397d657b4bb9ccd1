// The one record of user choices, and the arrays that belong to it.
//
// Written by the switch processors (and by main and the action where noted);
// read everywhere. Flag fields follow the flag rule of the switches: "-", "/"
// or no prefix toggles, "=" sets on, "_" sets off, ":" leaves unchanged.
// Fields marked "cycle" are cleared by reset_cycle_state before each prompt
// cycle. Zones and times are H.MM (10.3 is 10 h 30 min), angles D.MM
// (122.2 is 122 deg 20 min); zones and longitudes positive west, latitudes
// positive north.
#pragma once

#include <array>

#include "data/tables.h"

// The relationship modes of settings.relationship ("_r" family). The
// positive modes combine the two charts into one set of positions; the
// negative ones keep the charts apart (wheels with more rings, transits and
// progressions to a second chart).
inline constexpr int RELATION_NONE = 0;         // a single chart
inline constexpr int RELATION_COMPARISON = 1;   // "_r": synastry of two charts
inline constexpr int RELATION_COMPOSITE = 2;    // "_rc", "_rc0": midpoints of the positions
inline constexpr int RELATION_MIDPOINT = 3;     // "_rm", "_rm0": time-space midpoint chart
inline constexpr int RELATION_DIFFERENCE = 4;   // "_rd": the span between the two dates
inline constexpr int RELATION_DUAL = -1;        // "_r0", "_r2": two charts kept apart
inline constexpr int RELATION_TRIPLE = -2;      // "_r3": tri-wheel
inline constexpr int RELATION_QUADRUPLE = -3;   // "_r4": quad-wheel
inline constexpr int RELATION_TRANSIT = -4;     // "_rt": the second chart as transits
inline constexpr int RELATION_PROGRESSED = -5;  // "_rp", "_rp0": the first progressed to the second

struct Settings {
  // Display selections (cycle). The 42 booleans from show_listing to
  // help_meanings are consecutive and are cleared together each cycle.
  bool show_listing = false;             // "_v", "_e": standard position listing
  bool show_wheel = false;               // "_w", "_e": text wheel
  bool show_grid = false;                // "_g", "_e": aspect and midpoint grid
  bool show_aspects = false;             // "_a", "_e": aspect list
  bool show_midpoints = false;           // "_m", "_e": midpoint list
  bool show_horizon = false;             // "_Z", "_e": local horizon display
  bool show_space = false;               // "_S", "_e": space coordinates
  bool show_sectors = false;             // "_l", "_e": Gauquelin sectors
  bool show_influences = false;          // "_j", "_e": influences
  bool show_angle_lines = false;         // "_L", "_e": planetary angle lines
  bool show_calendar = false;            // "_K", "_e": calendar
  bool show_day_search = false;          // "_d" family, "_e": event search by time
  bool show_day_influences = false;      // "_D", "_e": event search by influence
  bool show_ephemeris = false;           // "_E" family, "_e": ephemeris table
  bool show_transits = false;            // "_t" family: transit search
  bool show_transit_influences = false;  // "_T" family: transits by influence

  // Display options (cycle).
  bool listing_relative_speed = false;  // "_v0": velocities relative to the average speed
  bool wheel_reversed = false;          // "_w0": objects of houses 4 to 9 in reverse order
  bool grid_configurations = false;     // "_g0", "_e": flag configurations (comparisons: midpoints)
  bool applying_orbs = false;           // "_ga", "_aa": applying/separating orbs
  bool parallels = false;               // "_gp", "_ap": parallels instead of longitude aspects
  bool aspect_summary = false;          // "_a0"
  bool midpoint_summary = false;        // "_m0"
  bool midpoint_aspects = false;        // "_ma": aspects from midpoints to planets
  bool horizon_polar = false;           // "_Z0": horizon relative to the polar centre
  bool rise_set_search = false;         // "_Zd": risings and settings of the day
  bool sectors_approximate = false;     // "_l0": sectors from Placidus cusps
  bool influences_with_signs = false;   // "_j0", "_e"
  bool angle_lines_crossings = false;   // "_L0", "_e": latitude crossings
  bool calendar_year = false;           // "_Ky": the whole year
  bool search_span = false;             // "_dm", "_dy", "_dY", "_dp" family: a month or years
  bool parts_reversed = false;          // "_P0": Arabic part formulas reversed

  // Help and reference selections (cycle).
  bool help_credits = false;         // "_Hc", "_He"
  bool help_switches = false;        // "_H", "_He"
  bool help_obscure = false;         // "_Y", "_HY", "_He"
  bool help_graphics = false;        // "_He"
  bool help_signs = false;           // "_HC", "_He"
  bool help_objects = false;         // "_HO", "_He"
  bool help_aspects = false;         // "_HA", "_He"
  bool help_constellations = false;  // "_HF", "_He"
  bool help_planets = false;         // "_HS", "_He"
  bool help_meanings = false;        // "_HI", "_He"

  // Program flow.
  bool prompt_loop = false;          // "_Q", "_Q0"; set by main: prompt after each action
  bool prompt_at_start = false;      // "_Q0": prompt before the first action
  bool interactive = false;          // main only: lines now come from the prompt; never cleared
  bool no_file_output = false;       // "_0o" (one-way): "_o", "_os", ">", "_Xb", "_Xo" refused
  bool no_file_input = false;        // "_0i" (one-way): "_i" refused
  bool no_exit = false;              // "_0q" (one-way): exit_program never ends the program
  bool no_graphics = false;          // "_0X" (one-way): every "_X" switch refused
  bool progress = false;             // cycle; "_p" family, "_pd": cast the progressed chart
  bool solar_arc = false;            // "_p0", "_dp0", "_tp0", "_rp0": progress by solar arc
  double progression_days = 365.25;  // "_pd": days of real time per progressed year
  bool interpret = false;            // cycle; "_I": print interpretations
  // cycle; "_r" family: one of the RELATION_ modes below.
  int relationship = 0;
  // "_rc0", "_rm0": the two weights, in the order typed. The mean lies
  // ratio1 / (ratio1 + ratio2) of the way from the first chart to the
  // second, so ratio1 weighs the second chart and ratio2 the first: with 1
  // and 3 the first chart counts three quarters.
  int composite_ratio1 = 1;
  int composite_ratio2 = 1;
  int day_offset = 0;             // cycle; "_+", "_-": days added to slot 0's date
  bool write_chart_file = false;  // "_o", "_o0": write a chart file after the action
  bool write_positions = false;   // "_o0": the file written is a position file
  bool old_style_files = false;   // "_Yo": old-style chart files; short chart entry
  bool graphics = false;          // any accepted "_X" switch: draw instead of text

  // Chart computation.
  int house_system = 0;                   // "_c": 0 to 14 (house_system_names)
  int aspect_count = 5;                   // "_A": aspects 1 to this number are used (0 to 18)
  bool sidereal = false;                  // "_s": sidereal zodiac
  double sidereal_offset = 0.0;           // "_s" with a value: degrees, -360 to 360
  bool right_ascension = false;           // "_sr": positions as right ascension
  int position_mode = 0;                  // "_sz" 0 sign and degree, "_sh" 1 hours, "_sd" 2 degrees
  int center_object = 0;                  // "_h": 0, 1, 3 to 15, 33 to 40
  int harmonic = 1;                       // "_x": 1 to 30000
  int object_on_angle = 0;                // "_1" (+object on the Ascendant), "_2" (-object on the Midheaven)
  bool decan = false;                     // "_3"
  bool flip_houses = false;               // "_f": houses shown as sign positions
  bool geodetic_houses = false;           // "_G"
  bool vedic_wheel = false;               // "_J"
  bool navamsa = false;                   // "_9"
  bool use_ephemeris = false;             // "_b" family: positions from ephemeris files
  bool seconds_precision = false;         // "_b0": positions to the second
  bool no_asteroid_ephemeris = false;     // "_ba": asteroids 12 to 15 not from files
  bool true_node = false;                 // "_Yn"
  bool cusps_as_house_positions = false;  // "_Yc"
  bool include_cusps = false;             // "_C", "_R1": objects 21 to 32
  bool include_uranians = false;          // "_u", "_R1": objects 33 to 40
  // "_U" toggles bit 0; "_Uz", "_Ul", "_Un", "_Ub" store the order letter;
  // "_R1" sets 1. Non-zero includes the stars 41 to 87.
  int include_stars = 0;
  bool ignore_minor_cusp_aspects = false;      // "_YC"
  bool search_skip_sign_changes = false;       // "_YR0"
  bool search_skip_direction_changes = false;  // "_YR0"

  // Place and zone defaults for charts given without them and for searches.
  double default_daylight = 0.0;     // "_z0", H.MM
  double default_zone = 8.0;         // "_z", H.MM west
  double default_longitude = 122.2;  // "_zl", D.MM west
  double default_latitude = 47.36;   // "_zl", D.MM north

  // Display parameters.
  int wheel_rows = 4;              // "_w" with a count: rows per house, 1 to 11
  int angle_lines_step = 5;        // "_L" with a step: a divisor of 160
  int day_search_steps = 12;       // "_d" with a count: 1 to 2880 divisions of the day
  int search_years = 0;            // "_dy", "_dY", "_dpy", "_dpY", "_Ey", "_EY"
  int arabic_parts = 0;            // "_P" toggles bit 0; "_Pz", "_Pn", "_Pf" store the order letter
  int parts_count = 177;           // "_P" with a count: 1 to 177
  int screen_columns = 80;         // "_I" with a count: 20 to 200
  int page_rows = 24;              // "_YQ": lines before the scrolling pause; 0 never pauses
  bool clip_text = false;          // "_Y8": clip at the last screen column
  bool ansi_color = false;         // the "k" answer of the scrolling pause only
  int ansi_chars = 0;              // as ansi_color: special character level
  bool date_dmy = false;           // "_Yd": day/month/year
  bool time_24h = false;           // "_Yt": 24-hour times
  int night_parts_mode = 0;        // "_YP": -1, 0 or 1
  int biorhythm_days = 14;         // "_Yb": 1 to 199
  long clock_forward_minutes = 0;  // "_Yz": stored only

  // Graphics.
  bool bitmap_output = true;               // "_Xb" family, "_Xo"
  char bitmap_mode = 'C';                  // "_Xb" letter, upper case: N, C, V, A or B
  bool postscript_output = false;          // no switch; stays off
  bool metafile_output = false;            // no switch; stays off
  const char* output_file_name = nullptr;  // "_Xo"; none until given
  bool graphics_color = true;              // "_Xm": off gives monochrome
  bool graphics_reversed = false;          // "_Xr": white background
  bool chart_info_shown = true;            // "_Xt": chart information at the bottom
  bool graphics_modified = false;          // "_Xi"
  bool graphics_border = true;             // "_Xu"
  bool label_objects = true;               // "_Xl"
  bool keep_trails = false;                // "_Xj"
  int canvas_width = 480;                  // "_Xw": pixels, 0 or 180 to 2730
  int canvas_height = 480;                 // "_Xw"
  int size_percent = 200;                  // "_Xs": 100, 200, 300 or 400
  int rotation_object = 0;                 // "_X1" (+object), "_X2" (-object)
  int graphic_mode = 0;                    // "_XW" 11, "_XG" 12, "_XP" 13; "_XF"
  int map_rotation = 0;                    // degrees, 0 to 359
  double globe_tilt = 0.0;                 // degrees, -90 to 90
  bool mollweide = false;                  // "_XW0" (one-way)
  bool list_map_regions = false;           // "_XP0" (one-way)
  bool constellations = false;             // "_XF" toggles
  int grid_cells = 20;                     // "_YXg": 1 to 87
  int glyph_choice = 1111;                 // "_YXG": digits for Capricorn, Uranus, Pluto, Lilith
  unsigned char system_fonts = 1;          // "_YXf"
};

extern Settings settings;

// By object: left out of displays and searches ("_R" family, "_YR", the action).
extern std::array<bool, OBJECT_COUNT> object_restricted;
// By object: left out as a transiting body ("_RT", "_YRT"); initially the Moon
// and objects 17 to 32.
extern std::array<bool, OBJECT_COUNT> transit_restricted;
// Rising, zenith, setting, nadir ("_YRZ").
extern std::array<bool, 4> rise_set_restricted;
// By Gauquelin sector 1 to 36 (index 0 unused): the plus zones ("_Yl").
extern std::array<bool, 37> sector_plus_zones;
// By object: 0 when not forced, else the forced longitude in degrees plus 360 ("_F").
extern std::array<double, OBJECT_COUNT> forced_positions;

// The initial contents, for the record and for the tests.
inline constexpr std::array<bool, OBJECT_COUNT> INITIAL_TRANSIT_RESTRICTED = [] {
  std::array<bool, OBJECT_COUNT> flags{};
  flags[OBJECT_MOON] = true;
  for (int i = OBJECT_LILITH; i <= OBJECT_LAST_CUSP; i++) flags[i] = true;
  return flags;
}();

inline constexpr std::array<bool, 37> INITIAL_SECTOR_PLUS_ZONES = [] {
  std::array<bool, 37> flags{};
  for (int sector : {1, 2, 3, 9, 10, 11, 12, 18, 19, 20, 27, 28, 29, 36}) flags[sector] = true;
  return flags;
}();
