#pragma once
// Named benchmark scenes run from the command line (`game --headless --bench NAME --count N --frames F`).
#include "app/CommandLine.h"

// Runs the named benchmark and prints its figures; returns the exit status (non-zero for an unknown name).
int RunNamedBench(const CommandLine& cl);
