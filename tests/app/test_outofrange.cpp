// Amounts, rates, quantities and percentages too large for the books, on every entry screen
// that took them: receipts and journals saved 1e15, a pharmacy discount of 1e20 % credited the
// customer 1.2e20, slips, challans, orders, quotations and productions stored 1e20 and 1e300.
// Each screen's checks refuse them naming the box, and its save refuses them on its own too,
// with nothing written.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "../invoicing/invoicefixture.h"
#include "../pharmacy/salefixture.h"
#include "../vouchers/slipfixture.h"
#include "data/dclass.h"
#include "data/globals.h"
#include "invoicing/core/invoicesave.h"
#include "orders/core/challanentry.h"
#include "orders/core/orderentry.h"
#include "orders/core/quotationentry.h"
#include "pharmacy/core/pharmasale.h"
#include "programtest.h"
#include "testenv.h"
#include "ui/screenregistry.h"
#include "voucherkit/lineentry.h"
#include "vouchers/core/journalvoucher.h"
#include "vouchers/core/moneyvoucher.h"
#include "vouchers/core/production.h"
#include "vouchers/core/slipentry.h"
#include "vouchers/frmjournal.h"
#include "vouchers/frmrect.h"

namespace {

const QDate kDay(2024, 3, 15);
const QString kLimit = QStringLiteral(" is too large: the books keep figures below 100000000000 only.");

class OutOfRange : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    gMode = QStringLiteral("I");
    salefixture::Company();  // the pharmacy bill's customer C001, accounts and batches of P1 .. P3
    slipfixture::Product("P001", "Steel Rod", 120, 100);
    slipfixture::Party("CUST01", "Ravi Traders");
    slipfixture::Party("SUPP01", "Mehta Works", "BL023");
  }
  // Every row a save of any of these screens writes, counted, with the kept totals.
  static QString written() {
    QStringList parts;
    for (const char* table : {"masvoucher", "ldgr", "invstk", "salepur", "purotchrg", "Orders", "Order_Detail", "quot",
                              "QuotDet", "accrp"})
      parts << gDb->scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toString();
    parts << gDb->scalar(QStringLiteral("select group_concat(Accid || ':' || Amount || ':' || Carry) from LedgerTotals"))
                 .toString();
    return parts.join(QLatin1Char('|'));
  }
  long long trnno = 500;
};

// What one screen is given and how it must answer.
struct Case {
  const char* screen;
  // Keys the figure into the screen's scratch rows and runs the screen's own checks: true when
  // they refused it. Absent where the checks are the screen's (tested with the screens below).
  std::function<bool()> check;
  QString checkRefusal;  // the message the checks show
  // Saves as if no check had run: the voucher number, 0 when refused.
  std::function<long long()> save;
  QString saveRefusal;  // the beginning of the message the save shows
  int checkBoxes = 1;   // how often the checks show it: 2 when the line's and the document's both do
};

}  // namespace

// Guards: every screen refused nothing: figures of 1e15 to 1e300 were saved and posted. The
// screen's checks refuse each with the box it came from, and a save that is reached anyway
// writes nothing and says why (not "Data Error, Please Save Again").
TEST_F(OutOfRange, EveryScreenRefusesFiguresTheBooksCannotKeep) {
  SlipEntry slip(*SlipKindOf(QStringLiteral("ISSUE")));
  SlipHeader slipHeader;
  slipHeader.slipNo = QStringLiteral("IS-1");
  ChallanEntry challan(*ChallanKindOf(QStringLiteral("CHALLAN")));
  ChallanHeader challanHeader;
  challanHeader.challanNo = QStringLiteral("DC-1");
  challanHeader.party = QStringLiteral("CUST01");
  OrderEntry order(*OrderKindOf(QStringLiteral("ORDER")));
  OrderHeader orderHeader;
  orderHeader.orderNo = QStringLiteral("7");
  orderHeader.party = QStringLiteral("CUST01");
  QuotationEntry quotation;
  QuotHeader quotHeader;
  quotHeader.number = QStringLiteral("Q-1");
  quotHeader.party = QStringLiteral("CUST01");
  ProductionEntry production;
  ProductionComponents components;
  ProductionHeader productionHeader;
  productionHeader.docNo = QStringLiteral("PR-1");
  productionHeader.product = QStringLiteral("P001");
  productionHeader.productName = QStringLiteral("Steel Rod");
  productionHeader.quantity = QStringLiteral("1e20");
  slipHeader.date = challanHeader.date = orderHeader.date = quotHeader.date = productionHeader.date = kDay;
  PharmaDocument pharmacyBill;
  InvoiceDocument invoice;
  // A goods line of product P001 as the screens key it.
  const auto goods = [](auto line, double qty, double rate) {
    line.prodid = line.product = QStringLiteral("P001");
    line.qty = qty;
    line.rate = rate;
    return line;
  };

  const Case cases[] = {
      {"receipt", {}, {},
       [&] {
         MoneyEntryLine line;
         line.accid = line.accname = QStringLiteral("CUST01");
         line.amount = 1e15;
         WriteMoneyLine(++trnno, 0, line);
         return SaveMoneyVoucher({QStringLiteral("RECEIPT"), trnno, 0, kDay, QStringLiteral("CASHAC"), {}, kDay});
       },
       QStringLiteral("The amount for account CUST01") + kLimit},
      {"journal", {}, {},
       [&] {
         ++trnno;
         JournalEntryLine debit, credit;
         debit.accid = debit.accname = QStringLiteral("CUST01");
         debit.debit = 1e15;
         credit.accid = credit.accname = QStringLiteral("SUPP01");
         credit.credit = 1e15;
         WriteJournalLine(trnno, 0, debit);
         WriteJournalLine(trnno, 0, credit);
         return SaveJournalVoucher({QStringLiteral("JOUR"), trnno, 0, kDay, {}});
       },
       QStringLiteral("The amount for account CUST01") + kLimit},
      {"pharmacy discount",
       [&] {
         ++trnno;
         EXPECT_TRUE(WritePharmaLine(trnno, 0, salefixture::Line("P1", "B1", 12, 10, 1e20)));
         pharmacyBill = salefixture::SaleDocument(trnno);
         return ValidatePharmaInvoice(pharmacyBill).has_value();
       },
       QStringLiteral("Discount") + kLimit, [&] { return SavePharmaInvoice(pharmacyBill); },
       QStringLiteral("The amount for account C001") + kLimit},
      {"slip",
       [&] {
         slip.NewSlip();
         const SlipLine line = goods(SlipLine(), 1e20, 5);
         const bool refused = slip.CheckLine(line, {}).has_value();
         slip.WriteLine(line, 0);
         return refused && slip.ValidateSlip(slipHeader).has_value();
       },
       QStringLiteral("Quantity") + kLimit, [&] { return slip.SaveStockMovement(slipHeader); },
       QStringLiteral("Nothing was saved: the figure 1e+20 for qty of invstk"), 2},
      {"challan",
       [&] {
         challan.NewChallan();
         const ChallanLine line = goods(ChallanLine(), 2, 1e300);
         const bool refused = challan.CheckLine(line).has_value();
         challan.WriteLine(line, 0);
         return refused && challan.ValidateChallan(challanHeader).has_value();
       },
       QStringLiteral("Rate") + kLimit, [&] { return challan.SaveStockMovement(challanHeader); },
       QStringLiteral("Nothing was saved: the figure 1e+300 for rate of invstk"), 2},
      {"order",
       [&] {
         order.NewOrder();
         const OrderLine line = goods(OrderLine(), 1e20, 10);
         const bool refused = order.CheckLine(line).has_value();
         order.WriteLine(line, 0);
         return refused && order.ValidateOrder(orderHeader).has_value();
       },
       QStringLiteral("Quantity") + kLimit, [&] { return order.SaveOrder(orderHeader); },
       QStringLiteral("Nothing was saved: the figure 1e+21 for billamt of Orders"), 2},
      {"quotation",
       [&] {
         quotation.NewEntry();
         const QuotLine line = goods(QuotLine(), 3, 1e20);
         const bool refused = quotation.CheckLine(line) == QStringList{QString()};
         quotation.WriteLine(line, 0);
         return refused && quotation.ValidateEntry(quotHeader).has_value();
       },
       QStringLiteral("Rate") + kLimit, [&] { return quotation.SaveEntry(quotHeader); },
       QStringLiteral("Nothing was saved: the figure 3e+20 for billamt of quot"), 2},
      {"production", [&] { return production.DataValid(productionHeader, components).has_value(); },
       QStringLiteral("Quantity") + kLimit, [&] { return production.SaveProduction(productionHeader, components); },
       QStringLiteral("Nothing was saved: the figure 1e+20 for qty of invstk")},
      {"sales invoice",
       [&] {
         ++trnno;
         fixture::Line(trnno, 1, QStringLiteral("P001"), 1e15, 1, 0, 1e15);
         invoice = InvoiceDocument();
         invoice.trnno = trnno;
         invoice.party = QStringLiteral("CUST01");
         invoice.partyName = QStringLiteral("Ravi Traders");
         invoice.creditLimit = 1e30;
         invoice.salesAccount = QStringLiteral("SAL001");
         invoice.billNo = QStringLiteral("INV-1");
         invoice.trnDate = invoice.dueDate = invoice.grDate = invoice.chDate = invoice.ordDate = kDay;
         invoice.totals = ComputeInvoiceTotals(1e15, {}, 12.5, false);  // taxed at 12.5 %
         return ValidateInvoice(invoice).has_value();
       },
       QStringLiteral("Quantity") + kLimit, [&] { return SaveInvoice(invoice); },
       QStringLiteral("The amount for account CUST01") + kLimit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const QString before = written();
    if (c.check) {
      messages().clear();
      messages().expect(c.checkRefusal, c.checkBoxes);
      EXPECT_TRUE(c.check());
      ASSERT_FALSE(messages().texts().isEmpty());
      EXPECT_EQ(messages().texts().front(), c.checkRefusal);
    }
    messages().clear();
    messages().expect(c.saveRefusal);
    EXPECT_EQ(c.save(), 0);
    const QStringList shown = messages().texts();
    ASSERT_EQ(shown.size(), 1) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown.front().startsWith(c.saveRefusal)) << shown.front().toStdString();
    EXPECT_EQ(written(), before) << "nothing of the save stays";
  }
}

// Guards: the typed line of a bill (the sales invoice's, the pharmacy sale's with its
// discount) took any figure; each is refused with its box named and the focus on it.
TEST_F(OutOfRange, BillLineEntryRefusesFiguresTheBooksCannotKeep) {
  QWidget host;
  voucherkit::LineEntry entry;
  entry.build(&host, QStringLiteral("lblRatePer"));
  entry.lblProd->setProperty("Tag", QStringLiteral("P001"));
  host.show();
  QApplication::setActiveWindow(&host);
  const struct {
    const char* qty;
    const char* rate;
    const char* disc;
    const char* box;      // "" when the line passes
    QString refusal;
  } cases[] = {
      {"10", "12", "5", "", {}},
      {"10", "12", "1e20", "txtprd(2)", QStringLiteral("Discount") + kLimit},
      {"1e15", "12", "0", "txtprd(0)", QStringLiteral("Quantity") + kLimit},
      {"10", "1e300", "0", "txtprd(1)", QStringLiteral("Rate") + kLimit},
      {"99999", "9999999", "0", "txtprd(0)", QStringLiteral("Amount") + kLimit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    messages().clear();
    if (!c.refusal.isEmpty()) messages().expect(c.refusal);
    entry.txtprd[0]->setText(QString::fromLatin1(c.qty));
    entry.txtprd[1]->setText(QString::fromLatin1(c.rate));
    entry.txtprd[2]->setText(QString::fromLatin1(c.disc));
    EXPECT_EQ(entry.validate(), c.refusal.isEmpty());
    EXPECT_EQ(messages().texts(), c.refusal.isEmpty() ? QStringList() : QStringList{c.refusal});
    if (!c.refusal.isEmpty()) {
      EXPECT_EQ(messages().shown().back().icon, MsgIcon::Exclamation);
      EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), c.box);
    }
  }
}

namespace {

class OutOfRangeScreens : public ProgramTest {
 protected:
  // What the account lookup writes before it calls the screen back.
  template <class Screen>
  void pick(Screen* screen, const QString& id, const QString& name) {
    screen->setLookupLabel(QStringLiteral("lblAcc"), id, name);
    screen->HLP();
  }
  void amount(QWidget* screen, const QString& text) {
    auto* box = screen->findChild<QLineEdit*>(QStringLiteral("txtAmount"));
    box->setFocus();
    box->selectAll();
    type(text);
  }
  void add(QWidget* screen) {
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdAdd")), Qt::LeftButton);
  }
  long long scratchLines() {
    return gDb->scalar(QStringLiteral("select count(*) from tempochrg where partname = ?"), {gMachine}).toLongLong();
  }
};

}  // namespace

// Guards: the receipt and journal screens took an amount of 1e15 into a line and saved it. The
// line is refused with "Amount is too large", the focus back in the box, nothing added.
TEST_F(OutOfRangeScreens, ReceiptAndJournalRefuseTheAmountAsItIsAdded) {
  startAndLogin();
  gDb->exsql(QStringLiteral("insert into accmst (accid, acname, grpid) values ('CUST01', 'Ravi Traders', 'BA025')"));
  const QString refusal = QStringLiteral("Amount") + kLimit;

  gMode = QStringLiteral("I");
  auto* receipt = qobject_cast<frmrect*>(Screens().show(QStringLiteral("frmrect"), {{"GblVType", "RECEIPT"}}));
  ASSERT_NE(receipt, nullptr);
  ASSERT_TRUE(settle());
  pick(receipt, QStringLiteral("CUST01"), QStringLiteral("Ravi Traders"));
  amount(receipt, QStringLiteral("1000000000000000"));
  messages().clear();
  messages().expect(refusal);
  add(receipt);
  EXPECT_EQ(messages().texts(), QStringList{refusal});
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtAmount"));
  EXPECT_EQ(scratchLines(), 0);
  receipt->Dirty = false;
  key(Qt::Key_Escape);
  ASSERT_TRUE(settle());

  gMode = QStringLiteral("I");
  auto* journal = qobject_cast<frmJournal*>(Screens().show(QStringLiteral("frmJournal"), {{"TYP", "JOUR"}}));
  ASSERT_NE(journal, nullptr);
  ASSERT_TRUE(settle());
  pick(journal, QStringLiteral("CUST01"), QStringLiteral("Ravi Traders"));
  auto* side = journal->findChild<QComboBox*>(QStringLiteral("cboSide"));
  side->setCurrentIndex(side->findText(QStringLiteral("Debit")));
  amount(journal, QStringLiteral("1e15"));
  messages().clear();
  messages().expect(refusal);
  add(journal);
  EXPECT_EQ(messages().texts(), QStringList{refusal});
  EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtAmount"));
  EXPECT_EQ(scratchLines(), 0);
}
