#include "help/reference.h"

bool show_reference_displays() {
  return false;
}
