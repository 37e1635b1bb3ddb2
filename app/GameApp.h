#pragma once
// Builds the engine from the command line and runs frames until the game quits or a limit is reached.
#include "app/CommandLine.h"

class GameApp {
 public:
  explicit GameApp(const CommandLine& cl) : cl_(cl) {}
  int Run();

 private:
  CommandLine cl_;
};
