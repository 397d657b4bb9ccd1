// Kept strings, heap blocks, printf-style formatting into strings and the
// program's base name.
#include "io/strings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <new>

#include "data/run_state.h"
#include "data/tables.h"
#include "io/messages.h"

namespace {

// Names and locations kept for the rest of the run. A deque never moves its
// elements, so the texts handed out stay where they are.
std::deque<std::string>& kept_strings() {
  static std::deque<std::string> strings;
  return strings;
}

}  // namespace

void* allocate_memory(long size, const char* what) {
  void* block = size >= 0 ? std::malloc(size > 0 ? static_cast<std::size_t>(size) : 1) : nullptr;
  if (block == nullptr && what != nullptr) {
    print_memory_warning(what, size);
  }
  return block;
}

const char* persist_string(const char* text) {
  if (text == nullptr) return "";
  if (args_persist) return text;
  try {
    return kept_strings().emplace_back(text).c_str();
  } catch (const std::bad_alloc&) {
    print_warning(format_string("%s: Not enough near memory for string (%d bytes).", PROGRAM_NAME,
                                static_cast<int>(std::strlen(text) + 1))
                      .c_str());
    // Names and locations are never null: the empty text stands in.
    return "";
  }
}

const char* program_base_name(const char* path) {
  static std::string base;
  if (path == nullptr) path = "";
  const char* start = std::strrchr(path, '/');
  start = start != nullptr ? start + 1 : path;
  base = start;
  const std::size_t dot = base.rfind('.');
  if (dot != std::string::npos && dot > 0) base.resize(dot);
  return base.c_str();
}

std::string format_string_list(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  if (size > 0) {
    text.assign(static_cast<std::size_t>(size) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(size));
  }
  return text;
}

std::string format_string(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_string_list(format, args);
  va_end(args);
  return text;
}
