// SPDX-FileCopyrightText: 2026 Zimrol developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/unit.h"
#include "core/value_place.h"
#include "ui/main/logic/form_main.h"
#include "ui/main/logic/form_main_view.h"

class QKeyEvent;
class QMenu;
class QRadioButton;

namespace zimrol {

class WindowCentring;
class Clipboard;
class BoxMarkNotice;
class SpokenNotice;
class ValueBox;
class ValueLabel;

// The main window: four unit rows, each an option button beside its value
// box or value label. It builds the controls, forwards their events to
// FormMain and sets what FormMain asks for; nothing else.
class FormMainWindow : public QWidget, private FormMainView {
  Q_OBJECT

 public:
  // Opens the About window modally over this one.
  using AboutOpener = std::function<void(QWidget* owner)>;

  FormMainWindow(Clipboard& clipboard, std::string_view decimal_separator, AboutOpener open_about = {});
  ~FormMainWindow() override;

  // Shows the window, centred, and selects the radian row.
  void Load() { logic_.Load(); }

  const FormMain& logic() const { return logic_; }
  QRadioButton* option(Unit unit) const { return options_[IndexOf(unit)]; }
  ValueBox* box(Place place) const { return boxes_[IndexOf(place)]; }
  ValueLabel* label(Place place) const { return labels_[IndexOf(place)]; }
  // The pop-up menu, made on its first opening. The window icon likewise
  // comes after the first frame.
  QMenu* popup_menu() const { return menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildControls();
  void SetTabOrder();
  void AddCopyShortcuts();
  // Tells a screen reader again where the focus is.
  void AnnounceFocus();
  void SayHeldAnnouncement();
  // The unit of an option button or a value label; none for any other object.
  std::optional<Unit> UnitOfControl(const QObject* control) const;
  // A key on a unit's option button: the context-menu keys and the arrows.
  bool OptionKeyPress(Unit unit, const QKeyEvent& event);

  void ShowCentred() override;
  void CheckOption(Unit unit) override;
  void PutSignInFront(Place place) override;
  void ReplaceBoxText(Place place, std::string_view text) override;
  std::string StepBoxEdit(Place place, EditStep step) override;
  void SetBoxVisible(Place place, bool visible) override;
  void FocusBox(Place place) override;
  void PutCaretAtEnd(Place place) override;
  void MarkOutOfRange(Place place, bool marked) override;
  void MarkPartlyRead(Place place, bool marked, std::string_view read) override;
  bool WholeTextSelected(Place place) const override;
  void ReplaceWithSign(Place place) override;
  void SetLabelText(Place place, std::string_view text) override;
  void SetLabelVisible(Place place, bool visible) override;
  void MarkStale(Place place, bool stale) override;
  void ConversionsChanged() override;
  void Announce(std::string_view message) override;
  void ShowPopupMenu(MenuOpening opening) override;
  void ShowAbout() override;

  FormMain logic_;
  AboutOpener open_about_;
  std::array<QRadioButton*, kUnitCount> options_{};
  std::array<ValueBox*, kPlaceCount> boxes_{};
  std::array<ValueLabel*, kPlaceCount> labels_{};
  QMenu* menu_ = nullptr;
  BoxMarkNotice* notice_ = nullptr;
  SpokenNotice* announcer_ = nullptr;
  bool menu_open_ = false;
  QString held_announcement_;  // of a choice in the menu, said once it has closed
  WindowCentring* centring_ = nullptr;
  bool icon_set_ = false;
};

}  // namespace zimrol
