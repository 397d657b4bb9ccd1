// The PNG writer: the same picture as the bitmap writer, with the same
// sixteen-colour palette at 4 bits per pixel, or black and white at 1 bit
// for monochrome pictures, compressed; the same picture always gives the
// same bytes. A build without zlib has no PNG writer.
#pragma once

#include <cstdio>

// Whether this build writes PNG pictures.
bool png_available();
// Whether a picture file name asks for a PNG: it ends in ".png", in any case.
bool png_file_name(const char* name);
// Takes the rows the canvas buffer holds; once the top band (or the whole
// image) is in, writes the PNG to stream (opened "wb"). Bands come bottom
// band first, as the bitmap writer takes them. Write errors are left on the
// stream for the caller. Returns false when the picture could not be compressed or the
// build has no PNG writer.
bool write_png(std::FILE* stream);
