// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/main/logic/form_main.h"
#include "ui/main/logic/form_main_view.h"

namespace zimrol::testing {

// The main window's controls as plain state: whatever the logic set last.
class FakeView final : public FormMainView {
 public:
  void ShowCentred() override { log.push_back("show"); }
  void CheckOption(Unit unit) override { checked = unit; }
  void PutSignInFront(Place place) override {
    Record(place, "-" + texts[IndexOf(place)]);
    ++signs_put[IndexOf(place)];
  }
  void ReplaceBoxText(Place place, std::string_view text) override {
    Record(place, std::string(text));
    ++replaced[IndexOf(place)];
  }
  std::string StepBoxEdit(Place place, EditStep step) override {
    ++stepped[IndexOf(place)];
    return StepHistory(place, step);
  }
  void SetBoxVisible(Place place, bool visible) override { box_visible[IndexOf(place)] = visible; }
  void FocusBox(Place place) override {
    focus = place;
    log.push_back("focus " + std::to_string(IndexOf(place)));
  }
  void PutCaretAtEnd(Place place) override { caret_at_end.push_back(place); }
  void MarkOutOfRange(Place place, bool marked) override { out_of_range[IndexOf(place)] = marked; }
  void MarkPartlyRead(Place place, bool marked, std::string_view read) override {
    partly_read[IndexOf(place)] = marked ? std::string(read) : std::string();
  }
  bool WholeTextSelected(Place place) const override {
    return whole_selected[IndexOf(place)] && !texts[IndexOf(place)].empty();
  }
  void ReplaceWithSign(Place place) override {
    Record(place, "-");
    whole_selected[IndexOf(place)] = false;
  }
  void SetLabelText(Place place, std::string_view text) override {
    labels[IndexOf(place)] = std::string(text);
    ++label_writes[IndexOf(place)];
  }
  void SetLabelVisible(Place place, bool visible) override { label_visible[IndexOf(place)] = visible; }
  void MarkStale(Place place, bool marked) override { stale[IndexOf(place)] = marked; }
  void ConversionsChanged() override { ++conversions_changed; }
  void Announce(std::string_view message) override { announcements.emplace_back(message); }
  void ShowPopupMenu(MenuOpening opening) override {
    ++popups;
    last_opening = opening;
    if (on_popup) on_popup();
  }
  void ShowAbout() override {
    ++abouts;
    if (on_about) on_about();
  }

  const std::string& text(Place place) const { return texts[IndexOf(place)]; }
  const std::string& label(Place place) const { return labels[IndexOf(place)]; }

  // A new text of a box, as one edit of its own history.
  void Record(Place place, std::string text) {
    undo_texts[IndexOf(place)].push_back(std::exchange(texts[IndexOf(place)], std::move(text)));
    redo_texts[IndexOf(place)].clear();
  }
  // A step back or forth over a box's history, as its undo or redo makes
  // it; none where there is nothing to step over. The text then.
  const std::string& StepHistory(Place place, EditStep step) {
    std::vector<std::string>& from = (step == EditStep::Undo ? undo_texts : redo_texts)[IndexOf(place)];
    std::vector<std::string>& to = (step == EditStep::Undo ? redo_texts : undo_texts)[IndexOf(place)];
    if (!from.empty()) {
      to.push_back(std::exchange(texts[IndexOf(place)], std::move(from.back())));
      from.pop_back();
    }
    return texts[IndexOf(place)];
  }

  // As the program starts: only the radian box shown.
  std::array<bool, kPlaceCount> box_visible = {true, false, false, false, false, false};
  std::array<bool, kPlaceCount> label_visible = {false, true, true, true, true, true};
  std::array<std::string, kPlaceCount> texts{};
  std::array<int, kPlaceCount> signs_put{};  // signs the logic put in
  std::array<int, kPlaceCount> replaced{};   // whole texts the logic put in
  std::array<int, kPlaceCount> stepped{};    // undos and redos the logic made
  // Each box's history: the texts before its edits, and those it undid.
  std::array<std::vector<std::string>, kPlaceCount> undo_texts{};
  std::array<std::vector<std::string>, kPlaceCount> redo_texts{};
  std::array<std::string, kPlaceCount> labels{};
  std::array<int, kPlaceCount> label_writes{};
  std::array<bool, kPlaceCount> out_of_range{};
  std::array<std::string, kPlaceCount> partly_read{};  // empty: read whole
  std::array<bool, kPlaceCount> whole_selected{};
  std::array<bool, kPlaceCount> stale{};
  Place focus = Place::Grads;
  std::vector<Place> caret_at_end;
  std::vector<std::string> log;
  Unit checked = Unit::Radian;
  int popups = 0;
  MenuOpening last_opening = MenuOpening::AtPointer;
  int abouts = 0;
  int conversions_changed = 0;
  std::vector<std::string> announcements;
  std::function<void()> on_popup;  // the menu's choice, if any
  std::function<void()> on_about;  // what happens while the About window is open
};

// The user: edits a box as the widget would, at the end of its text, and
// tells the logic, which sees every edit that changes the text.
class FakeUser {
 public:
  FakeUser(FormMain& form, FakeView& view) : form_(form), view_(view) {}

  void Click(Unit unit) { form_.SelectUnit(unit); }

  // Types one character through the key handler.
  void Type(Place place, char32_t character) {
    const KeyDecision decision = form_.KeyTyped(place, character);
    if (decision.action == KeyDecision::Action::Drop) return;
    const char32_t typed = decision.action == KeyDecision::Action::Replace ? decision.replacement : character;
    // A typed character replaces a whole selection, as it does in a box.
    std::string text = std::exchange(view_.whole_selected[IndexOf(place)], false) ? std::string() : view_.text(place);
    if (typed == kBackspace) {
      if (!text.empty()) text.pop_back();
    } else {
      text += static_cast<char>(typed);
    }
    Edit(place, std::move(text));
  }
  void Type(Place place, std::string_view characters) {
    for (const char c : characters) Type(place, static_cast<char32_t>(static_cast<unsigned char>(c)));
  }

  // Pastes text over the whole box, unfiltered: as it stands, or what the
  // logic gives instead, unless it takes the text.
  void Paste(Place place, std::string_view text) {
    view_.whole_selected[IndexOf(place)] = false;
    const PasteDecision decision = form_.TextPasted(place, text);
    if (decision.action == PasteDecision::Action::Taken) return;
    Edit(place, decision.action == PasteDecision::Action::Replace ? decision.replacement : std::string(text));
  }
  // Ctrl+Z or Ctrl+Shift+Z in a box: the logic's step, or the box's own.
  void Step(Place place, EditStep step) {
    if (form_.EditStepAsked(place, step)) return;
    const std::string before = view_.text(place);
    const std::string& after = view_.StepHistory(place, step);
    if (after == before) return;
    ++edits[IndexOf(place)];
    form_.TextEdited(place, after);
  }
  // Ctrl+A, or Tab into the box.
  void SelectAll(Place place) { view_.whole_selected[IndexOf(place)] = true; }

  std::array<int, kPlaceCount> edits{};  // edits reported to the logic

 private:
  void Edit(Place place, std::string text) {
    if (view_.texts[IndexOf(place)] == text) return;  // no change, nothing to report
    view_.Record(place, text);
    ++edits[IndexOf(place)];
    form_.TextEdited(place, text);
  }

  FormMain& form_;
  FakeView& view_;
};

}  // namespace zimrol::testing
