// The batching of bills with an outstanding form; see formbatches.h.
#include "receivables/core/formbatches.h"

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

// A typed number wins even over "No Limit". For example, typed "5000" with entry "No Limit" gives
// 5000.
double FormLimit(const QString& typed, const QString& entry, double noLimit) {
  if (!typed.trimmed().isEmpty()) return Val(typed);
  if (entry == u"No Limit") return noLimit;
  return Val(entry);
}

// Each pass n scans the bills not yet batched. The first one opens the batch even above the cap,
// and later ones join while the total stays at or below it. A pass that finds no bill leaves total
// at -1 and ends the loop. Example, limit 100 with 30, 40, 50, 60: {30, 40} is batch 1, 50 is
// batch 2, 60 is batch 3.
std::vector<int> IssueBatches(const std::vector<double>& amounts, double limit) {
  std::vector<int> batch(amounts.size(), 0);
  const long long cap = Paise(limit);
  for (int n = 1;; ++n) {
    long long total = -1;
    for (size_t i = 0; i < amounts.size(); ++i) {
      if (batch[i] != 0) continue;
      if (total < 0) {
        total = Paise(amounts[i]);
        batch[i] = n;
      } else if (total + Paise(amounts[i]) <= cap) {
        total += Paise(amounts[i]);
        batch[i] = n;
      }
    }
    if (total < 0) break;
  }
  return batch;
}

// count 0 means the current batch number has no bill yet. Example, limit 100 with 30, 40, 50: 30
// opens b, 40 joins (70 < 100), and 50 gives 120, which is not below 100, so it opens b + 1. A
// first bill of 150 takes b, and b moves on at once.
std::vector<std::vector<int>> Form2ABatches(const std::vector<std::vector<double>>& parties, double limit, int first) {
  std::vector<std::vector<int>> batches;
  const long long cap = Paise(limit);
  int b = first;
  for (const std::vector<double>& amounts : parties) {
    std::vector<int> party;
    int count = 0;
    long long total = 0;
    for (double amount : amounts) {
      const long long paise = Paise(amount);
      if (count == 0) {
        total = paise;
        party.push_back(b);
        if (cap <= total) {
          ++b;
          total = 0;
        } else {
          count = 1;
        }
      } else if (total + paise < cap) {
        party.push_back(b);
        total += paise;
        ++count;
      } else {
        ++b;
        party.push_back(b);
        total = paise;
        count = 1;
      }
    }
    batches.push_back(party);
  }
  return batches;
}

// The unbatched rows are read ascending and numbered from 1 by IssueBatches, and each number is
// written to its own row by rowid.
int FormsBatching(const QString& party, const QString& form, double limit) {
  const Recordset rs = gDb->openrset(
      QStringLiteral("select openf.rowid, openf.billamt from openf inner join masvoucher on masvoucher.vno = openf.vno "
                     "where openf.accid = ? and openf.form = ? and coalesce(openf.srno, 0) = 0 "
                     "and masvoucher.vtype in ('PURC', 'PURCHASE') order by openf.billamt, openf.rowid"),
      {party, form});
  std::vector<double> amounts;
  for (int r = 0; r < rs.recordCount(); ++r) amounts.push_back(Val(rs.at(r, 1)));
  const std::vector<int> batch = IssueBatches(amounts, limit);
  int written = 0;
  for (size_t i = 0; i < batch.size(); ++i) {
    if (gDb->exsql(QStringLiteral("update openf set srno = ? where rowid = ?"), {batch[i], rs.at(static_cast<int>(i), 0)}) == 0)
      break;  // the number could not be written: end here rather than take the bill again
    // The numbers are not ascending in row order. For example, limit 100 with 10, 95, 80 gives 1,
    // 2, 1. So the highest written number is tracked with max.
    written = std::max(written, batch[i]);
  }
  return written;
}
