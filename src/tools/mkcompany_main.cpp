// orvessa-mkcompany: makes a ready company file.
//   orvessa-mkcompany <file>      a new company file at <file>
//   orvessa-mkcompany --sample    "Ledger1.db" in the data folder, unless one is there
// The first user is "admin"; the password comes from --password <text>, else from
// ORVESSA_ADMIN_PASSWORD, else one is generated and printed once.
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include "platform/environment.h"
#include "tools/companyfile.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QTextStream out(stdout);
  QTextStream err(stderr);
  QString password = qEnvironmentVariable("ORVESSA_ADMIN_PASSWORD");
  if (const qsizetype at = args.indexOf(QStringLiteral("--password")); at >= 0) {
    if (at + 1 >= args.size()) {
      err << "--password needs a value\n";
      return 2;
    }
    password = args.at(at + 1);
    args.remove(at, 2);
  }
  QString path;
  bool sample = false;
  if (args == QStringList{QStringLiteral("--sample")}) {
    sample = true;
    path = DataFolder() + QStringLiteral("/Ledger1.db");
    if (QFile::exists(path)) {
      out << "Sample company already in place: " << path << "\n";
      return 0;
    }
  } else if (args.size() == 1 && !args.front().startsWith(QLatin1Char('-'))) {
    path = args.front();
  } else {
    err << "usage: orvessa-mkcompany <file> | --sample [--password <text>]\n";
    return 2;
  }
  const bool generated = password.isEmpty();
  if (generated) password = GeneratePassword();
  QString reason;
  if (!CreateCompanyFile(path, password, &reason)) {
    err << "Could not make the company file: " << reason << "\n";
    return 1;
  }
  out << (sample ? "Sample company placed at " : "Company file made at ") << path << "\n";
  if (generated)
    out << "Log in as user \"admin\" with the password " << password
        << " (shown only this once; change it under Company > Change Password).\n";
  return 0;
}
