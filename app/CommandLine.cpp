/*
 * Turns argv into the fields of CommandLine and stops at the first bad value with a message for
 * the player. CLI11 splits the arguments and checks some of them, but most numbers are first kept
 * as text in NumberOption objects. After the parse, those that were given go through ReadInteger
 * or ReadReal, which write the field only when the value is valid. An option left out keeps the
 * default from the header.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

// Numbers are taken as text and read here, so that every option says the same plain things: "not a
// number" for text, the range in words, and no NaN or infinity anywhere.
struct NumberOption {
  // Used to register the option, to look up whether it was given, and to open its error messages.
  const char* name;
  std::string text;
  // Tells an option left out, which keeps its default, from one given with empty text, which is an
  // error.
  bool given = false;
};

std::string Quote(const std::string& s) {
  std::string out;
  for (char c : s.substr(0, 40)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return "'" + out + (s.size() > 40 ? "...'" : "'");
}

// Stream output drops trailing zeros, so 1 prints as "1" and 0.0001 as "0.0001", where
// std::to_string would give "0.000100".
std::string Plain(double v) {
  std::ostringstream os;
  os << v;
  return os.str();
}

// Reads into a long long and tests the range before the cast, so a large value cannot wrap into a
// valid one. Both bounds must therefore fit a long long.
template <class T>
bool ReadInteger(const NumberOption& o, T lo, T hi, T& out, std::string& error) {
  const std::string& s = o.text;
  long long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up, so "12x" fails. A number too long for a long long is still a
  // number, so it passes here and gets the range message below.
  if (s.empty() || end != s.data() + s.size() || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    error = std::string(o.name) + ": " + Quote(s) + " is not a number";
    return false;
  }
  if (ec == std::errc::result_out_of_range || v < static_cast<long long>(lo) || v > static_cast<long long>(hi)) {
    // An upper bound at the type's own maximum means no real limit and is not printed: --frames 0
    // says "at least 1", while --stage 106 says "between 1 and 105".
    if (hi == std::numeric_limits<T>::max()) {
      error = std::string(o.name) + " must be at least " + std::to_string(lo);
    } else {
      error = std::string(o.name) + " must be between " + std::to_string(lo) + " and " + std::to_string(hi);
    }
    return false;
  }
  out = static_cast<T>(v);
  return true;
}

// `lo` is exclusive when `above` is set ("more than 0").
bool ReadReal(const NumberOption& o, double lo, bool above, double hi, float& out, std::string& error) {
  const std::string& s = o.text;
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || end != s.data() + s.size() || ec != std::errc()) {
    error = std::string(o.name) + ": " + Quote(s) + " is not a number";
    return false;
  }
  // from_chars accepts "inf" and "nan". NaN has to be stopped here, because both comparisons below
  // are false for it and it would pass as in range.
  if (!std::isfinite(v)) {
    error = std::string(o.name) + ": " + Quote(s) + " is not a finite number";
    return false;
  }
  // With above set, the bound itself is refused: --seconds 0 fails, while --fixed-dt 0.0001 is
  // accepted.
  const bool low = above ? v <= lo : v < lo;
  if (low || v > hi) {
    if (above && hi == std::numeric_limits<double>::max()) {
      error = std::string(o.name) + " must be more than " + Plain(lo);
    } else {
      error = std::string(o.name) + " must be between " + Plain(lo) + " and " + Plain(hi);
    }
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

// Four digits, a dash, two digits, a dash, two digits; whether it is a real day is the device's question.
bool DateShaped(const std::string& s) {
  // The length comes first, so the loop meets exactly the positions 0 to 9, with dashes at 4 and
  // 7.
  if (s.size() != 10) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? s[i] != '-' : (s[i] < '0' || s[i] > '9')) return false;
  }
  return true;
}

}  // namespace

// A false return has two meanings: helpText is filled for --help, error for bad input. Fields may
// already be changed by then, so the object should not be used after a failure.
bool CommandLine::Parse(int argc, char** argv, std::string& error, std::string& helpText) {
  CLI::App app{"Defence Hero: a side-view action-defence game"};
  app.set_help_flag("--help,-h", "Show this help and exit");
  app.footer("A headless run always ends: besides its own goal (--seconds of game time, --frames, the script, the\n"
             "battle's outcome) it stops after " + std::to_string(kHeadlessCapSeconds) +
             " s of unscaled frame time, or twice --seconds when that is longer,\nand says so when that cap ended it.");
  // CLI11 keeps references to the text members and fills them during the parse, so these objects
  // must live until it is done.
  NumberOption seedOpt{"--seed"}, fixedDtOpt{"--fixed-dt"}, stageOpt{"--stage"}, secondsOpt{"--seconds"},
      framesOpt{"--frames"}, countOpt{"--count"};
  auto number = [&app](NumberOption& o, const char* help) {
    return app.add_option(o.name, o.text, help)->type_name("NUMBER");
  };
  app.add_flag("--headless", headless, "Run without window or sound (fixed frame step)");
  // Kept to find out later whether the option was given at all.
  CLI::Option* dataDirOpt = app.add_option("--data-dir", dataDir, "Directory that holds profile.db");
  number(seedOpt, "Seed of the random source (0-4294967295)");
  number(fixedDtOpt, "Frame step of headless runs, in seconds (0.0001-1)");
  app.add_option("--device-language", deviceLanguage, "Language the device reports (ISO 639-1: th, id, vi, fr...)");
  app.add_option("--date", date, "Local date the device reports (YYYY-MM-DD)");
  number(stageOpt, "Go straight into the battle of this stage number (1-105)");
  app.add_flag("--autoplay", autoplay, "Let the bot play");
  app.add_option("--script", script, "Play scripted input from FILE")->check(CLI::ExistingFile);
  number(secondsOpt, "Stop after this many seconds of game time");
  number(framesOpt, "Stop after this many frames");
  app.add_option("--screenshot", screenshot, "Save the last frame as a PNG at exit");
  app.add_option("--report", report, "Print a report at exit")->check(CLI::IsMember({"json"}));
  app.add_flag("--test-game", testGame, "Developer test aids");
  app.add_option("--bench", bench, "Run a named benchmark scene");
  number(countOpt, "Size of the benchmark scene");
  app.add_option("--balance", balance, "Let the bot play these stages (N or N-M) and print the balance table");
  // Unlike the other numbers, this one is converted and checked by CLI11 itself, so its errors
  // carry the library's wording.
  app.add_option("--progress", progress,
                 "Let the bot play a new profile for this many minutes of game time and report how far it got")
      ->check(CLI::PositiveNumber);
  app.add_option("--profile", profile, "Starting profile of --balance: fresh or strong (default: --data-dir's)");
  try {
    // CLI11 reports help by throwing too. Its help exception derives from ParseError, so it must
    // be caught first or --help would end up as an error.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    helpText = app.help();
    return false;
  } catch (const CLI::ParseError& e) {
    error = e.what();
    return false;
  }
  if (dataDirOpt->count() > 0 && dataDir.empty()) {
    // An empty path would quietly mean the player's real profile.
    error = "--data-dir must not be empty";
    return false;
  }
  for (NumberOption* o : {&seedOpt, &fixedDtOpt, &stageOpt, &secondsOpt, &framesOpt, &countOpt})
    o->given = app.count(o->name) > 0;
  // The type is spelled out because the bounds are literals of other types, which would make
  // deduction fail.
  if (seedOpt.given && !ReadInteger<uint64_t>(seedOpt, 0, 0xffffffffULL, seed, error)) return false;
  if (fixedDtOpt.given && !ReadReal(fixedDtOpt, 0.0001, false, 1.0, fixedDt, error)) return false;
  if (stageOpt.given && !ReadInteger(stageOpt, 1, 105, stage, error)) return false;
  if (secondsOpt.given) {
    // Read into a local first, so the optional stays empty unless the value is valid.
    float v = 0;
    if (!ReadReal(secondsOpt, 0, true, std::numeric_limits<double>::max(), v, error)) return false;
    seconds = v;
  }
  if (framesOpt.given) {
    int v = 0;
    if (!ReadInteger(framesOpt, 1, std::numeric_limits<int>::max(), v, error)) return false;
    frames = v;
  }
  // 0 is accepted here; RunNamedBench asks for at least 1 when a benchmark is really run.
  if (countOpt.given && !ReadInteger(countOpt, 0, std::numeric_limits<int>::max(), count, error)) return false;
  if (!date.empty() && !DateShaped(date)) {
    error = "--date: expected YYYY-MM-DD, got " + Quote(date);
    return false;
  }
  return true;
}
