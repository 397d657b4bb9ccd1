// The graphics run: chooses, sizes, draws and writes a picture.
#pragma once

// Graphic chart kinds, the values of settings.graphic_mode and of a run's kind.
enum GraphicMode : int {
  GRAPHIC_NONE = 0,  // derive the kind from the text display switches
  GRAPHIC_WHEEL = 1,
  GRAPHIC_HOUSE_WHEEL = 2,
  GRAPHIC_GRID = 3,
  GRAPHIC_HORIZON = 4,
  GRAPHIC_SPACE = 5,
  GRAPHIC_SECTORS = 6,
  GRAPHIC_CALENDAR = 7,
  GRAPHIC_DISPOSITOR = 8,
  GRAPHIC_ANGLE_LINES = 9,
  GRAPHIC_EPHEMERIS = 10,
  GRAPHIC_WORLD_MAP = 11,
  GRAPHIC_GLOBE = 12,
  GRAPHIC_POLAR = 13,
};

// The whole pipeline; false when the run ended early for want of memory.
bool run_graphics();
// The chart kind a run draws: settings.graphic_mode, or the one the text
// display switches select.
int graphic_chart_kind();
// Draws one complete picture into the canvas (once per band).
void draw_chart();
// Opens the output file, asking for a name as needed; nothing under "_0o".
void open_graphics_file();
// Writes the canvas (or its band) and closes the file after the last band.
void write_graphics_output();
