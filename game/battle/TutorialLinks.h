#pragma once
// Connects the screens that show tutorial pointers to the overlay's component: the battle driver and the win
// screen (BattleLinks, SystemWinController::tutorialHandOver) and the hub, the map and the stage window
// (MetaLinks). Each screen creates the overlay before handing itself over, so the overlay's template installs
// the links as it is built; a link already set (a test's stand-in) is left alone.
class TutorialLinks {
 public:
  static void Install();
};
