// The standard position listing.
#pragma once

// The header, one row per object with the cusps and the summary beside it
// (or the wide form with seconds and decans), then the fixed stars.
void print_listing();
