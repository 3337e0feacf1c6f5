// Terms and conditions: seven lines of terms per document kind, printed on the vouchers of
// that kind.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

constexpr int kTermLines = 7;

// The seven lines stored for a kind, or nothing when the kind has no terms.
std::optional<QStringList> LoadTerms(const QString& kind);
// Replaces the kind's terms in one transaction; false when the save rolled back.
bool SaveTerms(const QString& kind, const QStringList& lines);
// Removes the kind's terms; false when the deletion rolled back.
bool DeleteTerms(const QString& kind);
