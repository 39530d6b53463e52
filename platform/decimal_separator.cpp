#include "platform/decimal_separator.h"

#include <QLocale>

namespace zimrol {

std::string LocaleDecimalSeparator() { return QLocale().decimalPoint().toStdString(); }

}  // namespace zimrol
