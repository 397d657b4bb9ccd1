// The help lists, credits and reference tables.
#pragma once

// Prints the selected displays; true when something printed and no chart data was given.
bool show_reference_displays();
