#pragma once
// The bot's look-ups of objects by name or tag, kept between frames. The first look-up of a key walks the
// loaded scenes once; later ones look only at the objects that arrived since, and start over when any object
// was renamed, retagged or moved to the other scene. Answers are what a walk over the scenes would give; an
// answer is given again as it was while no object has arrived, been renamed or retagged, and nothing in the
// hierarchy changed (no object destroyed, turned on or off, moved or re-ordered).
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ObjectIndex {
 public:
  // Live, active objects of this name in the order a walk over the loaded scenes' objects meets them (active
  // scene first, each by creation). Valid until the next look-up of the same key.
  const std::vector<eng::GameObject*>& Named(const std::string& name);
  // A name to look up every frame, kept so the look-up hashes no string: valid as long as this index.
  class NameKey {
   public:
    NameKey() = default;

   private:
    friend class ObjectIndex;
    explicit NameKey(void* entry) : entry_(entry) {}
    void* entry_ = nullptr;
  };
  NameKey KeyOf(const std::string& name);
  // Named(name) for the key's name.
  const std::vector<eng::GameObject*>& Named(NameKey key);
  // Active objects with this tag in the order of a depth-first walk from the roots (active scene first), as
  // GameObject::FindAllWithTag lists them. Valid until the next look-up of the same key.
  const std::vector<eng::GameObject*>& Tagged(const std::string& tag);

  // The one the bot uses.
  static ObjectIndex& Shared();

 private:
  struct Entry {
    eng::Ref<eng::GameObject> object;
    uint64_t order = 0;  // the object's Order() when found: a move to the other scene changes it
  };
  struct Matches {
    std::vector<Entry> found;
    uint64_t arrivalsSeen = 0;
    uint64_t labelVersion = 0;
    bool walked = false;
    // The last answer and the state of the scenes it was made in.
    std::vector<eng::GameObject*> answer;
    uint64_t answerHierarchy = 0, answerLabels = 0, answerArrivals = 0;
    bool answered = false;
  };
  static bool Unchanged(const Matches& m);
  const std::vector<eng::GameObject*>& Named(Matches& m, const std::string& name);
  static void Answered(Matches& m);
  // Brings the matches of a key up to date and puts the live ones (active or not) in `out` (its storage is
  // reused from look-up to look-up).
  void Current(Matches& m, bool byTag, const std::string& key, std::vector<eng::GameObject*>& out);

  std::unordered_map<std::string, Matches> names_, tags_;
};
