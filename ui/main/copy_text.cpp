/*
 * Builds the text that is copied for an angle in one unit, with the number patterns of that unit;
 * an index outside the four units gives an empty text.
 */
#include "ui/main/copy_text.h"

#include <cmath>

#include "core/format_value.h"
#include "core/number_patterns.h"
#include "core/number_text.h"

namespace zimrol {

std::string CopyValueText(const Angle& angle, UnitIndex index, std::string_view decimal_separator) {
  std::string text;
  switch (index) {
    case Radian:
      text = FormatValue(angle.Radians, kRadiansPattern, decimal_separator);
      break;
    case Degree:
      text = FormatValue(angle.Degrees, kDegreesPattern, decimal_separator);
      break;
    case DegMinSec: {
      // The sign comes from the whole angle, so -0.5 degrees takes the negative pattern too. The
      // three parts go in without their signs, which keeps a minus out of the middle of the text.
      const NumberPattern& degrees =
          angle.Degrees < 0.0f ? kCopyNegativeDegreesPattern : kCopyDegreesPattern;
      text = FormatValue(std::fabs(angle.Dms[0]), degrees, decimal_separator) +
             FormatValue(std::fabs(angle.Dms[1]), kCopyMinutesPattern, decimal_separator) +
             FormatValue(std::fabs(angle.Dms[2]), kDmsSecondsPattern, decimal_separator);
      break;
    }
    case Grad:
      text = FormatValue(angle.Grads, kGradsPattern, decimal_separator);
      break;
    default:
      break;
  }
  return CommaToDot(std::move(text));
}

}  // namespace zimrol
