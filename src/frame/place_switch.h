// "_N": the place of the chart given before it, by name.
#pragma once

// words[0] is the switch word and remaining counts it and the words after
// it. Returns the number of argument words consumed (1), or -1 after
// reporting an error.
int process_place_switch(int remaining, char** words);
