#pragma once
// Recording stand-ins for the receivers at both ends of a hit, so the rules that choose targets can be watched
// without the randomness of the real fighters.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/battle/combat/AllyHitReceiver.h"
#include "game/battle/combat/EnemyHitReceiver.h"

struct HitRecord {
  std::string who;
  int amount;
  bool isBullet;
  bool heal;
};

// Shared journal, so a test can check the order in which one query visits several receivers.
inline std::vector<HitRecord>& HitJournal() {
  static std::vector<HitRecord> journal;
  return journal;
}

class RecordingEnemy : public eng::Component, public EnemyHitReceiver {
 public:
  void get_hitPlayer(int damage, bool isBullet) override {
    hits.push_back(damage);
    HitJournal().push_back({gameObject().Name(), damage, isBullet, false});
  }
  void Buff(int amount) override {
    heals.push_back(amount);
    HitJournal().push_back({gameObject().Name(), amount, false, true});
  }
  std::vector<int> hits, heals;
};

class RecordingAlly : public eng::Component, public AllyHitReceiver {
 public:
  void get_hitEnemy(int damage) override {
    hits.push_back(damage);
    HitJournal().push_back({gameObject().Name(), damage, false, false});
  }
  void Buff(int amount) override {
    heals.push_back(amount);
    HitJournal().push_back({gameObject().Name(), amount, false, true});
  }
  std::vector<int> hits, heals;
};
