// What a display routine prints, read back from a scratch file that the text
// stream points at while it runs.
#pragma once

#include <cstdio>
#include <string>

#include "io/console.h"

namespace testsupport {

template <typename Display>
std::string printed_text(Display display) {
  std::FILE* file = std::tmpfile();
  std::FILE* saved = text_out;
  text_out = file;
  display();
  std::fflush(file);
  text_out = saved;
  std::string text;
  std::rewind(file);
  for (int ch; (ch = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(ch));
  std::fclose(file);
  return text;
}

}  // namespace testsupport
