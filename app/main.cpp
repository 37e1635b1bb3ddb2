// Entry point: parse the command line, then run the game in a window or headless.
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  CommandLine cl;
  std::string error, help;
  if (!cl.Parse(argc, argv, error, help)) {
    if (!help.empty()) { std::cout << help; return 0; }
    std::cerr << "game: " << error << "\nRun 'game --help' for the options.\n";
    return 2;
  }
  return GameApp(cl).Run();
}
