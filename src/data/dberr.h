// The one reporter of database errors: shows the message for the error, raises gErrFlag and
// tells the caller whether to repeat the failed operation. Only a lock held by another
// workstation is worth repeating, so only lock errors offer Retry (and the user ends the
// repetition with Cancel); every other error is shown once.
#pragma once

#include "data/sqlite.h"

// True when the caller should run the failed operation again.
bool DbErr(const SqlOutcome& error);
// The text DbErr shows for an error, without showing it.
QString DbErrText(const SqlOutcome& error);
// Whether the error is another workstation's lock: the one error worth repeating.
bool IsLockError(const SqlOutcome& error);
