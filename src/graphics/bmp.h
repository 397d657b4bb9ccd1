// The Windows bitmap writer: 4 bits per pixel with the sixteen-colour
// palette, or 1 bit per pixel in black and white for monochrome pictures.
#pragma once

#include <cstdio>

// Writes the header (for a whole image, or with its bottom band) and the
// rows the canvas buffer holds, bottom row first, to stream (opened "wb").
// Write errors are not checked here; the caller looks at the stream.
void write_bmp(std::FILE* stream);
