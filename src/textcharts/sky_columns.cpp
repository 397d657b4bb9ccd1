#include "textcharts/sky_columns.h"

#include <cstdio>

#include "data/tables.h"
#include "io/console.h"

void print_name_label(int object) {
  const char* name = object_names[object];
  char label[5] = {' ', ' ', ' ', ' ', '\0'};
  for (int k = 0; k < 4 && name[k] != '\0'; ++k) label[k] = name[k];
  print_formatted("%s: ", label);
}

void print_bare_fraction(double fraction) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", fraction);
  // "0.250" loses its zero; a fraction that rounds up to "1.000" keeps all.
  print_text(text[0] == '0' ? text + 1 : text);
}
