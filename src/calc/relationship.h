// Casting the two charts of a relationship mode.
#pragma once

#include "data/charts.h"

// Casts the first chart (chart_slots[SLOT_CURRENT]) into SET_FIRST and the
// second (chart_slots[SLOT_SECOND], or the first progressed to the second's
// moment) into SET_SECOND, and leaves in SET_CURRENT what the mode of
// settings.relationship shows: the second chart's bodies in the first
// chart's houses (comparison, transit, progressed and multi-wheel modes),
// the composite, the time-space midpoint chart, or, for the date
// difference, the second chart with chart_day_number holding the span
// between the two moments in days. On return SLOT_CURRENT and SLOT_MAIN hold
// the first chart (the time-space midpoint chart in that mode), and
// settings.progress, progression_jd and object_restricted are as they
// were. A zone of local mean time in either chart is replaced for good by
// its longitude's zone. A chart with no time and space is cast from the
// positions its file gave (SET_CURRENT for the first chart, kept_positions
// for the second).
void cast_relationship_charts();

// The positions the first chart of the last relationship cast came with:
// what its file gave when it has no time and space.
extern PositionSet relationship_first_positions;

// After the displays and files of a relationship action. The displays leave
// SET_CURRENT holding the relationship; when the first chart has no time and
// space, this puts the positions its file gave back, so that a later cycle
// taking the chart of the last action ("set", "nul", "_YF") finds that
// chart and its cast transforms them once.
void restore_first_chart_positions();

// Given two angles p1 and p2 in degrees 0..360 and the weight r of the
// second (0..1); returns p1 + r d, d the signed shorter arc from p1 to p2,
// brought back into 0..360 when the arc crosses 0 degrees.
double weighted_angle(double p1, double p2, double r);
