#include "left/left.h"
#include "low/other.h"
#include "right/right.h"
