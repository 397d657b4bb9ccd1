// The graphics run: chooses, sizes, draws and writes a picture.
#pragma once

bool run_graphics();
