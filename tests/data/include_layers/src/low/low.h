// Includes of its own folder and of the library are fine; a commented one is no include.
#pragma once

#include "low/other.h"

#include <QString>

// #include "top/top.h"
