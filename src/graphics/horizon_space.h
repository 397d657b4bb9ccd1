// The sky of the chart's place as pictures: the local horizon as a
// rectangle of azimuth against altitude or as a polar view centred on the
// zenith, and the solar system seen from above the ecliptic.
#pragma once

// Azimuth across (east at the left quarter), altitude down, the horizon
// through the middle.
void draw_horizon_chart();
// The zenith in the centre, the horizon the inscribed ellipse, the corners
// of the picture 180 degrees from the zenith.
void draw_horizon_polar_chart();
// The rectangular coordinates of the bodies from above, out to 90, 30, 6 or
// 1 AU at 100, 200, 300 and 400 percent.
void draw_space_chart();
