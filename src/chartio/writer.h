// Writes the main chart as a chart info file or a position file.
#pragma once

bool write_chart_files();
