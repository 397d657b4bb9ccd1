// Kept strings, heap blocks and printf-style formatting into strings.
#pragma once

#include <cstdarg>
#include <string>

// size bytes from the heap (release with std::free); none when memory runs
// out, after the warning "Not enough memory for <what>" when what is given.
void* allocate_memory(long size, const char* what);

// A copy of text that stays valid for the rest of the run; never null.
const char* persist_string(const char* text);
// The file name part of path, without its extension; valid until the next call.
const char* program_base_name(const char* path);

// printf-style formatting into a string of any length.
std::string format_string(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same for an argument list already started; args is used up.
std::string format_string_list(const char* format, va_list args) __attribute__((format(printf, 1, 0)));
