// A voucher opened for change and what other screens and workstations do to it meanwhile:
// marks and rows they derive are no change of it, what another voucher's work changed is
// refused in its own words, and a company file without some of the voucher tables opens,
// modifies and deletes its vouchers as any other.
#include <gtest/gtest.h>
#include <functional>
#include <optional>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/openedvouchers.h"
#include "data/settlements.h"
#include "data/vouchers.h"
#include "excise/core/excisesale.h"
#include "excise/core/stackentries.h"
#include "invoicing/core/invoicereopen.h"
#include "invoicing/core/invoicesave.h"
#include "orders/core/orderentry.h"
#include "otherworkstation.h"
#include "testenv.h"
#include "vouchers/core/billsadjustment.h"
#include "vouchers/core/chequereturn.h"
#include "vouchers/core/journalvoucher.h"
#include "vouchers/core/moneyvoucher.h"

namespace {

const QDate kDay(2024, 3, 15);

class OpenedVoucherTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    masters();
  }
  // The party, the product and the series every case uses.
  static void masters() {
    gDb->exsql(QStringLiteral("insert into accmst (accid, AcName, CAT, grpid, cdamt) "
                              "values ('CUST01', 'Ravi Traders', 'B', 'BA025', 100000)"));
    gDb->exsql(QStringLiteral("insert into Products (prodid, ProdName, Price) values ('P001', 'Steel Rod', 100)"));
  }

  // A voucher of `vtype` with ledger lines (account, signed amount: debit above zero).
  static long long voucher(const QString& vtype, const QString& party,
                           std::initializer_list<std::pair<const char*, double>> lines) {
    const long long vno = AddVoucher(vtype, vtype == u"SALE" ? QStringLiteral("S%1").arg(++bills_) : QString(), kDay,
                                     party, 1);
    int srno = 0;
    for (const auto& [accid, amount] : lines) PostLdgr(QLatin1String(accid), amount, false, false, ++srno, kDay, vno);
    return vno;
  }
  static long long sale(double amount) {
    return voucher(QStringLiteral("SALE"), QStringLiteral("CUST01"), {{"CUST01", amount}, {"SAL003", -amount}});
  }
  // A receipt of `amount` in cash from the customer.
  static long long receipt(double amount) {
    return voucher(QStringLiteral("RECEIPT"), QStringLiteral("CASHAC"), {{"CUST01", -amount}, {"CASHAC", amount}});
  }
  // A purchase whose line 1 is a duty-paid stack entry of 10 units, duty 100 and cess 2.
  static long long excisePurchase(const QString& rg23 = QStringLiteral("1")) {
    const long long vno =
        voucher(QStringLiteral("PURC"), QStringLiteral("CUST01"), {{"CUST01", -500}, {"PUR003", 500}});
    gDb->exsql(QStringLiteral("insert into Stacked (vno, srno, qty, tduty, cessval, rg23pgno, rg23entry) "
                              "values (?, 1, 10, 100, 2, ?, ?)"),
               {vno, rg23, rg23});
    return vno;
  }
  // A sale whose line 1 answers `column` (vnoex, VnoOrd) = `linked`.
  static long long linkedSale(const QString& column, long long linked) {
    const long long vno = sale(400);
    gDb->exsql(QStringLiteral("insert into invstk (vno, srno, prodid, qty, IssRec, vnoex, srnoex, VnoOrd) "
                              "values (?, 1, 'P001', 4, 'I', 0, 0, 0)"),
               {vno});
    gDb->exsql(QStringLiteral("update invstk set %1 = ?, srnoex = 1 where vno = ?").arg(column), {linked, vno});
    return vno;
  }
  // A sales order of one line, saved through its entry.
  static long long order(const QString& number) {
    OrderEntry entry(*OrderKindOf(QStringLiteral("ORDER")));
    entry.NewOrder();
    OrderLine line;
    line.prodid = QStringLiteral("P001");
    line.product = QStringLiteral("Steel Rod");
    line.qty = 5;
    line.rate = 100;
    entry.WriteLine(line, 0);
    return entry.SaveOrder({number, kDay, QStringLiteral("CUST01"), QStringLiteral("Ravi Traders")});
  }
  // Order `vno` opened and saved again on this connection: it takes a new number.
  static long long orderSavedAgain(long long vno) {
    OrderEntry entry(*OrderKindOf(QStringLiteral("ORDER")));
    entry.NewOrder();
    entry.mode = QStringLiteral("M");
    const std::optional<OrderHeader> header = entry.LoadOrder(vno);
    return header ? entry.SaveOrder(*header) : 0;
  }

  static long long count(const QString& sql, const SqlParams& params = {}) {
    return gDb->scalar(sql, params).toLongLong();
  }
  static inline int bills_ = 0;
};

// The opened voucher of one case, and another voucher the case works with.
struct Opened {
  long long vno = 0;
  long long other = 0;
};

}  // namespace

// Guards what the check compares: the rows and marks another voucher's work leaves on an
// opened voucher. Where a save from what was read would undo that work (a returned cheque
// posted as if it were not, a purchase's stock drawn meanwhile handed out again, a line left
// pointing at an order or purchase that is gone, settlements dropped) the save is refused in
// words that say what happened, not as a voucher somebody changed; where the voucher's own
// save puts it right (a settled bill saved again under a new number) it is let through. A
// change of the voucher's own rows is told as such, whatever else changed with it.
TEST_F(OpenedVoucherTest, AnotherVouchersWorkIsToldOrLetThrough) {
  const struct {
    const char* name;
    std::function<Opened()> open;
    std::function<void(const Opened&)> elsewhere;
    VoucherChange change;
    std::optional<ChangedBy> refused;  // nothing: let through
  } cases[] = {
      {"a bill it settled saved again under a new number",
       [] {
         const Opened o{receipt(100), sale(300)};
         EXPECT_TRUE(WriteSettlement(o.vno, 1, {o.other, 100}, QStringLiteral("CUST01"), {}));
         return o;
       },
       [](const Opened& o) {
         SaveTransaction save(*gDb);
         MoveSettlements(o.other, sale(300));
         gDb->Exdel(o.other);
         EXPECT_TRUE(save.commit());
       },
       VoucherChange::Save, std::nullopt},
      {"a cheque of it returned",
       [] { return Opened{voucher(QStringLiteral("JOUR"), {}, {{"BANK01", 100}, {"CUST01", -100}})}; },
       [](const Opened&) {
         const std::vector<ReturnableCheque> cheques =
             ReturnableCheques(QStringLiteral("CUST01"), QStringLiteral("BANK01"), MoneySide::Receipt);
         ASSERT_EQ(cheques.size(), 1u);
         EXPECT_NE(SaveChequeReturn({MoneySide::Receipt, QStringLiteral("CUST01"), QStringLiteral("BANK01"), kDay, {},
                                     cheques}),
                   0);
       },
       VoucherChange::Save, ChangedBy::ChequeReturn},
      {"bills settled against its amount",
       [] { return Opened{receipt(100), sale(300)}; },
       [](const Opened& o) {
         EXPECT_TRUE(SaveAdjustment(QStringLiteral("CUST01"), AdjustSide::Receipts, {{o.vno, {{o.other, 60}}}}));
       },
       VoucherChange::Delete, ChangedBy::BillsAdjustment},
      {"a sale drew on its duty-paid stock", [] { return Opened{excisePurchase()}; },
       [](const Opened& o) { excise::DrawDownStack(o.vno, 1, {4, 40, 0.8}); }, VoucherChange::Save,
       ChangedBy::StockIssue},
      {"its RG-23D entries numbered again", [] { return Opened{excisePurchase(QStringLiteral("7"))}; },
       [](const Opened&) { EXPECT_TRUE(excise::RepairStackNumbers()); }, VoucherChange::Delete,
       ChangedBy::StockIssue},
      {"the purchase its line draws on saved again",
       [] {
         const long long purchase = excisePurchase();
         return Opened{linkedSale(QStringLiteral("vnoex"), purchase), purchase};
       },
       [](const Opened& o) { excise::RelinkIssues(o.other, 1, excisePurchase(), 1); }, VoucherChange::Save,
       ChangedBy::LinkedVoucherSaved},
      {"the order its line fills saved again",
       [] {
         const long long placed = order(QStringLiteral("O-1"));
         return Opened{linkedSale(QStringLiteral("VnoOrd"), placed), placed};
       },
       [](const Opened& o) { EXPECT_NE(orderSavedAgain(o.other), 0); }, VoucherChange::Save,
       ChangedBy::LinkedVoucherSaved},
      {"the order its dispatch line fills saved again",
       [] {
         const long long placed = order(QStringLiteral("O-4"));
         const long long dispatch = sale(500);
         gDb->exsql(QStringLiteral("insert into Invsale (Vno, Srno, Prodid, Vno2, Qty, Rate) "
                                   "values (?, 1, 'P001', ?, 2, 50)"),
                    {dispatch, placed});
         return Opened{dispatch, placed};
       },
       [](const Opened& o) { EXPECT_NE(orderSavedAgain(o.other), 0); }, VoucherChange::Save,
       ChangedBy::LinkedVoucherSaved},
      {"the order its order line was made from saved again",
       [] {
         const long long placed = order(QStringLiteral("O-2"));
         const long long made = order(QStringLiteral("O-3"));
         gDb->exsql(QStringLiteral("update Order_Detail set vno2 = ? where Vno = ?"), {placed, made});
         return Opened{made, placed};
       },
       [](const Opened& o) { EXPECT_NE(orderSavedAgain(o.other), 0); }, VoucherChange::Delete,
       ChangedBy::LinkedVoucherSaved},
      {"its own line changed and bills settled against it",
       [] { return Opened{receipt(100), sale(300)}; },
       [](const Opened& o) {
         EXPECT_TRUE(SaveAdjustment(QStringLiteral("CUST01"), AdjustSide::Receipts, {{o.vno, {{o.other, 60}}}}));
         gDb->exsql(QStringLiteral("update ldgr set Particulars = 'typed' where vno = ?"), {o.vno});
       },
       VoucherChange::Save, ChangedBy::Edit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages().reset();
    const Opened opened = c.open();
    ASSERT_NE(opened.vno, 0);
    NoteOpenedVoucher(opened.vno);
    OtherWorkstation other(companyPath);
    other.act([&] { c.elsewhere(opened); });
    ASSERT_FALSE(HasFailure());
    if (c.refused) messages().expect(ChangedVoucherMessage(*c.refused, c.change));

    SaveTransaction save(*gDb);
    EXPECT_EQ(RefuseChangedVoucher(opened.vno, c.change), c.refused.has_value());
    EXPECT_EQ(save.commit(), !c.refused);

    EXPECT_EQ(messages().texts(), c.refused ? QStringList{ChangedVoucherMessage(*c.refused, c.change)} : QStringList{});
  }
  EXPECT_TRUE(ChangedVoucherMessage(ChangedBy::StockIssue, VoucherChange::Delete).contains("Nothing was deleted"));
  EXPECT_EQ(ChangedVoucherMessage(ChangedBy::Edit, VoucherChange::Save),
            ChangedVoucherMessage(false, VoucherChange::Save));
}

// Guards the receipt whose settled bill was saved again under a new number meanwhile: it is no
// change of the receipt, so its save goes on to its settlements, which find the bill it ticked
// gone and refuse in those words (it would otherwise settle a bill that no longer exists);
// the receipt and its settlement, which went along with the bill, stay as they were.
TEST_F(OpenedVoucherTest, ReceiptWhoseBillWasSavedAgainRefusesInTheSettlementsWords) {
  const long long bill = sale(300);
  WriteMoneyLine(801, 0, [&] {
    MoneyEntryLine line;
    line.accid = line.accname = QStringLiteral("CUST01");
    line.amount = 100;
    line.settlements = {{bill, 100}};
    return line;
  }());
  const MoneyVoucherSave keyed{QStringLiteral("RECEIPT"), 801, 0, kDay, QStringLiteral("CASHAC"), {}, kDay};
  const long long stored = SaveMoneyVoucher(keyed);
  ASSERT_NE(stored, 0);
  NoteOpenedVoucher(stored);  // picked from the voucher list
  ASSERT_TRUE(CopyMoneyVoucherToLines(stored, 802));
  long long renumbered = 0;
  OtherWorkstation other(companyPath);
  other.act([&] {
    SaveTransaction save(*gDb);
    renumbered = sale(300);
    MoveSettlements(bill, renumbered);
    gDb->Exdel(bill);
    EXPECT_TRUE(save.commit());
  });
  const QString refusal = kTickedBillGone + AdjustAgain(QStringLiteral("receipt"));
  messages().expect(refusal);

  EXPECT_EQ(SaveMoneyVoucher({QStringLiteral("RECEIPT"), 802, stored, kDay, QStringLiteral("CASHAC"), {}, kDay}), 0);

  EXPECT_EQ(messages().texts(), QStringList{refusal});
  EXPECT_EQ(count("select count(*) from ldgr where vno = ?", {stored}), 2);
  EXPECT_EQ(count("select vno2 from accrp where vno1 = ?", {stored}), renumbered);
}

// Guards a company file without the line remarks' table (made at open only in the edition
// with line remarks) or without the serial numbers' table: every voucher of every kind failed
// to open for change, to be saved again and to be deleted, with SQLite's own "no such table"
// text. On such a file a sale and a journal open, save again and delete as on any other (the
// bill screens' test opens one on a file without either table).
TEST_F(OpenedVoucherTest, FileWithoutSomeVoucherTablesKeepsItsVouchersChangeable) {
  const struct {
    const char* name;
    QStringList missing;
  } cases[] = {
      {"without DocRemarks", {QStringLiteral("DocRemarks")}},
      {"without prodsrno", {QStringLiteral("prodsrno")}},
  };
  int file = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages().reset();
    const QString path = testenv::makeCompany(QStringLiteral("Lacking%1.db").arg(++file));
    gDb = Dclass::open(path);
    ASSERT_TRUE(gDb);
    for (const QString& table : c.missing) gDb->exsql(QStringLiteral("drop table %1").arg(table));
    gDb = Dclass::open(path);  // the file opened as it now is
    ASSERT_TRUE(gDb);
    masters();

    // A sale: saved, opened, saved again, opened again and deleted.
    const auto keyed = [](long long trnno, const QString& mode, long long openVno) {
      gDb->exsql(QStringLiteral("insert into tempprod (trnno, partname, srno, prodid, PRODUCT, qty, rate, disc, Total, "
                                "taxrate, ProdDesc) values (?, ?, 1, 'P001', 'P001', 4, 100, 0, 400, 0, '')"),
                 {trnno, gMachine});
      InvoiceDocument doc;
      doc.trnno = trnno;
      doc.mode = mode;
      doc.openVno = openVno;
      doc.openBillNo = doc.billNo = QStringLiteral("INV0001");
      doc.party = QStringLiteral("CUST01");
      doc.partyName = QStringLiteral("Ravi Traders");
      doc.creditLimit = 100000;
      doc.salesAccount = QStringLiteral("SAL003");
      doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = kDay;
      doc.totals = ComputeInvoiceTotals(400, {}, 0, false);
      return SaveInvoice(doc);
    };
    const long long first = keyed(1, QStringLiteral("I"), 0);
    ASSERT_NE(first, 0);
    NoteOpenedVoucher(first);
    const long long second = keyed(2, QStringLiteral("M"), first);
    EXPECT_GT(second, first);
    NoteOpenedVoucher(second);
    messages().expect(QStringLiteral("Deleted"));
    EXPECT_TRUE(DeleteInvoice(second));
    EXPECT_EQ(count("select count(*) from masvoucher where Vtype = 'SALE'"), 0);

    // A journal: the same.
    const auto journal = [](long long trnno, long long openVno) {
      JournalEntryLine line;
      line.accid = line.accname = QStringLiteral("CUST01");
      line.debit = 50;
      WriteJournalLine(trnno, 0, line);
      line.accid = line.accname = QStringLiteral("CASHAC");
      line.debit = 0;
      line.credit = 50;
      WriteJournalLine(trnno, 0, line);
      return SaveJournalVoucher({QStringLiteral("JOUR"), trnno, openVno, kDay, {}});
    };
    const long long entered = journal(3, 0);
    ASSERT_NE(entered, 0);
    NoteOpenedVoucher(entered);
    const long long again = journal(4, entered);
    EXPECT_GT(again, entered);
    NoteOpenedVoucher(again);
    EXPECT_TRUE(DeleteJournalVoucher(again));
    EXPECT_EQ(count("select count(*) from masvoucher where Vtype = 'JOUR'"), 0);

    EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("Deleted")});
  }
}
