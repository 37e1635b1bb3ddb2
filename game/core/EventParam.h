#pragma once
// The payload of one raise, made fresh for every raise: up to three values and the event's name.
#include <string>

#include "game/core/EventValue.h"

struct EventParam {
  EventValue data;
  EventValue data2;
  EventValue data3;
  std::string key;  // the event name it was raised under
};
