// The checks of a typed field; see fieldchecks.h.
#include "data/fieldchecks.h"

#include <QStringList>

#include "platform/messages.h"

bool ChkEmpty(const QString& caption, const QString& value) {
  if (!value.trimmed().isEmpty()) return false;
  MsgBox(caption + QStringLiteral(" Not Entered "), MsgButtons::Ok, MsgIcon::Exclamation);
  return true;
}

bool ChkZero(const QString& kind, double value) {
  if (value != 0) return false;
  static const QStringList selectKinds = {"PRODUCT", "ACCOUNT", "PERCENTAGE", "VALUE",
                                          "DEBIT/CREDIT", "AMOUNT", "PACKING", "TAX"};
  const QString upper = kind.toUpper();
  QString text;
  if (upper == QLatin1String("QTY")) text = QStringLiteral(" Enter Valid Quantity");
  else if (upper == QLatin1String("RATE")) text = QStringLiteral(" Enter Valid Rate");
  else if (upper == QLatin1String("PR")) text = QStringLiteral(" Enter Valid Sale Rate");
  else if (selectKinds.contains(upper)) text = QStringLiteral("Select ") + kind + QStringLiteral(" first ");
  else return false;
  MsgBox(text, MsgButtons::Ok, MsgIcon::None);
  return true;
}
