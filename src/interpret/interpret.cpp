#include "interpret/interpret.h"

#include <cstdlib>
#include <string>

#include "calc/angles.h"
#include "calc/aspects.h"
#include "calc/cast.h"
#include "calc/summary.h"
#include "data/charts.h"
#include "data/settings.h"
#include "data/tables.h"
#include "interpret/phrases.h"
#include "io/console.h"
#include "io/strings.h"

namespace {

// The paragraph being wrapped; empty between paragraphs, since every
// builder ends its own.
std::string wrap_buffer;
// Whether a line of the paragraph has been printed already.
bool wrap_continued = false;

// Continuation lines of a paragraph are indented by this.
constexpr const char* WRAP_INDENT = "  ";
// Orbs of this many minutes make one step of strength: under 2 deg 30 the
// strong modifier, under 5 deg the plain one, the weak one beyond.
constexpr int MODIFIER_STEP_MINUTES = 150;

// Objects 1 to 40 that a paragraph may be about: shown and not a cusp.
bool interpreted(int object) {
  return object >= 1 && object <= OBJECT_LAST_URANIAN && !object_restricted[object] && !is_cusp(object);
}

// The centre of a heliocentric chart has no place of its own in it (the
// listing leaves it out too), so it gets no placement paragraph.
bool placed(int object) {
  return interpreted(object) && object != settings.center_object;
}

// Words placed around an object's name: "North Node", "Part of Fortune",
// "Pallas Athena".
const char* name_prefix(int object) {
  if (object == OBJECT_NODE) return "North ";
  if (object == OBJECT_FORTUNE) return "Part of ";
  return "";
}
const char* name_suffix(int object) {
  return object == 13 ? " Athena" : "";
}

// The chart's name, or the stand-in word when the chart has none.
const char* person(int slot, const char* stand_in) {
  const char* name = chart_slots[slot].name;
  return name != nullptr && name[0] != '\0' ? name : stand_in;
}

// Degrees 0 to 9 within the sign make a placement "very" marked.
bool early_in_sign(int degrees_in_sign) {
  return degrees_in_sign <= 9;
}

const char* modifier_for_orb(int orb_minutes, int aspect) {
  int strength = std::abs(orb_minutes) / MODIFIER_STEP_MINUTES;
  if (strength > MODIFIER_WEAK) strength = MODIFIER_WEAK;
  return aspect_modifiers[strength][aspect];
}

void wrap(const std::string& text) {
  print_wrapped(text.c_str());
}
void end_paragraph() {
  print_wrapped(nullptr);
}

// The sentence a dignity adds to a placement, with the person words it
// names; nothing for the other letters.
void dignity_sentence(char dignity, const char* owner, const char* affected, bool comparison) {
  switch (dignity) {
    case 'R':
      wrap(comparison ? format_string("This is a major aspect of %s's psyche!", owner)
                      : "This is a major aspect of their psyche!");
      break;
    case 'F':
      wrap(comparison ? format_string("(This bit plays only a minor part in %s's psyche.)", owner)
                      : "(This bit plays only a minor part in their psyche.)");
      break;
    case 'e':
      wrap(comparison ? format_string("%s is affected harmoniously in this way.", affected)
                      : "It is easy for them to express this part of themself.");
      break;
    case 'd':
      wrap(comparison ? format_string("%s is affected discordantly in this way.", affected)
                      : "It is difficult for them to express this part of themself.");
      break;
    default:
      break;
  }
}

// One placement paragraph; the comparison form speaks of the second
// person's planet in the first person's house.
void placement_paragraph(int i, bool comparison) {
  const PositionSet& set = position_sets[SET_CURRENT];
  const int sign = sign_of_longitude(set.longitude[i]);
  const int house = set.house[i];
  const bool retrograde = set.velocity[i] < 0.0;
  const char* first = person(SLOT_MAIN, comparison ? "Person1" : "This person");
  const char* second = person(SLOT_SECOND, "Person2");
  set_text_color(object_colors[i]);
  wrap(format_string(comparison ? "%s%s%s%s in %s," : "%s%s%s%s in %s", retrograde ? "Retrograde " : "",
                     name_prefix(i), object_names[i], name_suffix(i), sign_names[sign]));
  wrap(
      format_string(comparison ? "in their %d%s House:" : "and %d%s House:", house, ordinal_suffixes[house]));
  wrap(format_string("%s's", comparison ? second : first));
  wrap(object_texts[i]);
  wrap("is");
  if (early_in_sign(static_cast<int>(set.longitude[i]) % 30)) wrap("very");
  wrap(format_string("%s, and", sign_adjectives[sign]));
  wrap(format_string("%s.", sign_verbs[sign]));
  const bool introverted = retrograde && i != OBJECT_NODE;
  if (comparison) {
    wrap("This");
    if (introverted) wrap("manifests in an independent, backward, introverted manner, and");
    wrap(format_string("affects %s in the area of life dealing with %s.", first, house_texts[house]));
  } else {
    wrap("Most often this manifests");
    if (introverted) wrap("in an independent, backward, introverted manner, and");
    wrap("in the area of life dealing with");
    wrap(format_string("%s.", house_texts[house]));
  }
  dignity_sentence(dignity_letter(i, sign), second, first, comparison);
  end_paragraph();
}

// The closing sentence of an aspect paragraph: a fixed one for the
// conjunction where the builder names one, else the aspect's statement.
void aspect_statement(int aspect, const char* conjunction_sentence) {
  if (aspect_statements[aspect][0] == '\0') return;
  if (aspect == 1 && conjunction_sentence != nullptr) {
    wrap(conjunction_sentence);
  } else {
    wrap(format_string("%s.", aspect_statements[aspect]));
  }
}

bool interpreted_aspect(int aspect) {
  return aspect >= 1 && aspect <= INTERPRETED_ASPECTS;
}

// The paragraph of aspect k with orb orb_minutes between object i and j.
void aspect_paragraph(int i, int k, int j, int orb_minutes, bool comparison) {
  set_text_color(aspect_colors[k]);
  const char* first = person(SLOT_MAIN, comparison ? "Person1" : "This person");
  wrap(format_string("%s %s %s: %s's", object_names[i], aspect_names[k], object_names[j], first));
  wrap(object_texts[i]);
  wrap(fill_aspect_template(aspect_texts[k], modifier_for_orb(orb_minutes, k)));
  if (comparison) {
    wrap(format_string("%s's %s.", person(SLOT_SECOND, "Person2"), object_texts[j]));
  } else {
    wrap(format_string("their %s.", object_texts[j]));
  }
  aspect_statement(k, comparison ? "These parts affect each other prominently." : nullptr);
  end_paragraph();
}

// The paragraph of the midpoint of i and j in sign at minutes into it;
// retrograde when the sum of the two velocities is negative.
void midpoint_paragraph(int i, int j, int sign, int minutes, double velocity_sum, bool comparison) {
  if (sign < 1 || sign > SIGN_COUNT) return;
  set_text_color(element_colors[(sign - 1) % 4]);
  wrap(format_string("%s midpoint %s in %s: The merging of %s's", object_names[i], object_names[j],
                     sign_names[sign], person(SLOT_MAIN, comparison ? "Person1" : "the person")));
  wrap(object_texts[i]);
  wrap(comparison ? format_string("with %s's", person(SLOT_SECOND, "Person2")) : std::string("with their"));
  wrap(object_texts[j]);
  wrap("is");
  if (early_in_sign(minutes / 60)) wrap("very");
  wrap(format_string("%s, and", sign_adjectives[sign]));
  wrap(format_string("%s.", sign_verbs[sign]));
  const bool introverted = velocity_sum < 0.0 && i != OBJECT_NODE && j != OBJECT_NODE;
  if (comparison) {
    if (introverted) {
      wrap("Most often this manifests in");
      wrap("an independent, backward, introverted manner.");
    }
  } else {
    wrap("Most often this manifests in");
    if (introverted) wrap("an independent, backward, introverted manner, and");
    wrap("the area of life dealing with");
    wrap(format_string("%s.", house_texts[house_of((sign - 1) * 30 + minutes / 60.0)]));
  }
  end_paragraph();
}

bool midpoint_objects(int i, int j) {
  return !is_cusp(i) && !is_cusp(j) && i <= OBJECT_LAST_URANIAN && j <= OBJECT_LAST_URANIAN;
}

}  // namespace

void print_wrapped(const char* text) {
  if (text == nullptr) {
    // A paragraph whose last break left nothing after it is complete.
    const bool only_indent = wrap_continued && wrap_buffer.find_first_not_of(' ') == std::string::npos;
    if (!only_indent) print_text((wrap_buffer + '\n').c_str());
    wrap_buffer.clear();
    wrap_continued = false;
    return;
  }
  if (!wrap_buffer.empty()) wrap_buffer += ' ';
  wrap_buffer += text;
  const std::size_t width = static_cast<std::size_t>(settings.screen_columns) - 1;
  while (wrap_buffer.size() >= width) {
    const std::size_t blank = wrap_buffer.rfind(' ', width);
    // A blank among the leading indent, or none at all, leaves a word too
    // long for the line: it is cut at the width, unless it just fills it.
    const bool no_break = blank == std::string::npos || wrap_buffer.find_first_not_of(' ') >= blank;
    if (no_break && wrap_buffer.size() == width) break;
    const std::size_t end = no_break ? width : blank;
    print_text((wrap_buffer.substr(0, end) + '\n').c_str());
    wrap_buffer = WRAP_INDENT + wrap_buffer.substr(no_break ? width : blank + 1);
    wrap_continued = true;
  }
}

void interpret_meanings() {
  print_text("Signs of the zodiac represent psychological characteristics.\n\n");
  for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
    set_text_color(element_colors[(sign - 1) % 4]);
    wrap(format_string("%s is", sign_names[sign]));
    wrap(format_string("%s, and", sign_adjectives[sign]));
    wrap(format_string("%s.", sign_verbs[sign]));
    end_paragraph();
  }
  set_text_color(-1);
  print_text("\nHouses represent different areas within one's life.\n\n");
  for (int house = 1; house <= SIGN_COUNT; ++house) {
    set_text_color(element_colors[(house - 1) % 4]);
    wrap(format_string("The %d%s House is the area of life dealing with", house, ordinal_suffixes[house]));
    wrap(format_string("%s.", house_texts[house]));
    end_paragraph();
  }
  set_text_color(-1);
  print_text("\nPlanets represent various parts of one's mind or self.\n\n");
  for (int i = 1; i <= OBJECT_LAST_URANIAN; ++i) {
    if (!interpreted(i)) continue;
    set_text_color(object_colors[i]);
    // Without ephemeris files object 17 is the south node.
    const bool south_node = i == OBJECT_LILITH && !settings.use_ephemeris;
    if (i == OBJECT_SUN || i == OBJECT_MOON || i == OBJECT_NODE || south_node ||
        (i >= OBJECT_FORTUNE && i <= OBJECT_EAST_POINT)) {
      wrap("The");
    }
    wrap(format_string("%s%s%s represents one's", name_prefix(i), object_names[i], name_suffix(i)));
    wrap(format_string("%s.", object_texts[i]));
    end_paragraph();
  }
  set_text_color(-1);
}

void interpret_aspect_meanings() {
  print_text("\nAspects are different relationships between planets.\n\n");
  const int last = settings.aspect_count < INTERPRETED_ASPECTS ? settings.aspect_count : INTERPRETED_ASPECTS;
  for (int k = 1; k <= last; ++k) {
    set_text_color(aspect_colors[k]);
    wrap(format_string("When planets are %s, one", aspect_names[k]));
    wrap(fill_aspect_template(aspect_texts[k], ""));
    wrap("another.");
    if (aspect_statements[k][0] != '\0') wrap(format_string("%s.", aspect_statements[k]));
    end_paragraph();
  }
  set_text_color(-1);
}

void interpret_placements() {
  print_text("\n");
  for (int i = 1; i <= OBJECT_LAST_URANIAN; ++i) {
    if (placed(i)) placement_paragraph(i, false);
  }
}

void interpret_aspect(int i, int j) {
  if (!aspect_grid || i > OBJECT_LAST_URANIAN || j > OBJECT_LAST_URANIAN || is_cusp(i) || is_cusp(j) ||
      i == j)
    return;
  const int low = i < j ? i : j;
  const int high = i < j ? j : i;
  const int k = aspect_grid->kind[low][high];
  if (!interpreted_aspect(k)) return;
  aspect_paragraph(i, k, j, aspect_grid->value[low][high], false);
}

void interpret_all_aspects() {
  for (int i = 1; i < OBJECT_LAST_URANIAN; ++i) {
    if (!interpreted(i) || i == settings.center_object) continue;
    for (int j = i + 1; j <= OBJECT_LAST_URANIAN; ++j) {
      if (interpreted(j) && j != settings.center_object) interpret_aspect(i, j);
    }
  }
}

void interpret_midpoint(int i, int j) {
  if (!aspect_grid || !midpoint_objects(i, j) || i == j) return;
  const int low = i < j ? i : j;
  const int high = i < j ? j : i;
  const PositionSet& set = position_sets[SET_CURRENT];
  midpoint_paragraph(i, j, aspect_grid->kind[high][low], aspect_grid->value[high][low],
                     set.velocity[i] + set.velocity[j], false);
}

void interpret_event(int object, int code, int other) {
  if (object > OBJECT_LAST_URANIAN || other > OBJECT_LAST_URANIAN) return;
  if (code == -2 || code == -1) {
    set_text_color(object_colors[object]);
    wrap("Energy representing");
    wrap(object_texts[object]);
    if (code == -2) {
      wrap("will tend to manifest in");
      wrap(other != 0 ? "an independent, backward, introverted" : "the standard, direct, open");
      wrap("manner.");
    } else {
      wrap(format_string("will be %s,", sign_adjectives[other]));
      wrap(format_string("and it %s.", sign_verbs[other]));
    }
    end_paragraph();
    return;
  }
  if (!interpreted_aspect(code)) return;
  set_text_color(aspect_colors[code]);
  wrap("Energy representing");
  wrap(object_texts[object]);
  wrap(fill_aspect_template(aspect_texts[code], aspect_modifiers[MODIFIER_MIDDLE][code]));
  wrap(format_string("energies of %s.", object_texts[other]));
  aspect_statement(code, "They will affect each other prominently.");
  end_paragraph();
}

void interpret_transit(int transiting, int aspect, int natal) {
  if (transiting > OBJECT_EAST_POINT || natal > OBJECT_EAST_POINT || !interpreted_aspect(aspect)) return;
  set_text_color(aspect_colors[aspect]);
  wrap("Energy representing");
  wrap(object_texts[transiting]);
  wrap(fill_aspect_template(aspect_texts[aspect], ""));
  const char* subject = person(SLOT_MAIN, "the person");
  if (transiting != natal) {
    wrap(format_string("%s's %s.", subject, object_texts[natal]));
  } else {
    wrap(format_string("the same aspect inside %s's makeup.", subject));
  }
  aspect_statement(aspect, "This part of their psyche will be strongly influenced.");
  end_paragraph();
}

void interpret_comparison_placements() {
  print_text("\n");
  for (int i = 1; i <= OBJECT_LAST_URANIAN; ++i) {
    if (placed(i)) placement_paragraph(i, true);
  }
}

void interpret_comparison_aspect(int i, int j) {
  if (!aspect_grid || i > OBJECT_LAST_URANIAN || j > OBJECT_LAST_URANIAN || is_cusp(i) || is_cusp(j)) return;
  const int k = aspect_grid->kind[j][i];
  if (!interpreted_aspect(k)) return;
  aspect_paragraph(i, k, j, aspect_grid->value[j][i], true);
}

void interpret_all_comparison_aspects() {
  for (int i = 1; i <= OBJECT_LAST_URANIAN; ++i) {
    if (object_restricted[i]) continue;
    for (int j = 1; j <= OBJECT_LAST_URANIAN; ++j) {
      if (!object_restricted[j]) interpret_comparison_aspect(i, j);
    }
  }
}

void interpret_comparison_midpoint(int i, int j) {
  if (!aspect_grid || !midpoint_objects(i, j)) return;
  midpoint_paragraph(i, j, aspect_grid->kind[j][i], aspect_grid->value[j][i],
                     position_sets[SET_FIRST].velocity[i] + position_sets[SET_SECOND].velocity[j], true);
}
