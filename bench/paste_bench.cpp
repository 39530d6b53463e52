// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A pasted text of any length costs one linear pass per change: the main
// window's logic reading a long paste, from 1 KiB to 1 MiB. A paste into
// the degrees-minutes-seconds row is first read for a whole angle, then for
// one number: two more passes at most, each stopping where the text stops
// being one, whether it is one (taken, its three parts set, or the number
// put in) or not (then read as any paste).

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/clipboard.h"
#include "ui/main/logic/form_main.h"
#include "ui/main/logic/form_main_view.h"

namespace zimrol {
namespace {

// Widgets that do nothing.
class NullView final : public FormMainView {
 public:
  void ShowCentred() override {}
  void CheckOption(Unit) override {}
  void PutSignInFront(Place) override {}
  void ReplaceBoxText(Place, std::string_view) override {}
  std::string StepBoxEdit(Place, EditStep) override { return {}; }
  void SetBoxVisible(Place, bool) override {}
  void FocusBox(Place) override {}
  void PutCaretAtEnd(Place) override {}
  void MarkOutOfRange(Place, bool) override {}
  void MarkPartlyRead(Place, bool, std::string_view) override {}
  bool WholeTextSelected(Place) const override { return false; }
  void ReplaceWithSign(Place) override {}
  void SetLabelText(Place, std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
  void SetLabelVisible(Place, bool) override {}
  void MarkStale(Place, bool) override {}
  void ConversionsChanged() override {}
  void Announce(std::string_view) override {}
  void ShowPopupMenu(MenuOpening) override {}
  void ShowAbout() override {}
};

class NullClipboard final : public Clipboard {
 public:
  void ReplaceWithText(std::string_view) override {}
};

// Returns exactly `bytes` characters, or the bare "0." when fewer than two are asked for. The
// fixed seed gives every run the same text.
std::string Digits(std::size_t bytes) {
  std::mt19937 random(7);
  // Keeps the number below 1 at any length; a thousand random digits without it would exceed the
  // float range, and AngleState::Change would return Overflow before converting anything.
  std::string text = "0.";
  while (text.size() < bytes) text += static_cast<char>('0' + random() % 10);
  return text;
}

std::string Garbage(std::size_t bytes) {
  std::mt19937 random(11);
  // Draws from the 95 printable ASCII characters, space (32) to tilde (32 + 94 = 126).
  std::string text;
  while (text.size() < bytes) text += static_cast<char>(' ' + random() % 95);
  return text;
}

// The text and the loaded form are ready before the loop, so only TextEdited is timed.
void Paste(benchmark::State& state, const std::string& text) {
  NullView view;
  NullClipboard clipboard;
  FormMain form(view, clipboard, ".");
  form.Load();
  for (auto _ : state) form.TextEdited(Place::Radians, text);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  // The length is the N that Complexity(oN) fits the times against.
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}

// A paste into the degrees box of the degrees-minutes-seconds row, as the
// window hands it over: offered as an angle or a number first, else edited
// in as it stands.
void PasteIntoDms(benchmark::State& state, const std::string& text) {
  NullView view;
  NullClipboard clipboard;
  FormMain form(view, clipboard, ".");
  form.Load();
  form.SelectUnit(Unit::DegMinSec);
  for (auto _ : state) {
    const PasteDecision decision = form.TextPasted(Place::WholeDegrees, text);
    if (decision.action == PasteDecision::Action::Keep) form.TextEdited(Place::WholeDegrees, text);
    if (decision.action == PasteDecision::Action::Replace) form.TextEdited(Place::WholeDegrees, decision.replacement);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}

// The longest read that ends in no angle: the degrees and their mark, and
// then nothing.
std::string DegreesAlone(std::size_t bytes) { return std::string(bytes - 2, '7') + "°"; }

std::string WholeAngle(std::size_t bytes) {
  const std::string part((bytes - 6) / 3, '7');
  return part + "° " + part + "' " + part + "''";
}

void BM_PasteLongIntoDmsRow(benchmark::State& state) {
  PasteIntoDms(state, DegreesAlone(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_PasteLongIntoDmsRow)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

void BM_PasteLongAngleIntoDmsRow(benchmark::State& state) {
  PasteIntoDms(state, WholeAngle(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_PasteLongAngleIntoDmsRow)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

void BM_PasteLong(benchmark::State& state) { Paste(state, Digits(static_cast<std::size_t>(state.range(0)))); }
// Six sizes, each four times the last: 1024, 4096, 16384, 65536, 262144 and 1048576 bytes.
BENCHMARK(BM_PasteLong)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

void BM_PasteLongGarbage(benchmark::State& state) { Paste(state, Garbage(static_cast<std::size_t>(state.range(0)))); }
BENCHMARK(BM_PasteLongGarbage)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

}  // namespace
}  // namespace zimrol

BENCHMARK_MAIN();
