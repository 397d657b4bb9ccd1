// The "_Y" switches: rarely used options and the editors of the tables.
#pragma once

// words[0] is the switch word and remaining counts it and the words after it;
// position is the index of the character after "Y". Returns the number of
// argument words consumed, or a negative number after reporting an error.
int process_obscure_switch(int remaining, char** words, int position, bool force_on, bool force_off,
                           bool toggle);
