#include "interpret/phrases.h"
// Tables keep one entry per line: the formatter leaves them as they are.
// clang-format off

#include <cstring>

std::array<const char*, BASE_OBJECT_COUNT> object_texts = INITIAL_OBJECT_TEXTS;
std::array<const char*, SIGN_COUNT + 1> sign_adjectives = INITIAL_SIGN_ADJECTIVES;
std::array<const char*, SIGN_COUNT + 1> sign_verbs = INITIAL_SIGN_VERBS;
std::array<const char*, SIGN_COUNT + 1> house_texts = INITIAL_HOUSE_TEXTS;
std::array<const char*, ASPECT_COUNT + 1> aspect_texts = INITIAL_ASPECT_TEXTS;
std::array<const char*, ASPECT_COUNT + 1> aspect_statements = INITIAL_ASPECT_STATEMENTS;

std::string fill_aspect_template(const char* text, const char* modifier) {
  std::string result = text != nullptr ? text : "";
  const std::size_t at = result.find("%s");
  if (at != std::string::npos) result.replace(at, 2, modifier != nullptr ? modifier : "");
  return result;
}
// clang-format on
