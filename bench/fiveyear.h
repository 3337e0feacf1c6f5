// A generated company of several years of trade, the one the benchmarks of books, registers,
// balances, stock and saves run on: customers (with "Cash Sales" the busiest of them),
// suppliers and products; sales and purchase invoices with their bill, tax, charge, stock and
// ledger rows; receipts and payments settling the bills through accrp; journals and contras;
// opening bills and balances; and a few lines whose voucher header was deleted. Everything is
// made by SQL on one connection in a few seconds, the same file for the same shape every time,
// and kept in a cache folder between runs (ORVESSA_BENCH_CACHE, else ~/.cache/orvessa-bench).
//
//   const bench::FiveYear& co = bench::FiveYearCompany();   // the shape ORVESSA_BENCH_SHAPE names
//   gDb = Dclass::open(co.path);                             // read it, never change it
//   QString copy = co.copyTo(dir.path());                    // a company of its own to change
#pragma once

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QString>
#include <cstdio>
#include <map>
#include <sqlite3.h>

#include "data/keptfigures.h"
#include "tools/companyfile.h"

namespace bench {

// What the generated company holds. Counts are per day of trade; the stock lines of each
// invoice are one digit of `saleLines` / `purchaseLines`, drawn per invoice, so "1111111112"
// gives a tenth of the sales a second line.
struct CompanyShape {
  QString name;
  QDate firstDay{2020, 4, 1};
  int days = 1826;               // five financial years, April 2020 to March 2025
  int customers = 8000;          // besides Cash Sales (CSALES)
  int suppliers = 2000;
  int products = 5000;
  int salesPerDay = 200;         // of which to Cash Sales:
  int cashSalesPerDay = 92;
  int purchasesPerDay = 30;
  int journalsPerDay = 20;       // the first of each day is a contra (cash into the bank)
  QByteArray saleLines = "1111111112";
  QByteArray purchaseLines = "1111222333";
  int receiptDelay = 30;         // days from a customer's bill to the receipt that settles it
  int paymentDelay = 45;         // days from a supplier's bill to its payment

  // About 2,000,000 ledger lines, 500,000 stock lines, 10,000 parties and 5,000 products: the
  // company of the report benchmarks.
  static CompanyShape FiveYear() {
    CompanyShape s;
    s.name = QStringLiteral("fiveyear");
    return s;
  }
  // About 2,000,000 ledger lines, 1,500,000 stock lines, 20,000 parties and 20,000 products,
  // Cash Sales with about 168,000 bills: the company of the save, stock and open benchmarks.
  static CompanyShape FiveYearLarge() {
    CompanyShape s;
    s.name = QStringLiteral("fiveyear-large");
    s.customers = 16000;
    s.suppliers = 4000;
    s.products = 20000;
    s.saleLines = "1223344556";
    s.purchaseLines = "1223344567";
    return s;
  }
  // The first of FiveYear's five years alone: the company a report's growth from one year of
  // history to five is measured against.
  static CompanyShape OneYear() {
    CompanyShape s;
    s.name = QStringLiteral("oneyear");
    s.days = 365;
    return s;
  }
  // A tenth of FiveYear, to try a benchmark out quickly.
  static CompanyShape Small() {
    CompanyShape s;
    s.name = QStringLiteral("small");
    s.customers = 800;
    s.suppliers = 200;
    s.products = 500;
    s.salesPerDay = 20;
    s.cashSalesPerDay = 9;
    s.purchasesPerDay = 3;
    s.journalsPerDay = 2;
    return s;
  }
  // The shape ORVESSA_BENCH_SHAPE names ("fiveyear", "fiveyear-large", "oneyear", "small"), else
  // `fallback`.
  static CompanyShape FromEnvironment(const CompanyShape& fallback) {
    const QString wanted = qEnvironmentVariable("ORVESSA_BENCH_SHAPE");
    for (const CompanyShape& s : {FiveYear(), FiveYearLarge(), OneYear(), Small()})
      if (s.name == wanted) return s;
    return fallback;
  }

  QString key() const {
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
               .arg(firstDay.toString(Qt::ISODate))
               .arg(days)
               .arg(customers)
               .arg(suppliers)
               .arg(products)
               .arg(salesPerDay)
               .arg(cashSalesPerDay)
               .arg(purchasesPerDay)
               .arg(journalsPerDay) +
           QStringLiteral(" %1 %2 %3 %4")
               .arg(QString::fromLatin1(saleLines), QString::fromLatin1(purchaseLines))
               .arg(receiptDelay)
               .arg(paymentDelay);
  }
};

// A generated company file and the keys its benchmarks use.
struct FiveYear {
  CompanyShape shape;
  QString path;           // the cached file: open it to read, never to change
  QString busyParty;      // Cash Sales: the most bills, about one in 156 left open
  QString fewOpenParty;   // a customer of long standing with exactly four open bills
  QString busyProduct;    // the product on the most stock lines
  QDate firstDay, lastDay;
  long long ledgerLines = 0, stockLines = 0, vouchers = 0;

  // A copy of the company in `folder` (named `fileName`) for a benchmark that writes.
  QString copyTo(const QString& folder, const QString& fileName = QStringLiteral("fiveyear.db")) const {
    const QString target = folder + QLatin1Char('/') + fileName;
    QFile::remove(target);
    if (!QFile::copy(path, target)) qFatal("cannot copy the generated company to %s", qPrintable(target));
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return target;
  }
};

namespace fiveyear_detail {

// Bump when the generated rows change, so that cached files of the old shape are not used.
constexpr int kGeneratorVersion = 3;

inline quint64 SplitMix(quint64 x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// h(x): a well-mixed non-negative integer, the generator's only source of chance.
inline void HashFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(SplitMix(sqlite3_value_int64(argv[0])) >> 2));
}

// name(i, kind): a name of two to four syllables; kind 0 a party, 1 a product.
inline void NameFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  static const char* const party[] = {"ra", "ma", "shan", "kri", "deep", "lak", "sun", "vi", "jay", "pra",
                                      "nan", "go", "pal", "su", "mit", "an", "han", "ka", "bha", "ven"};
  static const char* const trade[] = {" Traders", " Stores", " Agencies", " Enterprises", " & Sons",
                                      " Brothers", " Distributors", " Industries"};
  static const char* const goods[] = {"bo", "lt", "nu", "wa", "she", "ri", "ve", "pla", "te", "ro",
                                      "ds", "ca", "ble", "pi", "pe", "fit", "ting", "va", "lve", "gear"};
  const sqlite3_int64 i = sqlite3_value_int64(argv[0]);
  const bool product = sqlite3_value_int(argv[1]) == 1;
  quint64 h = SplitMix(static_cast<quint64>(i) * 2 + (product ? 1 : 0));
  const char* const* syllables = product ? goods : party;
  std::string name;
  const int parts = 2 + static_cast<int>(h % 3);
  for (int p = 0; p < parts; ++p) {
    h = SplitMix(h);
    name += syllables[h % 20];
  }
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  h = SplitMix(h);
  if (product) name += " " + std::to_string(5 + h % 95) + "mm";
  else name += trade[h % 8];
  name += " " + std::to_string(i);  // names stay unique, as a real master list keeps them
  sqlite3_result_text(ctx, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
}

// Runs a script with {NAME} placeholders replaced by the given numbers or texts, statement by
// statement (ORVESSA_BENCH_TRACE=1 prints how long each took).
inline void Run(sqlite3* db, QString sql, const std::map<QString, QString>& values) {
  for (const auto& [name, value] : values) sql.replace(QLatin1Char('{') + name + QLatin1Char('}'), value);
  const QByteArray text = sql.toUtf8();
  const bool trace = qEnvironmentVariableIntValue("ORVESSA_BENCH_TRACE") != 0;
  const char* next = text.constData();
  while (next && *next) {
    sqlite3_stmt* stmt = nullptr;
    const char* start = next;
    if (sqlite3_prepare_v2(db, start, -1, &stmt, &next) != SQLITE_OK)
      qFatal("generating the benchmark company failed: %s\n%.400s", sqlite3_errmsg(db), start);
    if (!stmt) continue;  // blanks or a comment at the end
    QElapsedTimer took;
    took.start();
    while (sqlite3_step(stmt) == SQLITE_ROW) {
    }
    if (sqlite3_finalize(stmt) != SQLITE_OK)
      qFatal("generating the benchmark company failed: %s\n%.400s", sqlite3_errmsg(db), start);
    if (trace)
      std::fprintf(stderr, "%8.2f s  %s\n", took.elapsed() / 1000.0,
                   qPrintable(QString::fromUtf8(start, static_cast<int>(next - start)).simplified().left(100)));
  }
}

inline QString Text(sqlite3* db, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  QString out;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
    out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_finalize(stmt);
  return out;
}

// The rows of the company, in voucher-number order as a company keyed day by day has them.
// Voucher numbers are laid out by day: the opening vouchers first, then for each day its
// sales, purchases, the Cash Sales receipt, the customers' receipts, the payments and the
// journals, each in a fixed slot; a slot left unused (the receipt of a bill that stays open)
// is a gap, as deleted vouchers leave.
inline const char* const kFill = R"SQL(
create temp table nums (i integer primary key);
insert into nums with recursive n(i) as (select 0 union all select i + 1 from n where i < 100000) select i from n;
create temp table days (d integer primary key, date text);
insert into days select i, date('{FIRST}', '+' || i || ' days') from nums where i < {DAYS};

-- Masters: customers and suppliers (keys "#00001" on, as the program makes them), products.
insert into accmst (accid, AcName, CAT, grpid, acode, cdamt, CdTime, Adr1, Adr2, cityid)
  select printf('#%05d', i + 1), name(i, 0), 'B', case when i < {CUST} then 'BA025' else 'BL023' end,
         printf('P%05d', i + 1), (h(i * 8) % 50) * 10000, 30, printf('%d, Main Road', 1 + h(i * 8 + 1) % 300),
         'Market Area', ''
  from nums where i < {CUST} + {SUPP};
update accmst set cdamt = 1e12 where accid = 'CSALES';
insert into Products (prodid, ProdName, Pr, Price, UM, prodcat, partno, TaxCode, MinL, MaxL, OrdL, Weight)
  select printf('#%05d', i + 1), name(i, 1), round((10 + (i * 37) % 990 + (i % 4) * 0.25) * 0.8, 2),
         10 + (i * 37) % 990 + (i % 4) * 0.25, 'Nos', case when i % 50 = 0 then 'R' else 'F' end,
         printf('PN-%05d', i + 1), 'VAT001', 5, 500, 50, 1
  from nums where i < {PROD};

-- Invoices: each day's sales (Cash Sales in the first slots), then its purchases. Regular
-- customers and suppliers are drawn so that a few trade far more often than the rest.
create temp table bills as
  select vno, d, date, kind, slot, accid, salesid, st, billno,
         cast(substr(case kind when 'S' then '{SLINES}' else '{PLINES}' end, 1 + h(vno * 16 + 3) % 10, 1) as integer)
           as nlines
  from (
    select v.vno, v.d, v.date, 'S' as kind, v.slot,
           case when v.slot < {CASH} then 'CSALES'
                else printf('#%05d', 1 + (h(v.vno * 16 + 1) % {CUST}) * (h(v.vno * 16 + 2) % {CUST}) / {CUST}) end
             as accid,
           case when h(v.vno * 16) % 3 = 0 then 'SAL002' else 'SAL001' end as salesid,
           case when h(v.vno * 16) % 3 = 0 then 4 else 12.5 end as st,
           printf('INV%07d', v.d * {S} + v.slot + 1) as billno
    from (select {O} + d * {V} + 1 + s.i as vno, d, date, s.i as slot from days, nums s where s.i < {S}) v
    union all
    select v.vno, v.d, v.date, 'P', v.slot,
           printf('#%05d', 1 + {CUST} + (h(v.vno * 16 + 1) % {SUPP}) * (h(v.vno * 16 + 2) % {SUPP}) / {SUPP}),
           case when h(v.vno * 16) % 3 = 0 then 'PUR002' else 'PUR001' end,
           case when h(v.vno * 16) % 3 = 0 then 4 else 12.5 end,
           printf('PB/%d/%d', v.d + 1, v.slot + 1)
    from (select {O} + d * {V} + 1 + {S} + p.i as vno, d, date, p.i as slot from days, nums p where p.i < {P}) v)
  order by vno;

-- Stock lines: goods out on sales, in on purchases; popular products come up more often.
insert into invstk (vno, srno, prodid, qty, rate, disc, trndate, IssRec, netrate, packid, ProdDesc, qty_2,
                    rateper, VnoCh, VnoOrd, TaxCode)
  select vno, srno, printf('#%05d', 1 + pr), q, r, 0, date, iss, r, '', '', 0, 0, 0, 0, salesid
  from (select vno, srno, date, salesid, iss, pr, q,
               case iss when 'I' then 10 + (pr * 37) % 990 + (pr % 4) * 0.25
                        else round((10 + (pr * 37) % 990 + (pr % 4) * 0.25) * 0.8, 2) end as r
        from (select b.vno, j.i as srno, b.date, b.salesid, case b.kind when 'S' then 'I' else 'R' end as iss,
                     (h(b.vno * 64 + j.i * 4) % {PROD}) * (h(b.vno * 64 + j.i * 4 + 1) % {PROD}) / {PROD} as pr,
                     case b.kind when 'S' then 1 + h(b.vno * 64 + j.i * 4 + 2) % 12
                                 else 10 + h(b.vno * 64 + j.i * 4 + 2) % 90 end as q
              from bills b join nums j on j.i between 1 and b.nlines))
  order by vno, srno;

-- Bill totals: the goods, the tax of the sales or purchase account, freight on one sale in four.
create temp table nets (vno integer primary key, net real);
insert into nets select vno, round(sum(qty * rate), 2) from invstk group by vno;
create temp table totals as
  select b.vno, b.d, b.date, b.kind, b.slot, b.accid, b.salesid, b.billno, t.net,
         round(t.net * b.st / 100, 2) as tax,
         case when b.kind = 'S' and h(b.vno * 16 + 5) % 4 = 0 then 20 + h(b.vno * 16 + 6) % 180 else 0 end as freight,
         case b.kind when 'S' then 1 else -1 end as sign
  from bills b join nets t on t.vno = b.vno
  order by b.vno;

insert into salepur (vno, Accid, SalesId, TrnDate, Duedate, grdate, chdate, orDdate, ebill, billno, netsale,
                     salesamt, salestax, billamt, empid, grno, chno, ordno, transport, banker, particulars,
                     roundoff, commper, recdate, invtype)
  select vno, accid, salesid, date, date(date, '+30 days'), date, date, date, 0, billno, net, net, tax,
         net + tax + freight, '', '', '', '', '', '', '', 0, 0, date, case kind when 'S' then 0 else -1 end
  from totals;
insert into salestax (vno, srno, salesid, amount, salestax) select vno, 1, salesid, net, tax from totals;
insert into purotchrg (vno, srno, accid, amt, amttype, atbt, disc)
  select vno, 1, 'FRTOUT', freight, 'Add', 'After Tax', 0 from totals where freight <> 0;

-- Settlements. Cash Sales: the next day's receipt takes the day's bills, all but about one in
-- 156. A customer pays a bill {RDELAY} days on (one bill in 40 never, one in 25 only 60 per
-- cent); a supplier is paid {PDELAY} days on (one bill in 40 never). Recent bills stay open.
create temp table settle as
  select * from (
    select {O} + (d + 1) * {V} + 1 + {S} + {P} as vno1, slot + 1 as srno, vno as vno2,
           net + tax + freight as aamt, accid, 'R' as kind
      from totals where kind = 'S' and slot < {CASH} and d + 1 < {DAYS} and h(vno * 16 + 7) % 156 <> 0
    union all
    select {O} + (d + {RDELAY}) * {V} + 1 + {S} + {P} + 1 + (slot - {CASH}), 1, vno,
           case when h(vno * 16 + 8) % 25 = 1 then round((net + tax + freight) * 0.6, 2) else net + tax + freight end,
           accid, 'R'
      from totals where kind = 'S' and slot >= {CASH} and d + {RDELAY} < {DAYS} and h(vno * 16 + 7) % 40 <> 0
    union all
    select {O} + (d + {PDELAY}) * {V} + 1 + {S} + {P} + 1 + ({S} - {CASH}) + slot, 1, vno, net + tax + freight,
           accid, 'P'
      from totals where kind = 'P' and d + {PDELAY} < {DAYS} and h(vno * 16 + 7) % 40 <> 0)
  order by vno1, srno;
insert into accrp (vno1, srno, vno2, aamt, accid) select vno1, srno, vno2, aamt, accid from settle;
create temp table paid as
  select s.vno1 as vno, s.kind, s.accid, round(sum(s.aamt), 2) as amt, dd.date
  from settle s join days dd on dd.d = (s.vno1 - {O} - 1) / {V}
  group by s.vno1 order by s.vno1;

-- Journals (expenses paid in cash or from the bank) and one contra a day (cash into the bank).
create temp table journals as
  select vno, date, case when slot = 0 then 'CONTRA' else 'JOUR' end as vtype,
         case when slot = 0 then 'BANK01'
              else trim(substr('SALARYRENT  POWER PHONE PRINTGBNKCHGWAGES FRTIN PACKCH', 1 + 6 * (h(vno * 16 + 1) % 9), 6))
         end as dr,
         case when slot = 0 or h(vno * 16 + 2) % 2 = 0 then 'CASHAC' else 'BANK01' end as cr,
         case when slot = 0 then 5000 + h(vno * 16 + 3) % 50000
              else 100 + h(vno * 16 + 3) % 20000 + (h(vno * 16 + 4) % 100) / 100.0 end as amt
  from (select {O} + d * {V} + 1 + {S} + {P} + 1 + ({S} - {CASH}) + {P} + j.i as vno, date, j.i as slot
        from days, nums j where j.i < {J});

-- Opening bills of one customer in twenty, and the opening balances of the bank and capital.
create temp table openings as
  select i / 20 + 1 as vno, 'OP.BILL' as vtype, printf('OB/%05d', i + 1) as billno,
         date('{FIRST}', '-1 days') as date, printf('#%05d', i + 1) as accid, 1000 + h(i * 8 + 2) % 50000 as amt
    from nums where i < {CUST} and i % 20 = 0
  union all select {NOPB} + 1, 'OPENING', 'OP/BANK01', '2000-01-01', 'BANK01', 500000
  union all select {NOPB} + 2, 'OPENING', 'OP/CAPITL', '2000-01-01', 'CAPITL', -500000;

insert into masvoucher (vno, Vtype, BillNo, TrnDate, DueDate, Accid, EntryDate, Brid, partname, trnno, delmod)
  select vno, vtype, billno, date, due, accid, date || ' 10:00:00', ' ', 'BENCH', 1, 0 from (
    select vno, vtype, billno, date, date as due, accid from openings
    union all
    select vno, case kind when 'S' then 'SALE' else 'PURC' end, billno, date, date(date, '+30 days'), accid from totals
    union all
    select vno, case kind when 'R' then 'RECEIPT' else 'PAYMENTS' end, printf('%s%07d', kind, vno), date, date, accid
      from paid
    union all
    select vno, vtype, printf('J%07d', vno), date, date, dr from journals)
  order by vno;

insert into ldgr (vno, srno, Accid, TrnDate, Damount, Camount, ochrg, openb, Particulars, ChqNo, AtBt, slcode,
                  ChqRet, chqclr)
  select vno, srno, accid, date, case when amt > 0 then amt else 0 end, case when amt < 0 then -amt else 0 end,
         ochrg, openb, part, '', atbt, '', 0, 0
  from (
    select vno, 1 as srno, accid, date, amt, 0 as ochrg, 1 as openb, '' as part, '' as atbt from openings
    union all select vno, 2, 'OPB001', date, -amt, 0, 1, '', '' from openings
    union all select vno, 1, accid, date, sign * (net + tax + freight), 0, 0, billno, '' from totals
    union all select vno, 2, salesid, date, -sign * net, 0, 0, billno, '' from totals
    union all select vno, 3, 'VAT001', date, -sign * tax, 0, 0, billno, '' from totals where tax <> 0
    union all select vno, 4, 'FRTOUT', date, -sign * freight, 1, 0, billno, 'A' from totals where freight <> 0
    union all select vno, 1, accid, date, case kind when 'R' then -amt else amt end, 0, 0, 'Against bills', '' from paid
    union all select vno, 2, case when accid = 'CSALES' then 'CASHAC' else 'BANK01' end, date,
                     case kind when 'R' then amt else -amt end, 0, 0, '', '' from paid
    union all select vno, 1, dr, date, amt, 0, 0, 'Expenses', '' from journals
    union all select vno, 2, cr, date, -amt, 0, 0, 'Expenses', '' from journals)
  order by vno, srno;

-- A few vouchers whose header was deleted without their lines: those lines must never count.
delete from masvoucher where (Vtype = 'JOUR' and h(vno * 16 + 9) % 2000 = 0)
                          or (Vtype = 'SALE' and h(vno * 16 + 9) % 20000 = 0);

update series set vchrno = printf('INV%07d', {DAYS} * {S} + 1) where sertype = 'SALE';
update company set ffryr = '{LASTFY}', ftoyr = date('{LASTFY}', '+1 years', '-1 days');
)SQL";

// What the benchmarks look up by name, found once the indexes are back.
inline const char* const kKeys = R"SQL(
create table BenchKeys (name text primary key, value text);
insert into BenchKeys values ('busyParty', 'CSALES');
insert into BenchKeys select 'fewOpenParty', Accid from (
  select l.Accid, count(*) as bills,
         sum(round(abs(l.Damount - l.Camount) - coalesce((select sum(a.aamt) from accrp a where a.vno2 = l.vno), 0), 2) > 0)
           as open
  from ldgr l join masvoucher m on m.vno = l.vno
  where m.Vtype in ('SALE', 'OP.BILL') and l.srno = 1 and l.Accid <> 'CSALES'
  group by l.Accid)
  where open = 4 order by bills desc, Accid limit 1;
insert into BenchKeys select 'busyProduct', prodid from invstk group by prodid order by count(*) desc, prodid limit 1;
insert into BenchKeys select 'ledgerLines', count(*) from ldgr;
insert into BenchKeys select 'stockLines', count(*) from invstk;
insert into BenchKeys select 'vouchers', count(*) from masvoucher;
)SQL";

// Fills a new company file at `path` with `shape`'s years of trade.
inline void Generate(const CompanyShape& shape, const QString& path) {
  QString reason;
  if (!CreateCompanyFile(path, QStringLiteral("bench"), &reason)) qFatal("%s", qPrintable(reason));
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    qFatal("cannot open %s", qPrintable(path));
  sqlite3_create_function_v2(db, "h", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, HashFunction, nullptr,
                             nullptr, nullptr);
  sqlite3_create_function_v2(db, "name", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, NameFunction, nullptr,
                             nullptr, nullptr);
  Run(db, QStringLiteral("pragma journal_mode=OFF; pragma synchronous=OFF; pragma locking_mode=EXCLUSIVE; "
                         "pragma cache_size=-1048576; pragma temp_store=MEMORY; pragma threads=4"), {});

  // The rows go in without the indexes, which are built again afterwards in one sort each,
  // and without the triggers of the figures the file keeps, which are filled in one pass.
  QStringList recreate;
  {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "select type, name, sql from sqlite_master where type in ('index', 'trigger') and sql is not null",
                       -1, &stmt, nullptr);
    QString drop;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto column = [stmt](int c) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))); };
      drop += QStringLiteral("drop %1 %2;").arg(column(0), column(1));
      recreate << column(2);
    }
    sqlite3_finalize(stmt);
    Run(db, drop, {});
  }

  const int s = shape.salesPerDay, cash = shape.cashSalesPerDay, p = shape.purchasesPerDay, j = shape.journalsPerDay;
  const int perDay = s + p + 1 + (s - cash) + p + j;
  const int openingBills = (shape.customers + 19) / 20;
  const QDate last = shape.firstDay.addDays(shape.days - 1);
  const QDate lastYear(last.month() >= 4 ? last.year() : last.year() - 1, 4, 1);
  const auto n = [](long long v) { return QString::number(v); };
  const std::map<QString, QString> values{
      {QStringLiteral("FIRST"), shape.firstDay.toString(Qt::ISODate)},
      {QStringLiteral("LASTFY"), lastYear.toString(Qt::ISODate)},
      {QStringLiteral("DAYS"), n(shape.days)},
      {QStringLiteral("CUST"), n(shape.customers)},
      {QStringLiteral("SUPP"), n(shape.suppliers)},
      {QStringLiteral("PROD"), n(shape.products)},
      {QStringLiteral("S"), n(s)},
      {QStringLiteral("CASH"), n(cash)},
      {QStringLiteral("P"), n(p)},
      {QStringLiteral("J"), n(j)},
      {QStringLiteral("V"), n(perDay)},
      {QStringLiteral("NOPB"), n(openingBills)},
      {QStringLiteral("O"), n(openingBills + 2)},
      {QStringLiteral("SLINES"), QString::fromLatin1(shape.saleLines)},
      {QStringLiteral("PLINES"), QString::fromLatin1(shape.purchaseLines)},
      {QStringLiteral("RDELAY"), n(shape.receiptDelay)},
      {QStringLiteral("PDELAY"), n(shape.paymentDelay)},
  };
  Run(db, QStringLiteral("begin;") + QString::fromUtf8(kFill) + QStringLiteral("commit;"), values);
  QString fills;
  for (const KeptFigure& kept : KeptFigures()) fills += kept.fill + QLatin1Char(';');
  Run(db, QStringLiteral("begin;") + recreate.join(QLatin1Char(';')) + QStringLiteral(";") + fills +
              QString::fromUtf8(kKeys) + QStringLiteral("commit; pragma journal_mode=DELETE;"),
      {});
  sqlite3_close(db);
}

inline QString CacheFolder() {
  QString folder = qEnvironmentVariable("ORVESSA_BENCH_CACHE");
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/orvessa-bench");
  QDir().mkpath(folder);
  return folder;
}

inline FiveYear Load(const CompanyShape& shape) {
  QByteArray identity = shape.key().toUtf8() + ' ' + QByteArray::number(kGeneratorVersion) + ' ' +
                        CompanySchemaSql().toUtf8();
  for (const KeptFigure& kept : KeptFigures()) identity += kept.schema.join(QLatin1Char(';')).toUtf8() + kept.fill.toUtf8();
  const QString stem = CacheFolder() + QLatin1Char('/') + shape.name + QLatin1Char('-') +
                       QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Md5).toHex().left(10));
  FiveYear co;
  co.shape = shape;
  co.path = stem + QStringLiteral(".db");
  QLockFile lock(stem + QStringLiteral(".lock"));  // two benchmark programs never build it twice
  lock.setStaleLockTime(0);
  lock.lock();
  if (!QFile::exists(co.path)) {
    const QString part = stem + QStringLiteral(".part");
    QFile::remove(part);
    QElapsedTimer took;
    took.start();
    std::fprintf(stderr, "Generating the %s company (kept in %s)...\n", qPrintable(shape.name), qPrintable(co.path));
    Generate(shape, part);
    if (!QFile::rename(part, co.path)) qFatal("cannot place %s", qPrintable(co.path));
    std::fprintf(stderr, "Generated in %.1f s.\n", took.elapsed() / 1000.0);
    // Files of this shape made for an older schema or generator are of no further use.
    QDir cache(CacheFolder());
    for (const QString& stale : cache.entryList({shape.name + QStringLiteral("-??????????.db")}, QDir::Files))
      if (cache.filePath(stale) != co.path) cache.remove(stale);
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(co.path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    qFatal("cannot read %s", qPrintable(co.path));
  const auto key = [db](const char* name) {
    return Text(db, QByteArray("select value from BenchKeys where name = '").append(name).append("'").constData());
  };
  co.busyParty = key("busyParty");
  co.fewOpenParty = key("fewOpenParty");
  co.busyProduct = key("busyProduct");
  co.ledgerLines = key("ledgerLines").toLongLong();
  co.stockLines = key("stockLines").toLongLong();
  co.vouchers = key("vouchers").toLongLong();
  sqlite3_close(db);
  co.firstDay = shape.firstDay;
  co.lastDay = shape.firstDay.addDays(shape.days - 1);
  return co;
}

}  // namespace fiveyear_detail

// The generated company of exactly `shape`, made on first use and then taken from the cache.
inline const FiveYear& CompanyOfShape(const CompanyShape& shape) {
  static std::map<QString, FiveYear> loaded;
  auto it = loaded.find(shape.name);
  if (it == loaded.end()) it = loaded.emplace(shape.name, fiveyear_detail::Load(shape)).first;
  return it->second;
}

// The generated company of the shape ORVESSA_BENCH_SHAPE names, else of `fallback` (FiveYear).
inline const FiveYear& FiveYearCompany(const CompanyShape& fallback = CompanyShape::FiveYear()) {
  return CompanyOfShape(CompanyShape::FromEnvironment(fallback));
}

}  // namespace bench
