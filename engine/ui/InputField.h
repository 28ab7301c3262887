#pragma once
// A one-line text entry. Selecting it (a press on it, or SetSelectedGameObject) starts editing:
// text typed in the frame (Input::InputString) goes in at the caret as the content type allows,
// up to the character limit; Backspace and Delete remove, the arrows, Home and End move the caret,
// Return ends the edit (onSubmit, then onEndEdit), Escape ends it restoring the text it started
// with. Losing the selection ends the edit too. The text shows through a label (as typed: rich
// text off), a placeholder graphic shows while the text is empty, and a blinking caret while
// editing.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

class Label;
class Image;

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
 public:
  enum class ContentType {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
  };

  const std::string& Text() const { return text_; }
  // Filtered by the content type and cut to the limit; onValueChanged when it changes.
  void SetText(const std::string& text) { SetTextInternal(text, true); }
  void SetTextWithoutNotify(const std::string& text) { SetTextInternal(text, false); }
  // Characters (code points) allowed; 0: no limit.
  int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int n);
  ContentType GetContentType() const { return contentType_; }
  void SetContentType(ContentType t);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }
  Label* TextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Label* label);
  Graphic* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* g);
  // Caret position in characters from the start.
  int CaretPosition() const { return caret_; }
  void SetCaretPosition(int position);
  float CaretBlinkRate() const { return caretBlinkRate_; }
  void SetCaretBlinkRate(float v) { caretBlinkRate_ = v; }
  Color CaretColor() const { return caretColor_; }
  void SetCaretColor(Color c) { caretColor_ = c; }

  bool GetIsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Whether the caret shows at this moment (editing, in the visible half of its blink).
  bool GetIsCaretVisible() const;

  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;
  UIEvent<const std::string&> onSubmit;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;

  void Deserialize(const nlohmann::json& data, Authoring::ReadContext& ctx) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void SetTextInternal(const std::string& text, bool sendCallback);
  // The character as the content type takes it at `position` of `text`; 0 refuses it.
  char32_t Validate(const std::u32string& text, int position, char32_t c) const;
  void Insert(char32_t c);
  void Backspace();
  void ForwardDelete();
  void UpdateLabel();
  void UpdateCaret();
  void Changed(bool sendCallback);

  std::string text_;
  std::u32string chars_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  bool readOnly_ = false;
  Ref<Label> textComponent_;
  Ref<Graphic> placeholder_;
  int caret_ = 0;
  float caretBlinkRate_ = 0.85f;
  float caretWidth_ = 2;
  Color caretColor_{0.2f, 0.2f, 0.2f, 1};
  bool focused_ = false;
  bool wasCanceled_ = false;
  std::string originalText_;
  double blinkStart_ = 0;
  Ref<Image> caretImage_;
};

}  // namespace Engine::UI
