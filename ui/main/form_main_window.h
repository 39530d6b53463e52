#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "core/angle_state.h"
#include "core/unit_index.h"
#include "ui/main/form_main.h"
#include "ui/main/form_main_view.h"

class QLabel;
class QMenu;
class QRadioButton;
class ValueBox;

namespace zimrol {
class Clipboard;
}

// The main window: four unit rows, each an option button beside its value
// box or value label. It builds the controls, forwards their events to
// FormMain and sets what FormMain asks for; nothing else.
class FormMainWindow : public QWidget, private zimrol::FormMainView {
 public:
  // Opens the About window modally over this one.
  using AboutOpener = std::function<void(QWidget* owner)>;

  FormMainWindow(zimrol::Clipboard& clipboard, std::string decimal_separator, AboutOpener open_about = {});
  ~FormMainWindow() override;

  // The window's Load: shows it on top and selects the radian row.
  void Load() { logic_.Load(); }

  const zimrol::FormMain& logic() const { return logic_; }
  QRadioButton* option(zimrol::UnitIndex index) const { return options_[static_cast<std::size_t>(index)]; }
  ValueBox* box(zimrol::Box box) const { return boxes_[static_cast<std::size_t>(box)]; }
  QLabel* label(zimrol::Label label) const { return labels_[static_cast<std::size_t>(label)]; }
  // The pop-up menu, made on its first opening. The window icon likewise
  // comes after the first frame.
  QMenu* popupMenu() const { return menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildControls();
  void SetTabOrder();

  void ShowTopmost() override;
  bool OptionValue(zimrol::UnitIndex index) const override;
  void SetBoxText(zimrol::Box box, std::string_view text) override;
  void SetBoxVisible(zimrol::Box box, bool visible) override;
  bool BoxVisible(zimrol::Box box) const override;
  void FocusBox(zimrol::Box box) override;
  void PutCaretAtEnd(zimrol::Box box) override;
  void MarkOutOfRange(zimrol::Box box, bool marked) override;
  void SetLabelText(zimrol::Label label, std::string_view text) override;
  void SetLabelVisible(zimrol::Label label, bool visible) override;
  void ShowPopupMenu() override;
  void ShowAbout() override;

  zimrol::FormMain logic_;
  AboutOpener open_about_;
  std::array<QRadioButton*, zimrol::kUnitCount> options_{};
  std::array<ValueBox*, zimrol::kBoxCount> boxes_{};
  std::array<QLabel*, zimrol::kLabelCount> labels_{};
  QMenu* menu_ = nullptr;
  bool icon_set_ = false;
};
