// Vector figures: a pen ("turtle") steered in unit steps along eight
// directions draws the font and every chart symbol with the line primitive.
#pragma once

// Pen position in image pixels, set at the start of every figure.
extern int turtle_x;
extern int turtle_y;

// Flags of draw_text.
constexpr int TEXT_LEFT = 1;         // x is the left end; otherwise the text is centred on x
constexpr int TEXT_RAISED = 2;       // the top of the text is 7 units above y
constexpr int TEXT_ERASE = 4;        // the text's box is cleared to the background first
constexpr int TEXT_GLYPH_SCALE = 8;  // drawn at the glyph scale instead of the text scale
constexpr int TEXT_TOP = 16;         // y is the top (without TEXT_RAISED); else the top is 5 units above y

// Runs a command string with the pen starting at (x, y). Each command is
// [B][N] direction [count]: direction one of U D L R E F G H (either case),
// count unit steps (1 when absent) of canvas.glyph_scale pixels; B moves
// without drawing, N draws and puts the pen back.
void draw_turtle(const char* commands, int x, int y);
void draw_text(const char* text, int x, int y, int flags);
void draw_sign_glyph(int sign, int x, int y);
void draw_object_glyph(int object, int x, int y);
void draw_house_number(int house, int x, int y);
void draw_aspect_glyph(int aspect, int x, int y);
