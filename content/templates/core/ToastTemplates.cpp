// The notice ("NotificeToast") and the stage map's rising gold text ("UISelectMap/BonusToast").
#include "content/templates/core/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BonusToast.h"
#include "game/core/Notification.h"

namespace toast_templates {
namespace {

// Looks of the toast family.
struct ToastLook {
  eng::Vec2 noticeSize;     // the notice's panel
  eng::Color noticeColor;
  float noticeFont;
  eng::Vec2 goldSize;       // the gold toast's text box
  eng::Color goldColor;
  float goldFont;
};
const ToastLook kLook{
    {720, 84}, eng::Color::Hex(0x1d2733, 0.92f), 28,  // dark, readable over any screen
    {260, 70}, eng::Color::Hex(0xffd23f), 44,         // gold on the map
};

void BuildNotice(eng::GameObject& root) {
  root.SetUi(true);
  root.rect.sizeDelta = kLook.noticeSize;
  eng::Image& board = UiKit::Panel(root, "Board", {}, kLook.noticeSize, kLook.noticeColor);
  board.raycastTarget = false;  // a notice never blocks the screen under it
  eng::Text& text = UiKit::Label(board.gameObject(), "textNotifice", "", kLook.noticeFont, {},
                                 kLook.noticeSize - eng::Vec2{40, 12});
  auto& n = root.AddComponent<Notification>();
  n.Board = eng::Ref<eng::GameObject>(&board.gameObject());
  n.textNotifice = eng::Ref<eng::Text>(&text);
}

void BuildGoldToast(eng::GameObject& root) {
  root.SetUi(true);
  root.rect.sizeDelta = kLook.goldSize;
  eng::Text& text = UiKit::Label(root, "textCoin", "+0", kLook.goldFont, {}, kLook.goldSize, kLook.goldColor, true);
  root.AddComponent<BonusToast>().textCoin = eng::Ref<eng::Text>(&text);
}

eng::TemplateRegistrar noticeReg(Notification::kTemplate, BuildNotice);
eng::TemplateRegistrar goldReg("UISelectMap/BonusToast", BuildGoldToast);

}  // namespace
}  // namespace toast_templates
