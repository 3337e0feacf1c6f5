// The rows of the job-work report; see jobworkreport.h.
#include "vouchers/core/jobworkreport.h"

#include <set>
#include <utility>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"

// Clears this workstation's TempRc rows and maps the direction letter to the movement kind listed
// and the answer kind paired with it. It then walks the party's movement lines of the period and
// writes one row for each. For each line it queries the answer lines whose JobNO equals that
// line's slip number. A set of (vno, srno) pairs, shared across the whole walk, keeps a return
// line from being shown under more than one movement line.
std::optional<JobWorkKinds> JobWorkKindsOf(const QString& jtype) {
  if (jtype == QLatin1String("R")) return JobWorkKinds{QStringLiteral("RRECEIVE"), QStringLiteral("RISSUE")};
  if (jtype == QLatin1String("I")) return JobWorkKinds{QStringLiteral("IISSUE"), QStringLiteral("IRECEIVE")};
  return std::nullopt;
}

void BuildJobWorkReport(const QString& party, const QString& jtype, const QDate& from, const QDate& to) {
  // The delete runs before the party and direction are checked, so an empty party or an unknown
  // direction still leaves no stale rows.
  gDb->exsql(QStringLiteral("delete from temprc where partname = ?"), {gMachine});
  const std::optional<JobWorkKinds> kinds = JobWorkKindsOf(jtype);
  if (party.isEmpty() || !kinds) return;
  // Movement lines and returns alike, in the order they were saved and keyed.
  const QString lines = QStringLiteral(
      "select i.vno, i.srno, p.prodname, i.qty, m.billno, m.trndate from (invstk i inner join products p "
      "on i.prodid = p.prodid) inner join masvoucher m on i.vno = m.vno "
      "where m.accid = ? and m.vtype = ? and m.trndate >= ? and m.trndate <= ? %1 order by i.vno, i.srno");
  // %1 is filled with nothing here, so the movement query takes four parameters; the returns query
  // below adds the JobNO filter and binds the slip number as a fifth.
  const Recordset moves = gDb->openrset(lines.arg(QString()), {party, kinds->movement, from, to});
  // The return lines already shown, by their exact voucher and line number.
  std::set<std::pair<long long, long long>> shown;
  for (int r = 0; r < moves.recordCount() && !gErrFlag; ++r) {
    const QVariant vno = moves.at(r, "vno"), srno = moves.at(r, "srno");
    const QVariant slipNo = moves.at(r, "billno"), slipDate = moves.at(r, "trndate");
    gDb->exsql(QStringLiteral("insert into temprc (vno, srno, acname, day1, billno, billdate, partname) "
                              "values (?, ?, ?, ?, ?, ?, ?)"),
               {vno, srno, moves.at(r, "prodname"), Val(moves.at(r, "qty")), slipNo, slipDate, gMachine});
    const Recordset returns = gDb->openrset(lines.arg(QStringLiteral("and i.JobNO = ?")),
                                            {party, kinds->answer, from, to, slipNo});
    bool first = true;
    for (int k = 0; k < returns.recordCount(); ++k) {
      const auto pair = std::make_pair(returns.at(k, "vno").toLongLong(), returns.at(k, "srno").toLongLong());
      if (!shown.insert(pair).second) continue;
      const SqlParams answer{pair.first, pair.second, returns.at(k, "billno"), returns.at(k, "trndate"),
                             Val(returns.at(k, "qty"))};
      if (first) {
        // Parameters follow the column list: the answer's vno, srno, billno, trndate and quantity,
        // then its product for areaname, then the key of the movement row just inserted.
        gDb->exsql(QStringLiteral("update temprc set day8 = ?, day9 = ?, chno = ?, trndate = ?, day2 = ?, "
                                  "areaname = ? where vno = ? and srno = ? and partname = ?"),
                   SqlParams(answer) << returns.at(k, "prodname") << vno << srno << gMachine);
        first = false;
      } else {
        gDb->exsql(QStringLiteral("insert into temprc (day8, day9, chno, trndate, day2, vno, srno, billno, billdate, "
                                  "partname) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   SqlParams(answer) << vno << srno << slipNo << slipDate << gMachine);
      }
    }
  }
}
