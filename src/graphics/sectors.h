// The Gauquelin sectors as a wheel: 36 numbered sectors from the rising
// point clockwise over the top, the plus zones marked, the objects at their
// sector positions and the aspect lines of the natal chart inside.
#pragma once

// Leaves the chart positions as it found them by casting the chart again.
void draw_sectors_chart();
