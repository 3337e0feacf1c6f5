// The rows of the job-work report: for one party and a period, each line of the party's job
// slips of one direction with the return lines that answer its slip (a return line names the
// slip it answers by slip number in invstk.JobNO), copied into this workstation's TempRc rows.
//
// Jobs received for processing ("R") list the "RRECEIVE" lines with the "RISSUE" lines that
// send the goods back; jobs issued for processing ("I") the "IISSUE" lines with the
// "IRECEIVE" lines that bring them back. The first line of a slip that meets a return takes
// every return naming that slip not yet shown: the first on its own row, each further one on
// a row of its own; a return line is shown once.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

struct JobWorkKinds {
  QString movement;  // the slips listed
  QString answer;    // the returns paired with them
};
// The kinds of a direction ("R" or "I"); nothing for another text.
std::optional<JobWorkKinds> JobWorkKindsOf(const QString& jtype);

// Rebuilds this workstation's TempRc rows for `party`'s jobs of direction `jtype` dated
// `from` to `to` (both inclusive, the returns too). Without a party the rows are only removed.
//
// The row of a movement line: vno, srno, acname (product), day1 (quantity), billno and
// billdate (its slip). Its first return fills day8, day9 (the return line's voucher and line
// number), chno and trndate (the return slip), areaname (product) and day2 (quantity). A
// further return's row carries the movement line's vno, srno, billno and billdate and the
// return's day8, day9, chno, trndate and day2.
void BuildJobWorkReport(const QString& party, const QString& jtype, const QDate& from, const QDate& to);
