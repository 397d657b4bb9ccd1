// The run flags, with their initial values.
#include "data/run_state.h"

#include "data/tables.h"

const char* program_path = PROGRAM_NAME;
bool args_persist = false;
bool text_printed = false;
bool chart_given = false;
bool progressed_search = false;
const char* redirect_file_name = nullptr;
std::array<const char*, MACRO_COUNT> macro_table{};
bool return_search = false;
const char* chart_file_name = nullptr;
// Holds pointers, not copies, so each text must outlive the list; words from a typed line need the
// copying that args_persist controls.
std::vector<const char*> chart_file_words;
double julian_day_work = 0.0;
