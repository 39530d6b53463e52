// A pasted text of any length costs one linear pass per change: the main
// window's logic reading a long paste, from 1 KiB to 1 MiB.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "platform/clipboard.h"
#include "ui/main/form_main.h"
#include "ui/main/form_main_view.h"

namespace zimrol {
namespace {

// Widgets that do nothing but what the logic needs back: a set text runs
// the Change logic, as the real boxes do.
class NullView final : public FormMainView {
 public:
  FormMain* form = nullptr;
  void ShowTopmost() override {}
  bool OptionValue(UnitIndex index) const override { return index == Radian; }
  void SetBoxText(Box box, std::string_view text) override { form->Change(box, text); }
  void SetBoxVisible(Box, bool) override {}
  bool BoxVisible(Box box) const override { return box == Box::Text1_0; }
  void FocusBox(Box) override {}
  void PutCaretAtEnd(Box) override {}
  void MarkOutOfRange(Box, bool) override {}
  void SetLabelText(Label, std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
  void SetLabelVisible(Label, bool) override {}
  void ShowPopupMenu() override {}
  void ShowAbout() override {}
};

class NullClipboard final : public Clipboard {
 public:
  void ReplaceWithText(std::string_view) override {}
};

std::string Digits(std::size_t bytes) {
  std::mt19937 random(7);
  std::string text = "0.";
  while (text.size() < bytes) text += static_cast<char>('0' + random() % 10);
  return text;
}

std::string Garbage(std::size_t bytes) {
  std::mt19937 random(11);
  std::string text;
  while (text.size() < bytes) text += static_cast<char>(' ' + random() % 95);
  return text;
}

void Paste(benchmark::State& state, const std::string& text) {
  NullView view;
  NullClipboard clipboard;
  FormMain form(view, clipboard, ".");
  view.form = &form;
  form.Load();
  for (auto _ : state) form.Change(Box::Text1_0, text);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}

void BM_PasteLong(benchmark::State& state) { Paste(state, Digits(static_cast<std::size_t>(state.range(0)))); }
BENCHMARK(BM_PasteLong)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

void BM_PasteLongGarbage(benchmark::State& state) { Paste(state, Garbage(static_cast<std::size_t>(state.range(0)))); }
BENCHMARK(BM_PasteLongGarbage)->RangeMultiplier(4)->Range(1 << 10, 1 << 20)->Complexity(benchmark::oN);

}  // namespace
}  // namespace zimrol

BENCHMARK_MAIN();
