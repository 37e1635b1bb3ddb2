#pragma once
// Removes an animated effect when its one-shot animation ends; a looping one never removes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class SkeletonAnim;
}

class FinishAnim : public eng::Component {
 public:
  eng::Ref<eng::SkeletonAnim> skeleton;  // set with the template; its own skeleton when unset

  void OnStart() override;
  void OnDestroy() override;

 protected:
  // The skeleton to watch when the template set none.
  virtual eng::SkeletonAnim* FindSkeleton() const;

 private:
  int listener_ = 0;
};
