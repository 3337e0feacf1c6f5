// The one error of the report engine: a template, formula or data problem, with the text the
// user is shown. The print action catches it, shows it and prints nothing.
#pragma once

#include <QString>

struct ReportError {
  QString message;
};
