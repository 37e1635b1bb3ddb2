/*
 * Turns the brain's choice into horizontal velocity; Update and the hop timer share the body found
 * in OnStart and do nothing without it.
 */
#include "app/bench/CrowdWalker.h"

#include "app/bench/CrowdLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body.h"

void CrowdWalker::OnStart() {
  body_ = GetComponent<eng::Body>();
  ScheduleRepeating("hop", firstHop, CrowdLayout::kHopEvery, [this] { MaybeHop(); });
}

void CrowdWalker::Update() {
  eng::Body* body = body_.Get();
  if (!body) return;
  float vx = brain.Think(transform().Position().x, eng::Time::DeltaTime());
  // Keeps the body's own vertical speed, so steering doesn't cancel a fall or a hop.
  body->SetVelocity({vx, body->Velocity().y});
}

void CrowdWalker::MaybeHop() {
  if (eng::Random::Value() >= CrowdLayout::kHopChance) return;
  eng::Body* body = body_.Get();
  if (!body) return;
  body->AddForce({0, CrowdLayout::kHopForce});
  ++hops_;
}
