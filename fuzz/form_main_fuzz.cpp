// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's logic without widgets, driven by a byte stream read as
// user events: key presses of any code, pastes of any bytes, unit clicks,
// mouse presses, the pop-up menu's items, and undo and redo in the boxes.
// After every event it checks what must always hold, whatever came before.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/angle_state.h"
#include "core/dms_breakdown.h"
#include "core/dms_text.h"
#include "core/format_value.h"
#include "core/number_patterns.h"
#include "core/number_text.h"
#include "core/plain_number.h"
#include "tests/support/recording_clipboard.h"
#include "ui/main/logic/copy_text.h"
#include "ui/main/logic/form_main.h"
#include "ui/main/logic/form_main_view.h"
#include "ui/main/logic/partly_read.h"

namespace {

using namespace zimrol;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// The input, read from the front; zeros once it runs out.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | (Byte() << 8)); }
  std::string_view Take(std::size_t n) {
    n = n < size_ - at_ ? n : size_ - at_;
    const auto* begin = reinterpret_cast<const char*>(data_ + at_);
    at_ += n;
    return {begin, n};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Widgets as plain state: what the logic set last. The menu takes its
// choice from the input.
class FuzzView final : public FormMainView {
 public:
  FormMain* form = nullptr;
  Bytes* input = nullptr;

  std::array<bool, kPlaceCount> box_visible = {true, false, false, false, false, false};
  std::array<bool, kPlaceCount> label_visible = {false, true, true, true, true, true};
  std::array<std::string, kPlaceCount> texts{};
  std::array<std::size_t, kPlaceCount> carets{};
  std::array<std::string, kPlaceCount> labels{};
  std::array<bool, kPlaceCount> pasted{};
  std::array<bool, kPlaceCount> marked{};
  std::array<std::string, kPlaceCount> partly_read{};
  std::array<bool, kPlaceCount> whole_selected{};
  std::array<bool, kPlaceCount> stale{};
  bool copied = false;

  Unit checked = Unit::Radian;

  void ShowCentred() override {}
  void CheckOption(Unit unit) override { checked = unit; }
  // Each box's edit history, as the box keeps it: the texts before its
  // edits, and those it undid.
  std::array<std::vector<std::string>, kPlaceCount> undo_texts{};
  std::array<std::vector<std::string>, kPlaceCount> redo_texts{};

  // A new text of a box, as one edit of its history; the caller puts the
  // caret.
  void Record(Place place, std::string text) {
    undo_texts[IndexOf(place)].push_back(std::exchange(texts[IndexOf(place)], std::move(text)));
    redo_texts[IndexOf(place)].clear();
  }
  // The box's own undo or redo; nothing where there is nothing to step over.
  const std::string& StepHistory(Place place, EditStep step) {
    auto& from = (step == EditStep::Undo ? undo_texts : redo_texts)[IndexOf(place)];
    auto& to = (step == EditStep::Undo ? redo_texts : undo_texts)[IndexOf(place)];
    if (!from.empty()) {
      to.push_back(std::exchange(texts[IndexOf(place)], std::move(from.back())));
      from.pop_back();
      carets[IndexOf(place)] = texts[IndexOf(place)].size();
    }
    return texts[IndexOf(place)];
  }

  void PutSignInFront(Place place) override {
    Record(place, "-" + texts[IndexOf(place)]);
    ++carets[IndexOf(place)];
  }
  void ReplaceBoxText(Place place, std::string_view text) override {
    Check(box_visible[IndexOf(place)], "a hidden box's text was replaced");
    Record(place, std::string(text));
    carets[IndexOf(place)] = text.size();
  }
  std::string StepBoxEdit(Place place, EditStep step) override {
    Check(box_visible[IndexOf(place)], "a hidden box's edit was undone or redone");
    const bool had_step = !(step == EditStep::Undo ? undo_texts : redo_texts)[IndexOf(place)].empty();
    Check(had_step, "the logic stepped over an edit that the box does not have");
    return StepHistory(place, step);
  }
  void SetBoxVisible(Place place, bool visible) override { box_visible[IndexOf(place)] = visible; }
  void FocusBox(Place place) override { Check(box_visible[IndexOf(place)], "the focus went to a hidden box"); }
  void PutCaretAtEnd(Place place) override { carets[IndexOf(place)] = texts[IndexOf(place)].size(); }
  void MarkOutOfRange(Place place, bool on) override {
    Check(marked[IndexOf(place)] != on, "a mark set twice");
    marked[IndexOf(place)] = on;
  }
  void MarkPartlyRead(Place place, bool on, std::string_view read) override {
    std::string& shown = partly_read[IndexOf(place)];
    Check(on != read.empty(), "a partly-read mark without its text, or a text without the mark");
    Check(shown != read, "a partly-read mark set again unchanged");
    shown = std::string(read);
  }
  bool WholeTextSelected(Place place) const override {
    return whole_selected[IndexOf(place)] && !texts[IndexOf(place)].empty();
  }
  void ReplaceWithSign(Place place) override {
    Check(WholeTextSelected(place), "a text replaced by the sign without being selected");
    Record(place, "-");
    carets[IndexOf(place)] = 1;
    whole_selected[IndexOf(place)] = false;
  }
  void SetLabelText(Place place, std::string_view text) override { labels[IndexOf(place)] = std::string(text); }
  void SetLabelVisible(Place place, bool visible) override { label_visible[IndexOf(place)] = visible; }
  void MarkStale(Place place, bool on) override {
    Check(stale[IndexOf(place)] != on, "a stale mark set twice");
    stale[IndexOf(place)] = on;
  }
  void ConversionsChanged() override {}
  void Announce(std::string_view) override {}
  void ShowPopupMenu(MenuOpening) override {
    switch (input->Byte() % 3) {
      case 0:
        form->CopyMenuValue();
        copied = true;
        break;
      case 1: form->OpenAbout(); break;
      default: break;  // dismissed
    }
  }
  void ShowAbout() override {}
};

// The user's edit of a box, as the widget reports it: only a real change.
void Edit(FuzzView& view, FormMain& form, Place place, std::string text) {
  if (view.texts[IndexOf(place)] == text) return;
  view.Record(place, std::move(text));
  form.TextEdited(place, view.texts[IndexOf(place)]);
}

// The copy of a unit, as a comma locale gives it.
std::string Copied(const FormMain& form, Unit unit) {
  return CommaToDot(CopyValueText(form.state().angle(), unit, ","));
}

// What the user sees must match what a copy gives: each shown label, at
// every moment, whatever overflowed before.
void CheckLabelsCopyTheirValues(const FuzzView& view, const FormMain& form) {
  const Unit unit = form.selected_unit();
  const auto& labels = view.labels;
  if (unit != Unit::Radian) {
    // Beside degrees-minutes-seconds the radians show without their word.
    const std::string shown = labels[IndexOf(Place::Radians)] + (unit == Unit::DegMinSec ? " рад" : "");
    Check(shown == Copied(form, Unit::Radian), "the radians label differs from their copy");
  }
  if (unit != Unit::Degree)
    Check(labels[IndexOf(Place::Degrees)] == Copied(form, Unit::Degree), "the degrees label differs from their copy");
  if (unit != Unit::Grad)
    Check(labels[IndexOf(Place::Grads)] == Copied(form, Unit::Grad), "the grads label differs from their copy");
  if (unit != Unit::DegMinSec) {
    const std::string row = labels[IndexOf(Place::WholeDegrees)] + " " + labels[IndexOf(Place::Minutes)] + " " +
                            labels[IndexOf(Place::Seconds)];
    Check(row == Copied(form, Unit::DegMinSec), "the degrees-minutes-seconds labels differ from their copy");
    const Angle& a = form.state().angle();
    Check(SplitDegMinSec(a.degrees) == a.dms, "dms is not the breakdown of the degrees");
  }
}

// A box of the shown row is marked while its own number cannot be held, or
// while its row's recalculation fails; once the row converts, only the
// boxes whose own numbers cannot be held stay marked.
void CheckMarks(const FuzzView& view, const FormMain& form) {
  const Unit unit = form.selected_unit();
  // The row converts now if a recalculation of its first holdable box does.
  std::optional<bool> row_fails;
  for (const Place place : PlacesOf(unit)) {
    if (!ReadSingle(view.texts[IndexOf(place)]).has_value()) continue;
    AngleState trial = form.state();
    row_fails = trial.Change(place) == Recalc::Overflow;
    break;
  }
  for (const Place place : PlacesOf(unit)) {
    const bool holds = ReadSingle(view.texts[IndexOf(place)]).has_value();
    const bool marked = view.marked[IndexOf(place)];
    Check(form.out_of_range(place) == marked, "the logic's mark differs from the box's");
    if (!holds) Check(marked, "a box whose number cannot be held is not marked");
    if (holds && marked) Check(row_fails.value_or(true), "a mark stayed on after the row converted");
  }
}

// Whether ReadNumber reads a text to its end: blanks, a sign, then only
// digits and at most one point.
bool ReadToItsEnd(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  const auto digit_or_point = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
  return std::all_of(text.begin(), text.end(), digit_or_point) && std::count(text.begin(), text.end(), '.') <= 1;
}

// A box is marked partly read exactly while its text is not read to its
// end, with a part that reads as the whole text does.
void CheckPartlyRead(const FuzzView& view, const FormMain& form) {
  for (const Place place : kPlaces) {
    const std::string& text = view.texts[IndexOf(place)];
    const std::string& read = view.partly_read[IndexOf(place)];
    Check(form.partly_read(place) == read, "the logic's partly-read mark differs from the box's");
    Check(read.empty() == ReadToItsEnd(text), "a partly-read mark on a text read whole, or none on one read in part");
    if (read.empty()) continue;
    Check(std::bit_cast<std::uint64_t>(ReadNumber(text + "1")) == std::bit_cast<std::uint64_t>(ReadNumber(text)),
          "more digits at the end changed what a text read in part reads as");
    const bool cut = read.size() > kPartlyReadShown;
    if (!cut) Check(ReadNumber(read) == ReadNumber(text), "the part said to be read reads as another number");
  }
}

// While a box of the shown row is marked, the labels whose figures were
// not computed from the row's current texts are stale, and no others: all
// of them where a box's own number cannot be held, otherwise those that a
// recalculation of the row from its texts alone leaves unwritten.
void CheckStale(const FuzzView& view, const FormMain& form) {
  const Unit unit = form.selected_unit();
  AngleState trial(",");
  bool all_held = true;
  bool any_marked = false;
  for (const Place place : PlacesOf(unit)) {
    all_held = all_held && ReadSingle(view.texts[IndexOf(place)]).has_value();
    any_marked = any_marked || view.marked[IndexOf(place)];
    trial.set_text(place, view.texts[IndexOf(place)]);
  }
  // The row's boxes in the order the unit selection reads them; the last
  // recalculation reads them all.
  for (const Place place : PlacesOf(unit)) {
    (void)trial.TakeWrittenLabels();
    (void)trial.Change(place);
  }
  const PlaceSet written = trial.TakeWrittenLabels();
  for (const Place place : kPlaces) {
    const bool shown = UnitOf(place) != unit;
    const bool stale = view.stale[IndexOf(place)];
    Check(form.stale(place) == stale, "the logic's stale mark differs from the label's");
    if (!shown) {
      Check(!stale, "a hidden label marked stale");
      continue;
    }
    if (!any_marked) Check(!stale, "a label marked stale while no box shown is marked");
    Check(stale == (!all_held || !written.test(IndexOf(place))), "a label marked stale or fresh against its figure");
  }
}

void CheckInvariants(const FuzzView& view, const FormMain& form) {
  const AngleState& state = form.state();
  const Angle& a = state.angle();
  Check(std::isfinite(a.radians) && std::isfinite(a.degrees) && std::isfinite(a.grads), "a field is not finite");
  for (const float part : a.dms) Check(std::isfinite(part), "a dms part is not finite");

  const Unit unit = form.selected_unit();
  Check(view.checked == unit, "another option button is checked than the unit selected");
  for (const Place place : kPlaces) {
    const std::size_t i = IndexOf(place);
    Check(view.box_visible[i] == RowOf(unit).test(i), "box visibility");
    Check(view.label_visible[i] == !view.box_visible[i], "label visibility");
    Check(view.labels[i] == state.label(place), "a label differs from what was rendered for it");
    Check(state.text(place) == view.texts[i], "the logic reads another text than the box holds");
    // Typing lets only digits, points and signs through.
    if (!view.pasted[i]) {
      for (const char c : view.texts[i])
        Check((c >= '0' && c <= '9') || c == '.' || c == '-', "a typed character got through");
    }
  }
  CheckLabelsCopyTheirValues(view, form);
  CheckMarks(view, form);
  CheckPartlyRead(view, form);
  CheckStale(view, form);
}

// A whole angle pasted into its row fills the three boxes with its parts;
// a box takes no other paste over.
void CheckDmsPasted(const FuzzView& view, Place box, std::string_view pasted) {
  Check(UnitOf(box) == Unit::DegMinSec, "a paste into another row was taken over");
  const std::optional<DmsText> angle = ReadDmsText(pasted);
  Check(angle.has_value(), "a paste that is no whole angle was taken over");
  Check(view.texts[IndexOf(Place::WholeDegrees)] == (angle->negative ? "-" : "") + angle->degrees,
        "the pasted degrees");
  Check(view.texts[IndexOf(Place::Minutes)] == angle->minutes, "the pasted minutes");
  Check(view.texts[IndexOf(Place::Seconds)] == angle->seconds, "the pasted seconds");
}

// The events from this byte on are undo and redo; the seeds' events lie
// below it.
constexpr std::uint8_t kFirstEditStep = 250;

// The degrees-minutes-seconds row's texts, and a step over a whole angle
// pasted into it, with the texts before.
using RowTexts = std::array<std::string, 3>;
struct RowStep {
  EditStep step;
  RowTexts before;
};

RowTexts Row(const FuzzView& view) {
  return {view.texts[IndexOf(Place::WholeDegrees)], view.texts[IndexOf(Place::Minutes)],
          view.texts[IndexOf(Place::Seconds)]};
}

// A box of the shown row: only those can be typed or pasted into.
Place VisibleBox(const FuzzView& view, std::uint8_t pick) {
  std::array<Place, 3> shown{};
  std::size_t count = 0;
  for (const Place place : kPlaces) {
    if (view.box_visible[IndexOf(place)]) shown[count++] = place;
  }
  return shown[pick % count];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes input(data, size);
  FuzzView view;
  testing::RecordingClipboard clipboard;
  // A comma locale: the labels must show a point all the same, which the
  // state takes in place of the comma once, as it is built.
  FormMain form(view, clipboard, ",");
  view.form = &form;
  view.input = &input;
  form.Load();
  CheckInvariants(view, form);
  std::optional<RowStep> row_step;

  while (!input.empty()) {
    const std::uint8_t event = input.Byte();
    // The row as the last step over a whole angle found it: an undo right
    // after the paste or a redo, or a redo right after the undo, must give
    // it back. A paste counts as a step forth.
    const std::optional<RowStep> last_step = std::exchange(row_step, std::nullopt);
    if (event >= kFirstEditStep) {  // undo or redo in a box, by its keys or its menu
      const Place box = VisibleBox(view, input.Byte());
      const EditStep step = event % 2 == 0 ? EditStep::Undo : EditStep::Redo;
      const bool offered = form.TakesEditStep(box, step);
      const RowTexts before = Row(view);
      const bool taken = form.EditStepAsked(box, step);
      Check(offered == taken, "an undo or redo offered and not taken, or taken unoffered");
      Check(!taken || UnitOf(box) == Unit::DegMinSec, "an undo or redo outside the row taken over");
      if (taken) {
        if (last_step && last_step->step != step) Check(Row(view) == last_step->before, "a step back and forth");
        row_step = RowStep{step, before};
      } else {
        const std::string was = view.texts[IndexOf(box)];
        const std::string now = view.StepHistory(box, step);
        if (now != was) form.TextEdited(box, now);
      }
      CheckInvariants(view, form);
      continue;
    }
    switch (event % 5) {
      case 0: {  // a key typed at the caret: any 16-bit character
        const Place box = VisibleBox(view, input.Byte());
        const char32_t character = input.Word();
        const bool over_all = view.WholeTextSelected(box);
        const KeyDecision decision = form.KeyTyped(box, character);
        // Over a whole selection the minus starts a new number; in the
        // minutes or seconds it signs the degrees as ever.
        if (character == U'-' && over_all && box == PlaceOf(UnitOf(box))) {
          Check(view.texts[IndexOf(box)] == "-", "the minus over a whole text left more than a sign");
        }
        if (decision.action == KeyDecision::Action::Drop) break;
        const char32_t typed = decision.action == KeyDecision::Action::Replace ? decision.replacement : character;
        std::string text = view.texts[IndexOf(box)];
        std::size_t& caret = view.carets[IndexOf(box)];
        // A typed character replaces a whole selection.
        if (std::exchange(view.whole_selected[IndexOf(box)], false)) {
          text.clear();
          caret = 0;
        }
        if (typed == kBackspace) {
          if (caret == 0) break;
          text.erase(--caret, 1);
        } else {
          Check(typed > 0 && typed < 128, "the filter let a non-ASCII character through");
          text.insert(caret++, 1, static_cast<char>(typed));
        }
        Edit(view, form, box, std::move(text));
        break;
      }
      case 1: {  // a paste of any bytes at the caret
        const Place box = VisibleBox(view, input.Byte());
        std::string_view pasted = input.Take(input.Word() % 4096);
        const RowTexts before = Row(view);
        const PasteDecision decision = form.TextPasted(box, pasted);
        if (decision.action == PasteDecision::Action::Taken) {
          CheckDmsPasted(view, box, pasted);
          if (Row(view) != before) row_step = RowStep{EditStep::Redo, before};
          break;
        }
        if (decision.action == PasteDecision::Action::Replace) {
          const std::optional<std::string> number = PlainNumberText(pasted);
          Check(number.has_value() && *number == decision.replacement, "a paste replaced by what is not its number");
          pasted = decision.replacement;
        }
        std::string text = view.texts[IndexOf(box)];
        std::size_t& caret = view.carets[IndexOf(box)];
        if (std::exchange(view.whole_selected[IndexOf(box)], false)) {
          text.clear();
          caret = 0;
        }
        text.insert(caret, pasted);
        caret += pasted.size();
        view.pasted[IndexOf(box)] = true;
        Edit(view, form, box, std::move(text));
        break;
      }
      case 2: {  // the caret moves, as Home, End or the arrows move it, or Ctrl+A selects all
        const Place box = VisibleBox(view, input.Byte());
        const std::size_t length = view.texts[IndexOf(box)].size();
        const std::size_t to = length == 0 ? 0 : input.Word() % (length + 2);
        view.whole_selected[IndexOf(box)] = to > length;
        view.carets[IndexOf(box)] = std::min(to, length);
        break;
      }
      case 3:  // an option button clicked
        form.SelectUnit(kUnits[input.Byte() % kUnitCount]);
        break;
      default: {  // a mouse press on a unit's option button or label, or the menu key
        const auto unit = kUnits[input.Byte() % kUnitCount];
        const Unit before = form.menu_unit();
        view.copied = false;
        bool opens_menu = true;
        switch (input.Byte() % 4) {
          case 0: form.PressOnUnit(unit, MouseButton::Right); break;
          case 1: form.MenuKeyOnUnit(unit); break;
          default:  // the left or the middle button
            form.PressOnUnit(unit, MouseButton::Other);
            opens_menu = false;
            break;
        }
        Check(form.menu_unit() == (opens_menu ? unit : before), "the menu's unit");
        if (view.copied) {
          Check(clipboard.text == Copied(form, unit), "the copied text");
          Check(clipboard.text.find(',') == std::string::npos, "a comma on the clipboard");
        }
        break;
      }
    }
    CheckInvariants(view, form);
  }
  return 0;
}
