// Brings an open company file up to date with the columns and tables this version's screens
// use. There is no version number: each step asks whether its column exists and runs only
// when it is missing, so a second run changes nothing. Each step (its column, the values it
// gives existing rows, a copy it makes) is one transaction: a step that fails is reported,
// undone whole and tried again at the next open; the steps after it still run.
#pragma once

#include <QString>
#include <functional>

#include "data/sqlite.h"

// The standard upgrade, with the steps of the edition (Traits()) and the optical trade.
// False when any step failed (each failure was reported).
bool UpgradeSchema();
// The pharmacy trade's upgrade, run instead of UpgradeSchema when gPharma is on.
bool UpgradePharmaSchema();
// The two display-order options of the pick lists (company.ProdHelp and CodeHelp, "N" when
// added; accounts without a code get a blank one), added before the pick lists are read.
bool AddDisplayOrderColumns();

// One step of company open as one transaction of gDb: true when `body` returned true and every
// statement in it succeeded; otherwise everything it did is undone (each failed statement
// was reported by exsql).
bool RunOpenStep(const std::function<bool()>& body);
// A statement of such a step: false when it failed.
bool OpenStepSql(const QString& sql, const SqlParams& params = {});
