#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/authoring/ReadContext.h"
#include "engine/authoring/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Unicode.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/detail/Read.h"

namespace Engine::UI {

namespace {

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }

char32_t ToUpper(char32_t c) {
  std::string s;
  Text::AppendUtf8(s, c);
  const std::u32string u = Text::Utf8ToUtf32(Text::ToUpperInvariant(s));
  return u.size() == 1 ? u[0] : c;
}

char32_t ToLower(char32_t c) {
  std::string s;
  Text::AppendUtf8(s, c);
  const std::u32string u = Text::Utf8ToUtf32(Text::ToLowerInvariant(s));
  return u.size() == 1 ? u[0] : c;
}

}  // namespace

char32_t InputField::Validate(const std::u32string& text, int pos, char32_t c) const {
  if (c < 0x20 || c == 0x7F) return 0;
  const std::size_t p = static_cast<std::size_t>(pos);
  switch (contentType_) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
      return c;
    case ContentType::IntegerNumber:
      if (IsAsciiDigit(c)) return (pos == 0 && !text.empty() && text[0] == '-') ? 0 : c;
      return c == '-' && pos == 0 && text.find(U'-') == std::u32string::npos ? c : 0;
    case ContentType::Pin:
      return IsAsciiDigit(c) ? c : 0;
    case ContentType::DecimalNumber:
      if (IsAsciiDigit(c)) return (pos == 0 && !text.empty() && text[0] == '-') ? 0 : c;
      if (c == '-') return pos == 0 && text.find(U'-') == std::u32string::npos ? c : 0;
      if (c == '.' || c == ',')
        return text.find(U'.') == std::u32string::npos && text.find(U',') == std::u32string::npos ? c : 0;
      return 0;
    case ContentType::Alphanumeric:
      return IsAsciiLetter(c) || IsAsciiDigit(c) ? c : 0;
    case ContentType::Name: {
      const char32_t before = p > 0 ? text[p - 1] : 0;
      if (c == ' ') return (p == 0 || before == ' ') ? 0 : c;
      if (c == '\'') return before == '\'' ? 0 : c;
      if (!Text::IsLetter(c)) return 0;
      // Each word starts with a capital, the rest is small.
      return (p == 0 || before == ' ') ? ToUpper(c) : ToLower(c);
    }
    case ContentType::EmailAddress: {
      if (IsAsciiLetter(c) || IsAsciiDigit(c)) return c;
      if (c == '@') return text.find(U'@') == std::u32string::npos ? c : 0;
      if (c == '.') return (p > 0 && text[p - 1] == '.') || (p < text.size() && text[p] == '.') ? 0 : c;
      static const std::u32string allowed = U"!#$%&'*+-/=?^_`{|}~";
      return allowed.find(c) != std::u32string::npos ? c : 0;
    }
  }
  return c;
}

void InputField::SetTextInternal(const std::string& text, bool sendCallback) {
  const std::u32string in = Text::Utf8ToUtf32(text);
  std::u32string out;
  for (char32_t c : in) {
    if (characterLimit_ > 0 && static_cast<int>(out.size()) >= characterLimit_) break;
    if (const char32_t v = Validate(out, static_cast<int>(out.size()), c)) out.push_back(v);
  }
  if (out == chars_) {
    UpdateLabel();
    return;
  }
  chars_ = std::move(out);
  caret_ = std::min(caret_, static_cast<int>(chars_.size()));
  Changed(sendCallback);
}

void InputField::Changed(bool sendCallback) {
  text_ = Text::Utf32ToUtf8(chars_);
  UpdateLabel();
  if (sendCallback) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int n) {
  characterLimit_ = n < 0 ? 0 : n;
  SetTextInternal(text_, true);
}

void InputField::SetContentType(ContentType t) {
  contentType_ = t;
  SetTextInternal(text_, true);
}

void InputField::SetTextComponent(Label* label) {
  textComponent_ = label;
  if (label) label->SetRichText(false);
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = g;
  UpdateLabel();
}

void InputField::SetCaretPosition(int position) {
  caret_ = std::clamp(position, 0, static_cast<int>(chars_.size()));
  blinkStart_ = Time::UnscaledTimeAsDouble();
}

void InputField::UpdateLabel() {
  if (Label* l = textComponent_.Get()) {
    if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin)
      l->SetText(std::string(chars_.size(), '*'));
    else
      l->SetText(text_);
  }
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(chars_.empty());
}

void InputField::Insert(char32_t c) {
  if (characterLimit_ > 0 && static_cast<int>(chars_.size()) >= characterLimit_) return;
  const char32_t v = Validate(chars_, caret_, c);
  if (!v) return;
  chars_.insert(chars_.begin() + caret_, v);
  ++caret_;
  Changed(true);
}

void InputField::Backspace() {
  if (caret_ <= 0) return;
  chars_.erase(chars_.begin() + (caret_ - 1));
  --caret_;
  Changed(true);
}

void InputField::ForwardDelete() {
  if (caret_ >= static_cast<int>(chars_.size())) return;
  chars_.erase(chars_.begin() + caret_);
  Changed(true);
}

void InputField::ActivateInputField() {
  if (focused_ || !IsActive() || !IsInteractable()) return;
  focused_ = true;
  wasCanceled_ = false;
  originalText_ = text_;
  caret_ = static_cast<int>(chars_.size());
  blinkStart_ = Time::UnscaledTimeAsDouble();
  UpdateCaret();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  if (wasCanceled_) SetText(originalText_);
  wasCanceled_ = false;
  UpdateCaret();
  onEndEdit.Invoke(text_);
}

bool InputField::GetIsCaretVisible() const {
  if (!focused_) return false;
  if (caretBlinkRate_ <= 0) return true;
  const double period = 1.0 / caretBlinkRate_;
  const double t = Time::UnscaledTimeAsDouble() - blinkStart_;
  return std::fmod(t, period) < period / 2;
}

void InputField::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);  // selects it, which starts the edit
  if (e.button == PointerEventData::InputButton::Left && focused_) blinkStart_ = Time::UnscaledTimeAsDouble();
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  DeactivateInputField();
  Selectable::OnDeselect();
}

void InputField::OnUpdateSelected() {
  if (!focused_) return;
  InputSystem& in = Input::System();
  if (!readOnly_) {
    for (char32_t c : Text::Utf8ToUtf32(in.InputString())) {
      if (c == '\b') {
        Backspace();
      } else if (c == '\n' || c == '\r') {
        onSubmit.Invoke(text_);
        DeactivateInputField();
        return;
      } else {
        Insert(c);
      }
    }
    if (in.GetKeyDown(KeyCode::Backspace)) Backspace();
    if (in.GetKeyDown(KeyCode::Delete)) ForwardDelete();
  }
  if (in.GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(caret_ - 1);
  if (in.GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(caret_ + 1);
  if (in.GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
  if (in.GetKeyDown(KeyCode::End)) SetCaretPosition(static_cast<int>(chars_.size()));
  if (in.GetKeyDown(KeyCode::Return)) {
    onSubmit.Invoke(text_);
    DeactivateInputField();
  } else if (in.GetKeyDown(KeyCode::Escape)) {
    wasCanceled_ = true;
    DeactivateInputField();
  }
}

void InputField::UpdateCaret() {
  Label* label = textComponent_.Get();
  if (!label || !label->Owner()) return;
  if (!caretImage_.Get()) {
    if (!focused_) return;
    SceneObject* o = SceneObject::Create("Caret", label->Owner(), true);
    auto* img = o->AddComponent<Image>();
    img->SetRaycastTarget(false);
    o->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    caretImage_ = img;
  }
  Image* img = caretImage_.Get();
  img->SetColor(GetIsCaretVisible() ? caretColor_ : caretColor_.WithAlpha(0));
  if (!focused_) return;
  LayoutRect* r = img->GetLayoutRect();
  const LayoutRect* lr = label->GetLayoutRect();
  if (!r || !lr) return;
  const Vector2 p = label->CaretPoint(caret_);
  const float descent = label->Descent(), ascent = label->Ascent();
  const Rect parent = lr->GetRect();
  Detail::SetAnchors(*r, {0, 0}, {0, 0});
  if (!(r->Pivot() == Vector2{0.5f, 0})) r->SetPivot({0.5f, 0});
  const Vector2 size{caretWidth_, ascent + descent};
  if (!(r->SizeDelta() == size)) r->SetSizeDelta(size);
  const Vector2 pos{p.x - parent.x, p.y - descent - parent.y};
  if (!(r->AnchoredPosition() == pos)) r->SetAnchoredPosition(pos);
}

void InputField::LateUpdate() {
  if (focused_ || caretImage_.Get()) UpdateCaret();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  if (Label* l = textComponent_.Get()) l->SetRichText(false);
  UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) {
  Selectable::Deserialize(data, ctx);
  static const char* const types[] = {"Standard", "Autocorrected", "IntegerNumber", "DecimalNumber", "Alphanumeric",
                                      "Name", "EmailAddress", "Password", "Pin"};
  Detail::ReadEnum(ctx, data, "contentType", contentType_, types);
  ctx.Read(data, "characterLimit", characterLimit_);
  ctx.Read(data, "readOnly", readOnly_);
  ctx.Read(data, "caretBlinkRate", caretBlinkRate_);
  ctx.Read(data, "caretWidth", caretWidth_);
  ctx.Read(data, "caretColor", caretColor_);
  ctx.ReadRef(data, "textComponent", textComponent_);
  ctx.ReadRef(data, "placeholder", placeholder_);
  std::string t;
  if (ctx.Read(data, "text", t)) {
    chars_.clear();
    SetTextWithoutNotify(t);
  }
}

}  // namespace Engine::UI

SEEKSCAPE_REGISTER_COMPONENT(Engine::UI::InputField, "InputField");
