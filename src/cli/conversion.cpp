#include "cli_options.h"

#include <cstdio>

// Filled in when the waypoint list and the SDF writer join.
int RunConversion(const CliOptions&) {
    std::fprintf(stderr, "trailbeam-convert: conversion is not available in this build\n");
    return 2;
}
