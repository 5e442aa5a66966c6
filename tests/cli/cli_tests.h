// The test classes of trailbeam-convert, run one after the other by main.cpp.
#pragma once

int RunCliTests(int argc, char** argv);
int RunCliRouteTests(int argc, char** argv);
