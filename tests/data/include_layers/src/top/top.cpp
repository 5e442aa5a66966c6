#include "top/top.h"

#include "low/low.h"
#include "top.h"
