// The checks of a typed field; see fieldchecks.h.
#include "data/fieldchecks.h"

#include <QStringList>
#include <cmath>

#include "platform/messages.h"

// A value of spaces only counts as blank. True means the message was shown and the caller should
// stop.
bool ChkEmpty(const QString& caption, const QString& value) {
  if (!value.trimmed().isEmpty()) return false;
  MsgBox(caption + QStringLiteral(" Not Entered "), MsgButtons::Ok, MsgIcon::Exclamation);
  return true;
}

// The kind is matched in upper case, but the message keeps the kind as written: "account" gives
// "Select account first ".
QString ZeroRefusal(const QString& kind) {
  static const QStringList selectKinds = {"PRODUCT", "ACCOUNT", "PERCENTAGE", "VALUE",
                                          "DEBIT/CREDIT", "AMOUNT", "PACKING", "TAX"};
  const QString upper = kind.toUpper();
  if (upper == QLatin1String("QTY")) return QStringLiteral(" Enter Valid Quantity");
  if (upper == QLatin1String("RATE")) return QStringLiteral(" Enter Valid Rate");
  if (upper == QLatin1String("PR")) return QStringLiteral(" Enter Valid Sale Rate");
  if (selectKinds.contains(upper)) return QStringLiteral("Select ") + kind + QStringLiteral(" first ");
  return {};
}

// A non-zero value, or a zero of a kind that is not checked, returns false without any message.
bool ChkZero(const QString& kind, double value) {
  if (value != 0) return false;
  const QString text = ZeroRefusal(kind);
  if (text.isEmpty()) return false;
  MsgBox(text, MsgButtons::Ok, MsgIcon::None);
  return true;
}

// NaN and infinities fail, and the limit itself is refused: exactly 1e11 does not fit.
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

// The checks stop at the first figure that does not fit, in the order quantity, rate, amount, so
// at most one message is shown.
std::optional<LineFigure> ChkLineFigures(double qty, double rate, double amount) {
  if (ChkRange(QStringLiteral("Quantity"), qty)) return LineFigure::Quantity;
  if (ChkRange(QStringLiteral("Rate"), rate)) return LineFigure::Rate;
  if (ChkRange(QStringLiteral("Amount"), amount)) return LineFigure::Amount;
  return std::nullopt;
}
