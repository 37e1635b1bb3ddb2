#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <regex>

bool CommandLine::Parse(int argc, char** argv, std::string& error, std::string& helpText) {
  CLI::App app{"Defence Hero: a side-view action-defence game"};
  app.set_help_flag("--help,-h", "Show this help and exit");
  app.add_flag("--headless", headless, "Run without window or sound (fixed frame step)");
  app.add_option("--data-dir", dataDir, "Directory that holds profile.db");
  app.add_option("--seed", seed, "Seed of the random source");
  app.add_option("--fixed-dt", fixedDt, "Frame step of headless runs, in seconds")->check(CLI::Range(0.0001, 1.0));
  app.add_option("--device-language", deviceLanguage, "Language the device reports (ISO 639-1: th, id, vi, fr...)");
  app.add_option("--date", date, "Local date the device reports (YYYY-MM-DD)");
  app.add_option("--stage", stage, "Go straight into the battle of this stage number (1-105)")
      ->check(CLI::Range(1, 105));
  app.add_flag("--autoplay", autoplay, "Let the bot play");
  app.add_option("--script", script, "Play scripted input from FILE")->check(CLI::ExistingFile);
  app.add_option("--seconds", seconds, "Stop after this many seconds of game time")->check(CLI::PositiveNumber);
  app.add_option("--frames", frames, "Stop after this many frames")->check(CLI::PositiveNumber);
  app.add_option("--screenshot", screenshot, "Save the last frame as a PNG at exit");
  app.add_option("--report", report, "Print a report at exit")->check(CLI::IsMember({"json"}));
  app.add_flag("--test-game", testGame, "Developer test aids");
  app.add_option("--bench", bench, "Run a named benchmark scene");
  app.add_option("--count", count, "Size of the benchmark scene")->check(CLI::NonNegativeNumber);
  app.add_option("--balance", balance, "Let the bot play these stages (N or N-M) and print the balance table");
  app.add_option("--progress", progress,
                 "Let the bot play a new profile for this many minutes of game time and report how far it got")
      ->check(CLI::PositiveNumber);
  app.add_option("--profile", profile, "Starting profile of --balance: fresh or strong (default: --data-dir's)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    helpText = app.help();
    return false;
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return false;
  }
  if (!date.empty() && !std::regex_match(date, std::regex(R"(\d{4}-\d{2}-\d{2})"))) {
    error = "--date: expected YYYY-MM-DD, got '" + date + "'";
    return false;
  }
  return true;
}
