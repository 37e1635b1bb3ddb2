#include "app/Bench.h"

#include <iostream>

int RunNamedBench(const CommandLine& cl) {
  std::cerr << "game: unknown benchmark '" << cl.bench << "'\n";
  return 2;
}
