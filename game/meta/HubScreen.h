#pragma once
// What the hub and the stage map hand an overlay they open, before its first frame: the hub (empty when the
// map opens it), the container under which the overlay opens its own sub-windows (shop, confirmations) so
// they lie above it, and one number whose meaning is the overlay's own (the shop's first tab, the pack's id;
// -1 when unused).
//
// A screen takes them by implementing HubScreen beside its component base:
//   class SystemHero : public eng::Component, public HubScreen { void OpenFrom(const HubScreenParams&) override; };
// The opener finds it on the created object; an overlay without it is simply placed.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MainController;

struct HubScreenParams {
  eng::Ref<MainController> main;
  eng::Ref<eng::GameObject> pointParent;
  int option = -1;
};

class HubScreen {
 public:
  virtual ~HubScreen() = default;
  virtual void OpenFrom(const HubScreenParams& params) = 0;
};
