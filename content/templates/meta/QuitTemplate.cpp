// The hub's quit question ("UIMain/systemQuit"): a title, a line that the progress is kept, and the two
// answers. "Stay" is named like every other window's cancel, so Escape answers it too.
#include "content/templates/core/UiKit.h"
#include "content/templates/meta/MetaArt.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/QuitConfirm.h"

namespace quit_template {
namespace {

using eng::Vec2;
using MetaArt::Call;
using MetaArt::kPalette;

void Build(eng::GameObject& root) {
  MetaArt::EnsureArt();
  MetaArt::Layer(root);
  auto& window = root.AddComponent<QuitConfirm>();
  eng::GameObject& board = UiKit::Panel(root, "board", {}, {560, 280}, kPalette.panel).gameObject();
  window.board = eng::Ref<eng::GameObject>(&board);
  UiKit::Term(board, "Title", "UIText/Quit_Title", 40, {0, 85}, {500, 56}, kPalette.title, true).layout.bestFit = true;
  UiKit::Term(board, "Message", "UIText/Quit_Message", 28, {0, 20}, {500, 44}, kPalette.text).layout.bestFit = true;
  UiKit::Button(board, "btnQuitYes", "UIText/Quit_Yes", {-130, -80}, {210, 70}, kPalette.close,
                Call(window, &QuitConfirm::OnclickQuit));
  UiKit::Button(board, "btnCancel", "UIText/Quit_No", {130, -80}, {210, 70}, kPalette.claim,
                Call(window, &QuitConfirm::OnclickStay));
}

eng::TemplateRegistrar reg(QuitConfirm::kTemplate, Build);

}  // namespace
}  // namespace quit_template
