// A party's statutory forms still pending when the books were taken over, as the opening forms
// screen keeps them: scratch lines while they are keyed, then rows of openf under one header
// per party and kind.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "masters/core/openingscratch.h"

struct OpeningFormLine {
  long long rowid = 0;  // the line's scratch row (0: a new line)
  QString billNo;
  QDate date;
  double amount = 0;
  QString form;
};

// "OP.FORMI" for forms to issue, "OP.FORMR" for forms to receive.
QString OpeningFormKind(bool issue);

// A party's pending forms of one kind as the screen edits them: rows of TempForm under the
// screen's transaction number and this workstation.
class OpeningForms : public OpeningScratch {
 public:
  OpeningForms();
  // Replaces this workstation's lines with the party's stored forms of the kind.
  void load(const QString& kind, const QString& party);
  std::vector<OpeningFormLine> lines() const;
  // Stores the line as a new row, or over the row of `line.rowid`: the bill number trimmed,
  // the form name trimmed and followed by one blank.
  bool put(const OpeningFormLine& line);
  // Replaces the party's stored forms of the kind with the lines under a new header dated
  // `headerDate`, removing the headers the replaced forms stood under. False when rolled back.
  bool save(const QString& kind, const QString& party, const QDate& headerDate) const;
};
