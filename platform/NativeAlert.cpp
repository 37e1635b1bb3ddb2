/*
 * Shows each alert as its own ModalPanel tree and tracks the roots by Ref. The OK button and
 * DismissOldest both destroy a root without touching the list, so stale entries stay until the
 * next Show and readers skip them.
 */
#include "platform/NativeAlert.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ModalPanel.h"

NativeAlert& NativeAlert::Get() { return eng::Engine::Get().Service<NativeAlert>(); }

void NativeAlert::Show(const std::string& title, const std::string& message) {
  std::erase_if(open_, [](const eng::Ref<eng::GameObject>& r) { return !r; });
  history_.push_back({title, message});
  eng::Log::Info("NativeAlert: [", title, "] ", message);

  eng::GameObject& root = ModalPanel::OpenRoot("NativeAlert", {0, 0, 0, 0.55f}, ModalPanel::kSortingOrder + 20);
  eng::GameObject& box = ModalPanel::AddBox(root, "AlertBox", {620, 300}, eng::Color::Hex(0xf3efe6));
  ModalPanel::AddText(box, "AlertTitle", title, 34, {0, 95}, {560, 50}, eng::Color::Hex(0x1c232b)).layout.bold =
      true;
  ModalPanel::AddText(box, "AlertMessage", message, 26, {0, 10}, {560, 110}, eng::Color::Hex(0x33404d));
  // The click handler outlives this call, so it keeps a Ref by value; if the panel has already
  // gone, the click does nothing.
  eng::Ref<eng::GameObject> self(&root);
  ModalPanel::AddButton(box, "AlertOk", "OK", {0, -100}, {200, 64}, eng::Color::Hex(0x2f7fd1), [self] {
    if (eng::GameObject* r = self.Get()) eng::Destroy(*r);
  });
  open_.push_back(self);
}

int NativeAlert::OpenCount() const {
  int n = 0;
  for (const auto& r : open_)
    if (r && !r->IsDestroyed()) ++n;
  return n;
}

void NativeAlert::DismissOldest() {
  // Show appends, so the first live entry is the oldest.
  for (auto& r : open_)
    if (r && !r->IsDestroyed()) {
      eng::Destroy(*r);
      return;
    }
}
