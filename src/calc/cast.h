// Casting one chart from slot 0 into position set 0.
#pragma once

// Casts chart_slots[SLOT_CURRENT]; returns julian_centuries.
double cast_chart();
