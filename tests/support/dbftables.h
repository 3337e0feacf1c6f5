// Reading and making dBASE tables in tests with an independent implementation (Debian's
// python3-dbf), so that what the hand-offs write is checked by another reader than shapelib.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace dbftables {

inline const char* kReader = R"(
import dbf, json, sys
t = dbf.Table(sys.argv[1])
t.open(dbf.READ_ONLY)
rows = []
for r in t:
    row = {}
    for f in t.field_names:
        v = r[f]
        if isinstance(v, str):
            v = v.rstrip()
        elif v is None or isinstance(v, (int, float)):
            pass
        else:
            v = v.strftime('%Y-%m-%d') if v else None
        row[f] = v
    rows.append(row)
print(json.dumps({'fields': list(t.field_names), 'rows': rows}))
)";

// Runs python3-dbf over a table: {"fields": [...], "rows": [{field: value}]}, field names in
// lower case, texts without trailing blanks, dates as ISO text or null.
inline QJsonObject ReadDbf(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(kReader), path});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Makes a table of the given dBASE III layout ("TYP C(1); AMT N(12,2)") with python3-dbf,
// holding one earlier row.
inline void MakeDbf(const QString& path, const QString& layout, const QString& firstRow) {
  const QString script = QStringLiteral(
                             "import dbf, sys, datetime\n"
                             "t = dbf.Table(sys.argv[1], sys.argv[2], dbf_type='db3')\n"
                             "t.open(dbf.READ_WRITE)\n"
                             "t.append(%1)\n"
                             "t.close()\n")
                             .arg(firstRow);
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path, layout});
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

inline QStringList Column(const QJsonObject& table, const char* field) {
  QStringList values;
  for (const QJsonValue& row : table.value("rows").toArray()) {
    const QJsonValue v = row.toObject().value(QLatin1String(field));
    values << (v.isDouble() ? QString::number(v.toDouble()) : v.toString());
  }
  return values;
}

inline QString Cell(const QJsonObject& table, int row, const char* field) {
  const QJsonValue v = table.value("rows").toArray().at(row).toObject().value(QLatin1String(field));
  return v.isDouble() ? QString::number(v.toDouble()) : v.isNull() ? QStringLiteral("<null>") : v.toString();
}

}  // namespace dbftables
