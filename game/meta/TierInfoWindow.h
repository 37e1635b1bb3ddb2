#pragma once
// What the hero and pet tier windows share: the panel that scales in and out, the bonus lines (line j belongs
// to tier j + 2 and turns green once reached) and the piece count against the next need. Read-only: they
// change no profile field.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

class TierInfoWindow : public eng::Component {
 public:
  static constexpr int kMaxTier = 5;
  static constexpr float kOpenFrom = 0.1f;
  static constexpr float kOpenSeconds = 0.5f;
  static constexpr float kCloseSeconds = 0.25f;

  // ---- set with the asset ----
  eng::Ref<eng::GameObject> board;
  eng::Ref<eng::Image> imagePiece;
  eng::Ref<eng::Text> textPiece;
  std::vector<eng::Ref<eng::Text>> textDesThreeTier;
  // ---- set by the opener ----
  eng::Ref<eng::GameObject> pointParent;

  void OnclickClose();
  void OnStart() override;

 protected:
  // Colours the bonus lines for a unit at `tier`.
  void SetTextTier(int tier);
  // The piece icon, and the pieces held against the need of the next tier (only the pieces at the cap).
  void SetImageBook(const std::string& icon, int held, int need, int tier);

 private:
  bool closing_ = false;
};
