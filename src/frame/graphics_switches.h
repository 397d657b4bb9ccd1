// The "_X" switches that set the graphics options.
#pragma once

// As process_obscure_switch, with position the index of the character after "X".
int process_graphics_switch(int remaining, char** words, int position, bool force_on, bool force_off,
                            bool toggle);
