// SQL functions the program's queries use that SQLite does not have, registered on every
// connection: val(text), mid(text, start[, length]), fmt(value, pattern), fmt2(value),
// vbround(value, decimals), showdate(isodate).
#pragma once

struct sqlite3;

void RegisterSqlFunctions(sqlite3* db);
