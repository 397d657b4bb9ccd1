// Casting the two charts of a relationship mode.
#pragma once

void cast_relationship_charts();
