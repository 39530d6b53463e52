#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "ui/main/form_main.h"
#include "ui/main/form_main_view.h"

namespace zimrol::testing {

// The main window's controls as plain state, behaving as the real widgets
// do: setting a box's text to a new value runs the Change logic at once.
class FakeView final : public FormMainView {
 public:
  void Attach(FormMain& form) { form_ = &form; }

  // Selects an option button as a click does, and raises its Click.
  void Click(UnitIndex index) {
    selected = index;
    form_->Option1Click(index);
  }

  // Types one character at the end of a box, through its key handler.
  void Type(Box box, char32_t character) {
    KeyAscii code = KeyAsciiOf(character);
    form_->KeyPress(box, code);
    if (code == 0) return;
    std::string text = texts[Slot(box)];
    if (code == kBackspace) {
      if (!text.empty()) text.pop_back();
    } else {
      text += static_cast<char>(code);
    }
    Edit(box, text);
  }
  void Type(Box box, std::string_view characters) {
    for (const char c : characters) Type(box, static_cast<char32_t>(static_cast<unsigned char>(c)));
  }

  // Pastes text over the whole box, unfiltered.
  void Paste(Box box, std::string_view text) { Edit(box, std::string(text)); }

  void ShowTopmost() override { log.push_back("show"); }
  bool OptionValue(UnitIndex index) const override { return index == selected; }
  void SetBoxText(Box box, std::string_view text) override { Edit(box, std::string(text)); }
  void SetBoxVisible(Box box, bool visible) override { box_visible[Slot(box)] = visible; }
  bool BoxVisible(Box box) const override { return box_visible[Slot(box)]; }
  void FocusBox(Box box) override {
    focus = box;
    log.push_back("focus " + std::to_string(Slot(box)));
  }
  void PutCaretAtEnd(Box box) override { caret_at_end.push_back(box); }
  void MarkOutOfRange(Box box, bool marked) override { out_of_range[Slot(box)] = marked; }
  void SetLabelText(Label label, std::string_view text) override { labels[Slot(label)] = std::string(text); }
  void SetLabelVisible(Label label, bool visible) override { label_visible[Slot(label)] = visible; }
  void ShowPopupMenu() override {
    ++popups;
    if (on_popup) on_popup();
  }
  void ShowAbout() override { ++abouts; }

  const std::string& text(Box box) const { return texts[Slot(box)]; }
  const std::string& label(Label label) const { return labels[Slot(label)]; }

  template <class Id>
  static std::size_t Slot(Id id) {
    return static_cast<std::size_t>(id);
  }

  // As the program starts: radians selected, only Text1(0) shown.
  UnitIndex selected = Radian;
  std::array<bool, kBoxCount> box_visible = {true, false, false, false, false, false};
  std::array<bool, kLabelCount> label_visible = {false, true, true, true, true, true};
  std::array<std::string, kBoxCount> texts{};
  std::array<std::string, kLabelCount> labels{};
  std::array<bool, kBoxCount> out_of_range{};
  std::array<int, kBoxCount> changes{};  // Change events per box
  Box focus = Box::Text1_3;
  std::vector<Box> caret_at_end;
  std::vector<std::string> log;
  int popups = 0;
  int abouts = 0;
  std::function<void()> on_popup;

 private:
  void Edit(Box box, std::string text) {
    if (texts[Slot(box)] == text) return;  // no change, no Change event
    texts[Slot(box)] = std::move(text);
    ++changes[Slot(box)];
    form_->Change(box, texts[Slot(box)]);
  }

  FormMain* form_ = nullptr;
};

class FakeClipboard final : public Clipboard {
 public:
  void ReplaceWithText(std::string_view text) override {
    this->text = std::string(text);
    ++writes;
  }
  std::string text = "something copied before";
  int writes = 0;
};

}  // namespace zimrol::testing
