#include "chartio/writer.h"

bool write_chart_files() { return false; }
