// The kinds of stock slip; see slipkind.h.
#include "vouchers/core/slipkind.h"

#include "data/globals.h"

QString SlipKind::rateKind() const { return goodsOut() ? QStringLiteral("Sale") : QStringLiteral("Purc"); }

QString SlipKind::screenCaption() const {
  const QString direction = goodsOut() ? QStringLiteral("Issue") : QStringLiteral("Receive");
  return (job ? QStringLiteral("Job Work - ") : QString()) + direction + QStringLiteral(" Entry Screen");
}

QString SlipKind::printCaption() const {
  return goodsOut() ? QStringLiteral("MATERIAL ISSUE") : QStringLiteral("MATERIAL RECEIVED");
}

QString SlipKind::screenName() const { return job ? QStringLiteral("frmJOB") : QStringLiteral("frmisrec"); }

const std::vector<SlipKind>& SlipKinds() {
  static const std::vector<SlipKind> kinds = {
      // type       out/in  series  lists        party  job#   job work
      {"ISSUE",    "I",    "FI",   "RECEIVE",   false, false, false},
      {"RECEIVE",  "R",    "FR",   "ISSUE",     false, false, false},
      // A party's goods come in to be processed, and go back processed.
      {"RRECEIVE", "R",    "FR",   "",          true,  false, true},
      {"RISSUE",   "I",    "FI",   "RRECEIVE",  true,  true,  true},
      // The firm's goods go out to a processor, and come back processed.
      {"IISSUE",   "I",    "FI",   "",          true,  false, true},
      {"IRECEIVE", "R",    "FR",   "IISSUE",    true,  true,  true},
  };
  return kinds;
}

std::optional<SlipKind> SlipKindOf(const QString& vtype) {
  for (const SlipKind& kind : SlipKinds())
    if (kind.vtype.compare(vtype.trimmed(), Qt::CaseInsensitive) == 0) return kind;
  return std::nullopt;
}

std::vector<QString> KindsAnswering(const QString& vtype) {
  std::vector<QString> kinds;
  for (const SlipKind& kind : SlipKinds())
    if (!kind.answers.isEmpty() && kind.answers.compare(vtype.trimmed(), Qt::CaseInsensitive) == 0)
      kinds.push_back(kind.vtype);
  return kinds;
}

SlipExtras SlipExtrasFor(const SlipKind& kind) {
  if (kind.job) return {};
  return {gOptical, Traits().holbrin};
}
