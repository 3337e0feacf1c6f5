// The user's own texts of letters and printed documents (reminder letters, quotation and
// order headers and footers ...), several numbered lines per field of a kind of text.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct LetterKind {
  QString code;  // TypeOfText: "INVC", "QUOT", "PREM" ...
  QString caption;
  QStringList fields;  // subtype = position in this list
};
// The kind a code names; an unknown code has no caption and no fields.
LetterKind LetterKindFor(const QString& code);

struct LetterLine {
  int no = 0;  // srno, from 1
  QString text;
};
constexpr int kLetterLineWidth = 120;

std::vector<LetterLine> LoadLetterLines(const QString& kind, int subtype);
// Replaces the field's stored lines in one transaction (no lines: the field has none any
// more). False when the save rolled back.
bool SaveLetterLines(const QString& kind, int subtype, const std::vector<LetterLine>& lines);
// Removes one line and numbers the rest 1, 2, 3 ... in their order.
void RemoveLetterLine(std::vector<LetterLine>& lines, int index);
