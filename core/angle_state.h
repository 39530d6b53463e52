#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/dms_breakdown.h"
#include "core/number_pattern.h"
#include "core/unit_index.h"

namespace zimrol {

// The angle of the main window in its four units, kept in step with what is
// typed. A change of a box's text runs that box's Change logic: the number is
// read into the unit's field and ConvertFrom recomputes the other units, in
// a fixed order, writing their label texts. Boxes and labels are plain texts
// here; the window copies them to and from its widgets.

// The six value boxes: Text1(0..3), Text3(2), Text4(2).
enum class Box : std::uint8_t { Text1_0, Text1_1, Text1_2, Text1_3, Text3_2, Text4_2 };
// The six value labels over them: Label1(0..3), Label3(2), Label4(2).
enum class Label : std::uint8_t { Label1_0, Label1_1, Label1_2, Label1_3, Label3_2, Label4_2 };

inline constexpr int kBoxCount = 6;
inline constexpr int kLabelCount = 6;

// Text1(index) and Label1(index) of a unit; index must be a unit.
constexpr Box Text1(UnitIndex index) { return static_cast<Box>(index); }
constexpr Label Label1(UnitIndex index) { return static_cast<Label>(index); }

using LabelSet = std::bitset<kLabelCount>;

// The stored angle. Every field is a finite float; they start at zero.
struct Angle {
  float Radians = 0.0f;
  float Degrees = 0.0f;
  std::array<float, 3> Dms{};  // degrees, minutes, seconds
  float Grads = 0.0f;
};

// How a recalculation ended. On Overflow the field that could not hold its
// result kept its old value, labels written before it keep their new texts,
// and nothing after it ran.
enum class Recalc : std::uint8_t { Done, Overflow };

class AngleState {
 public:
  // The separator is the locale's decimal separator, used where a pattern
  // has a point; CommaToDot then makes a comma a point again.
  explicit AngleState(std::string decimal_separator = ".");

  const Angle& angle() const { return angle_; }
  const std::string& decimal_separator() const { return decimal_separator_; }
  const std::string& text(Box box) const { return texts_[Slot(box)]; }
  const std::string& label(Label which) const;

  // Records a box's new text; runs nothing. Its Change logic follows.
  void set_text(Box box, std::string_view text) { texts_[Slot(box)].assign(text); }

  // The labels written since the last call.
  LabelSet TakeWrittenLabels();

  // The Change logic of the boxes. Text1Change stores the number of
  // Text1(Index) in that unit's field; Text3Change and Text4Change store the
  // minutes and seconds when Index is 2. Then each recalculates from Index,
  // whatever it is: an Index outside 0..3 stores and changes nothing.
  [[nodiscard]] Recalc Text1Change(UnitIndex Index);
  [[nodiscard]] Recalc Text3Change(UnitIndex Index);
  [[nodiscard]] Recalc Text4Change(UnitIndex Index);

 private:
  template <class Id>
  static std::size_t Slot(Id id) { return static_cast<std::size_t>(id); }

  [[nodiscard]] Recalc ConvertFrom(UnitIndex Index);
  [[nodiscard]] Recalc ConvertFromRadians();
  [[nodiscard]] Recalc ConvertFromDegrees();
  [[nodiscard]] Recalc ConvertFromDms();
  [[nodiscard]] Recalc ConvertFromGrads();

  // Reads a box's number into a field; Overflow leaves the field alone.
  [[nodiscard]] Recalc ReadInto(float& field, Box box);
  void Show(Label which, float value, const NumberPattern& pattern);
  void ShowBreakdown();

  std::string decimal_separator_;
  Angle angle_;
  std::array<std::string, kBoxCount> texts_;
  // Label1(0), Label1(1) and Label1(3); the row of degrees, minutes and
  // seconds is the breakdown's texts.
  std::array<std::string, kUnitCount> labels_;
  DmsBreakdown breakdown_;
  LabelSet written_;
};

}  // namespace zimrol
