// A voucher of every kind opened from the voucher list on this workstation while another
// workstation saves it again or deletes it: this workstation's save or deletion is refused
// with what happened, and writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "../invoicing/invoicefixture.h"
#include "../orders/challanfixture.h"
#include "data/openedvouchers.h"
#include "invoicing/core/invoicereopen.h"
#include "moneyfixture.h"
#include "orders/core/orderentry.h"
#include "orders/core/quotationentry.h"
#include "otherworkstation.h"
#include "productionfixture.h"
#include "slipfixture.h"
#include "voucherkit/core/invoicecalc.h"
#include "vouchers/core/chequereturn.h"
#include "vouchers/core/invoicereceipt.h"
#include "vouchers/core/journalvoucher.h"
#include "vouchers/core/moneyvoucher.h"
#include "vouchers/core/production.h"

namespace {

const QDate kDay(2024, 3, 15);

// This workstation's or the other's step that finishes an opened voucher: saves it again or
// deletes it; true when it went through.
using Finish = std::function<bool()>;

// A kind of voucher as its screen handles it.
struct VoucherKind {
  const char* name;
  // Stores a new voucher of the kind under `number` (a kind without one ignores it).
  std::function<long long(const QString& number)> store;
  // Opens stored voucher `vno` as its screen does to change it or (`deleting`) to delete it,
  // and gives back the step that saves it again, under `number` when one is given, or deletes it.
  std::function<Finish(long long vno, bool deleting, const QString& number)> open;
  // Its deletion ends with "Deleted"; held by the other workstation, that box comes while the
  // other's save is still open.
  bool saysDeleted = false;
};

// Every row of every table of the company file, as text, the rows of a table in sorted order.
QStringList FileContent() {
  const Recordset tables =
      gDb->openrset(QStringLiteral("select name from sqlite_master where type = 'table' order by name"));
  QStringList out;
  for (int t = 0; t < tables.recordCount(); ++t) {
    const QString table = tables.at(t, "name").toString();
    const Recordset rows = gDb->openrset(QStringLiteral("select * from %1").arg(table));
    QStringList lines;
    for (int r = 0; r < rows.recordCount(); ++r) {
      QStringList cells{table};
      for (const QString& field : rows.fieldNames()) cells << rows.at(r, field).toString();
      lines << cells.join(QLatin1Char('|'));
    }
    lines.sort();
    out += lines;
  }
  return out;
}

// The scratch lines of a journal debiting `debitAccount` and crediting `creditAccount` with
// `amount`, and what its save needs.
JournalVoucherSave TwoLineJournal(long long trnno, const QString& debitAccount, const QString& creditAccount,
                                  double amount) {
  JournalEntryLine debit, credit;
  debit.accid = debit.accname = debitAccount;
  debit.debit = amount;
  credit.accid = credit.accname = creditAccount;
  credit.credit = amount;
  WriteJournalLine(trnno, 0, debit);
  WriteJournalLine(trnno, 0, credit);
  return JournalVoucherSave{QStringLiteral("JOUR"), trnno, 0, kDay, {}};
}

class ChangedElsewhereTest : public MoneyTest {
 protected:
  void SetUp() override {
    MoneyTest::SetUp();
    gMode = QStringLiteral("I");
    fixture::Product(QStringLiteral("P001"), QStringLiteral("Steel Rod"), 100);
    productionfixture::BillsOfMaterials();
    bill(QStringLiteral("SALE"), QStringLiteral("205"), QStringLiteral("CUST02"), 10000);
  }

  long long nextTrnno() { return ++trnno_; }
  // A receipt of 75 from `party` into `cashOrBank` (a bank's line carries a cheque).
  long long storeReceipt(const QString& party, const QString& cashOrBank) {
    const long long trnno = nextTrnno();
    MoneyEntryLine line;
    line.accid = line.accname = party;
    line.amount = 75;
    line.narration = QStringLiteral("advance");
    if (cashOrBank != kCashAccount) line.chqNo = QStringLiteral("114455");
    WriteMoneyLine(trnno, 0, line);
    return SaveMoneyVoucher({QStringLiteral("RECEIPT"), trnno, 0, kDay, cashOrBank, {}, kDay});
  }

  std::vector<VoucherKind> kinds();

 private:
  long long trnno_ = 500;
};

// A line of `qty` Steel Rod at `rate`, as an entry's screen keys it.
template <class Line>
Line SteelRod(double qty, double rate) {
  Line line;
  line.prodid = QStringLiteral("P001");
  line.product = QStringLiteral("Steel Rod");
  line.qty = qty;
  line.rate = rate;
  return line;
}

// An entry of a kind in the mode its screen opens a voucher in to change or delete it.
template <class Entry>
std::shared_ptr<Entry> Opened(Entry entry, bool deleting) {
  entry.mode = deleting ? QStringLiteral("D") : QStringLiteral("M");
  return std::make_shared<Entry>(std::move(entry));
}

// The step that finishes the voucher whose header `loaded` is (with the number `number` in
// its `numbered` field, when one is given), or one that fails when the voucher did not open.
template <class Header, class F>
Finish Reopened(std::optional<Header> loaded, QString Header::*numbered, const QString& number, F finish) {
  EXPECT_TRUE(loaded) << "the voucher did not open";
  if (!loaded) return [] { return false; };
  if (!number.isEmpty()) (*loaded).*numbered = number;
  return [header = *loaded, finish] { return finish(header); };
}

std::vector<VoucherKind> ChangedElsewhereTest::kinds() {
  using challanfixture::Header;
  using challanfixture::Item;
  const auto invoice = [this](long long trnno, const QString& number) {
    fixture::Line(trnno, 1, QStringLiteral("P001"), 5, 100, 0, 500);
    InvoiceDocument doc;
    doc.trnno = trnno;
    doc.party = QStringLiteral("CUST01");
    doc.partyName = QStringLiteral("Ravi Traders");
    doc.creditLimit = 100000;
    doc.salesAccount = QStringLiteral("SAL001");
    doc.billNo = number;
    doc.trnDate = doc.dueDate = doc.grDate = doc.chDate = doc.ordDate = kDay;
    doc.totals = ComputeInvoiceTotals(500, {}, 12.5, false);
    return doc;
  };
  return {
      {"quotation",
       [](const QString& number) {
         QuotationEntry e;
         e.NewEntry();
         e.WriteLine(SteelRod<QuotLine>(2, 120), 0);
         QuotHeader h;
         h.number = number;
         h.party = QStringLiteral("CUST01");
         h.date = h.enquiryDate = h.validUpTo = kDay;
         return e.SaveEntry(h);
       },
       [](long long vno, bool deleting, const QString& number) -> Finish {
         auto e = Opened(QuotationEntry(), deleting);
         return Reopened(e->LoadEntry(vno), &QuotHeader::number, number, [e, deleting](const QuotHeader& h) {
           return deleting ? e->DeleteEntry() : e->SaveEntry(h) != 0;
         });
       }},
      {"delivery challan",
       [](const QString& number) {
         ChallanEntry e = challanfixture::Entry(QStringLiteral("CHALLAN"));
         return challanfixture::Save(e, Header(number, QStringLiteral("CUST01")), {Item(QStringLiteral("P001"), 1, 120)});
       },
       [](long long vno, bool deleting, const QString& number) -> Finish {
         auto e = Opened(ChallanEntry(*ChallanKindOf(QStringLiteral("CHALLAN"))), deleting);
         return Reopened(e->LoadChallan(vno), &ChallanHeader::challanNo, number, [e, deleting](const ChallanHeader& h) {
           return deleting ? e->DeleteChallan() : e->SaveStockMovement(h) != 0;
         });
       }},
      {"sales order",
       [](const QString& number) {
         OrderEntry e(*OrderKindOf(QStringLiteral("ORDER")));
         e.NewOrder();
         e.WriteLine(SteelRod<OrderLine>(10, 5), 0);
         OrderHeader h;
         h.orderNo = number;
         h.party = QStringLiteral("CUST01");
         h.date = kDay;
         return e.SaveOrder(h);
       },
       [](long long vno, bool deleting, const QString& number) -> Finish {
         auto e = Opened(OrderEntry(*OrderKindOf(QStringLiteral("ORDER"))), deleting);
         return Reopened(e->LoadOrder(vno), &OrderHeader::orderNo, number, [e, deleting](const OrderHeader& h) {
           return deleting ? e->DeleteOrder() : e->SaveOrder(h) != 0;
         });
       }},
      {"issue slip",
       [](const QString& number) {
         SlipEntry e = slipfixture::Entry(QStringLiteral("ISSUE"));
         return slipfixture::Save(e, slipfixture::Header(number, QStringLiteral("CUST01")),
                                  {slipfixture::Item(QStringLiteral("P001"), 4, 100)});
       },
       [](long long vno, bool deleting, const QString& number) -> Finish {
         auto e = Opened(SlipEntry(*SlipKindOf(QStringLiteral("ISSUE"))), deleting);
         return Reopened(e->LoadSlip(vno), &SlipHeader::slipNo, number, [e, deleting](const SlipHeader& h) {
           return deleting ? e->DeleteSlip() : e->SaveStockMovement(h) != 0;
         });
       }},
      {"production",
       [this](const QString& number) {
         ProductionEntry e;
         e.trnno = nextTrnno();
         ProductionComponents list;
         list.List(QStringLiteral("FG1"));
         list.Scale(QStringLiteral("10"));
         return e.SaveProduction({number, kDay, QStringLiteral("FG1"), QStringLiteral("Gear Box"), QStringLiteral("10"), {}},
                                 list);
       },
       [](long long vno, bool deleting, const QString& number) -> Finish {
         auto e = Opened(ProductionEntry(), deleting);
         auto list = std::make_shared<ProductionComponents>();
         return Reopened(e->LoadProduction(vno, *list), &ProductionHeader::docNo, number,
                         [e, list, deleting](const ProductionHeader& h) {
                           return deleting ? e->DeleteProduction() : e->SaveProduction(h, *list) != 0;
                         });
       }},
      {"receipt", [this](const QString&) { return storeReceipt(QStringLiteral("CUST02"), kCashAccount); },
       [this](long long vno, bool deleting, const QString&) -> Finish {
         const long long trnno = nextTrnno();
         EXPECT_TRUE(CopyMoneyVoucherToLines(vno, trnno));
         return [=] {
           return deleting ? DeleteMoneyVoucher(vno)
                           : SaveMoneyVoucher({QStringLiteral("RECEIPT"), trnno, vno, kDay, kCashAccount, {}, kDay}) != 0;
         };
       }},
      {"invoice-wise receipt",
       [this](const QString&) {
         const long long trnno = nextTrnno();
         const InvoiceBill found = FindInvoiceBill(QStringLiteral("205"), MoneySide::Receipt);
         WriteInvoiceRow(trnno, {0, QStringLiteral("205"), found.date, found.partyName, found.balance, 200, found.vno,
                                 found.party, InvoiceRemarks(QStringLiteral("205"))});
         return SaveInvoiceReceipt({QStringLiteral("RECEIPTM"), trnno, 0, kDay, QStringLiteral("BANK01"), {}});
       },
       [this](long long vno, bool deleting, const QString&) -> Finish {
         const long long trnno = nextTrnno();
         const InvoiceReceiptHeader h = CopyInvoiceReceiptToRows(vno, trnno);
         EXPECT_TRUE(h.found);
         return [=] {
           return deleting ? DeleteMoneyVoucher(vno)
                           : SaveInvoiceReceipt({QStringLiteral("RECEIPTM"), trnno, vno, h.date, h.cashOrBank, h.remarks}) != 0;
         };
       }},
      {"journal",
       [this](const QString&) {
         return SaveJournalVoucher(TwoLineJournal(nextTrnno(), QStringLiteral("SUPP01"), QStringLiteral("CUST01"), 100));
       },
       [this](long long vno, bool deleting, const QString&) -> Finish {
         const long long trnno = nextTrnno();
         EXPECT_TRUE(CopyJournalToLines(vno, trnno));
         return [=] {
           return deleting ? DeleteJournalVoucher(vno)
                           : SaveJournalVoucher({QStringLiteral("JOUR"), trnno, vno, kDay, {}}) != 0;
         };
       }},
      {"sales invoice",
       [=, this](const QString& number) { return SaveInvoice(invoice(nextTrnno(), number)); },
       [=, this](long long vno, bool deleting, const QString& number) -> Finish {
         InvoiceDocument doc = invoice(nextTrnno(), number);
         doc.mode = QStringLiteral("M");
         doc.openVno = vno;
         doc.openBillNo = ReadInvoiceHeader(vno).billNo;
         if (number.isEmpty()) doc.billNo = doc.openBillNo;
         return [=] { return deleting ? DeleteInvoice(vno) : SaveInvoice(doc) != 0; };
       },
       true},
  };
}

// Guards: a voucher opened on two workstations and saved again on both was stored twice (the
// second save found its number free once the first had renumbered it, or deleted what it had
// opened without asking whether it was still there) and posted or moved its stock twice; one
// deleted here after the other workstation saved it again removed nothing and reported
// success; one saved here after the other workstation deleted it came back. The other
// workstation's save or deletion commits while this one waits for the lock; this one is
// refused because the voucher it opened is gone, says so and writes nothing: the company file
// is as the other workstation left it.
TEST_F(ChangedElsewhereTest, EveryKindRefusesToSaveOrDeleteAVoucherChangedOnAnotherWorkstation) {
  const struct {
    const char* name;
    bool deletedThere, deleteHere;
  } steps[] = {
      {"saved there, saved here", false, false},
      {"saved there, deleted here", false, true},
      {"deleted there, saved here", true, false},
  };
  int stored = 0;
  for (const VoucherKind& kind : kinds()) {
    for (const auto& [name, deletedThere, deleteHere] : steps) {
      SCOPED_TRACE(std::string(kind.name) + ", " + name);
      const QString number = QStringLiteral("N%1").arg(++stored);
      const long long vno = kind.store(number);
      ASSERT_NE(vno, 0) << messages().texts().join('|').toStdString();
      NoteOpenedVoucher(vno);  // picked from the voucher list
      const Finish mine = kind.open(vno, deleteHere, {});
      OtherWorkstation other(companyPath);
      QStringList leftThere;
      if (deletedThere && kind.saysDeleted) messages().expect(QStringLiteral("Deleted"));
      other.holdSave(
          [&] {
            NoteOpenedVoucher(vno);
            EXPECT_TRUE(kind.open(vno, deletedThere, number + QStringLiteral("A"))());
          },
          [&] { leftThere = FileContent(); });
      const VoucherChange change = deleteHere ? VoucherChange::Delete : VoucherChange::Save;
      messages().expect(ChangedVoucherMessage(true, change));
      const qsizetype shownBefore = messages().texts().size();

      EXPECT_FALSE(mine());

      EXPECT_TRUE(other.committed());
      EXPECT_EQ(messages().texts().mid(shownBefore),
                (QStringList{QStringLiteral("File in Use, Please Wait"), ChangedVoucherMessage(true, change)}));
      EXPECT_EQ(FileContent(), leftThere);
      for (const char* table : {"ldgr", "invstk", "salepur", "purotchrg", "quot", "QuotDet", "Orders", "Order_Detail"})
        EXPECT_EQ(count(QStringLiteral("select count(*) from %1 where vno not in (select vno from masvoucher)")
                            .arg(QLatin1String(table))),
                  0)
            << table;
    }
  }
}

// Guards: a receipt, invoice-wise receipt or journal whose cheque another workstation returned
// after it was opened was refused in the words of a voucher held since before it was opened
// ("... has been returned, so it cannot be modified or deleted."), and the refusal that says
// it happened meanwhile was never shown. Saved again or deleted here, each is refused in those
// words and writes nothing; a voucher whose cheque was returned before it was opened keeps the
// held voucher's words.
TEST_F(ChangedElsewhereTest, ChequeReturnedAfterOpeningIsToldAsSuch) {
  const struct {
    const char* kind;
    QString party;
    std::function<long long()> store;  // through BANK01, so its cheque can be returned (none: the kind's own)
  } kinds[] = {
      {"receipt", QStringLiteral("CUST01"),
       [this] { return storeReceipt(QStringLiteral("CUST01"), QStringLiteral("BANK01")); }},
      {"invoice-wise receipt", QStringLiteral("CUST02"), {}},
      {"journal", QStringLiteral("CUST01"),
       [this] {
         return SaveJournalVoucher(TwoLineJournal(nextTrnno(), QStringLiteral("BANK01"), QStringLiteral("CUST01"), 90));
       }},
  };
  const auto returnCheque = [](const QString& party) {
    const std::vector<ReturnableCheque> cheques =
        ReturnableCheques(party, QStringLiteral("BANK01"), MoneySide::Receipt);
    ASSERT_EQ(cheques.size(), 1u);
    ASSERT_NE(SaveChequeReturn({MoneySide::Receipt, party, QStringLiteral("BANK01"), kDay, {}, cheques}), 0);
  };
  const std::vector<VoucherKind> known = this->kinds();
  const auto kindNamed = [&](const char* name) -> const VoucherKind& {
    const auto found = std::find_if(known.begin(), known.end(),
                                    [&](const VoucherKind& k) { return QLatin1String(k.name) == QLatin1String(name); });
    if (found != known.end()) return *found;
    ADD_FAILURE() << "no kind " << name;
    return known.front();
  };
  for (const auto& k : kinds)
    for (const bool returnedFirst : {false, true})
      for (const bool deleting : {false, true}) {
        SCOPED_TRACE(std::string(k.kind) + (returnedFirst ? ", returned before opening" : ", returned after opening") +
                     (deleting ? ", deleted" : ", saved"));
        const long long vno = k.store ? k.store() : kindNamed(k.kind).store({});
        ASSERT_NE(vno, 0) << messages().texts().join('|').toStdString();
        if (returnedFirst) returnCheque(k.party);
        NoteOpenedVoucher(vno);  // picked from the voucher list
        const Finish mine = kindNamed(k.kind).open(vno, deleting, {});
        if (!returnedFirst) {
          OtherWorkstation other(companyPath);
          other.act([&] { returnCheque(k.party); });
        }
        const QStringList before = FileContent();
        const VoucherChange change = deleting ? VoucherChange::Delete : VoucherChange::Save;
        const QString refusal = returnedFirst ? MoneyVoucherLockMessage(MoneyVoucherLock::ReturnedCheque)
                                              : ChangedVoucherMessage(ChangedBy::ChequeReturn, change);
        messages().expect(refusal);

        EXPECT_FALSE(mine());

        EXPECT_EQ(messages().last(), refusal);
        EXPECT_EQ(FileContent(), before);
        messages().clear();
      }
}

}  // namespace
