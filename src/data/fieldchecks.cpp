// The checks of a typed field; see fieldchecks.h.
#include "data/fieldchecks.h"

#include <QStringList>
#include <cmath>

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

bool FigureFits(double value) { return std::isfinite(value) && std::fabs(value) < kFigureLimit; }

QString FigureTooLarge(const QString& caption, double value) {
  if (FigureFits(value)) return {};
  return caption.trimmed() + QStringLiteral(" is too large: the books keep figures below 100000000000 only.");
}

bool ChkRange(const QString& caption, double value) {
  const QString refusal = FigureTooLarge(caption, value);
  if (refusal.isEmpty()) return false;
  MsgBox(refusal, MsgButtons::Ok, MsgIcon::Exclamation);
  return true;
}

std::optional<LineFigure> ChkLineFigures(double qty, double rate, double amount) {
  if (ChkRange(QStringLiteral("Quantity"), qty)) return LineFigure::Quantity;
  if (ChkRange(QStringLiteral("Rate"), rate)) return LineFigure::Rate;
  if (ChkRange(QStringLiteral("Amount"), amount)) return LineFigure::Amount;
  return std::nullopt;
}
