#include "calc/relationship.h"

void cast_relationship_charts() {}
