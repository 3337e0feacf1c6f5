// The entry of a sales order ("ORDER") or purchase order ("PORDER"), without its screen: the
// running order number, the lines being keyed (the entry's tempprod rows, by transaction number
// and workstation), the checks of a line and of an order, the one-transaction save, reopening
// and deletion, the print rows of a saved order and the order book's pending quantities.
//
// An order moves no stock and posts nothing: one masvoucher header, one Orders row and its lines
// in Order_Detail. Sales invoice lines name the order they took quantities from (invstk.VnoOrd).
#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "ui/core/reportrules.h"

struct OrderKind {
  QString vtype;       // "ORDER" or "PORDER"
  QString caption;     // "Sales Order Entry" / "Purchase Order Entry"
  QString rateColumn;  // the products column proposed as a line's rate: price or Pr
  QString partyGroup;  // customers "BA025", suppliers "BL023"
  QString pickList;    // the account lookup's list: "CUST" or "SUPP"
};
// The kind of a voucher type (any letter case); nothing for a type that is no order.
std::optional<OrderKind> OrderKindOf(const QString& vtype);

// The next number after `text`: its tail of digits plus one, after the prefix up to its last
// non-digit ("A-009" -> "A-10", "12" -> "13", "" -> "1"). Written back into `text` as well.
QString GetNextNo(QString& text);

// A line's amount: qty x rate, less `disc` percent when the discount is above zero.
double OrderLineAmount(double qty, double rate, double disc);

struct OrderLine {
  long long rowid = 0;  // its scratch row (0 for a line not written yet)
  int srno = 0;
  QString prodid, product, remarks, boxNo;
  double qty = 0, rate = 0, disc = 0, total = 0;
};

struct OrderHeader {
  QString orderNo;  // the running number; stored as billno and ordno alike
  QDate date;
  QString party, partyName;
  double charges = 0;  // "O.Charges": the entry's charge rows; the order screen keys none
};

enum class OrderField { None, Party, OrderNo, Product, Qty, Rate, Disc, Total };
struct OrderRefusal {
  QString message;
  OrderField focus = OrderField::None;
};

namespace ordermsg {
inline const QString kSelectProduct = QStringLiteral("Select Product first ");
inline const QString kValidQty = QStringLiteral(" Enter Valid Quantity");
inline const QString kParty = QStringLiteral("Please Enter the Party");
inline const QString kOrderNo = QStringLiteral("Please Enter the Order Entry No. ");
inline const QString kProducts = QStringLiteral("Please Enter Products ");
inline const QString kAmount = QStringLiteral("Please Enter the Amount ");
inline const QString kDuplicate = QStringLiteral("Duplicate Entry...");
inline const QString kSaved = QStringLiteral("Data Saved Successfully");
inline const QString kAskDelete = QStringLiteral("Are You Sure To Delete ? ");
inline const QString kDeleted = QStringLiteral("Deleted");
inline const QString kProductionQty = QStringLiteral("Enter Production Qty");
inline const QString kProduct = QStringLiteral("Enter Product");
}  // namespace ordermsg

// A component of a finished product's bill of materials, for a production quantity.
struct BomComponent {
  QString prodid, name;
  double qty = 0;   // its quantity per finished unit times the production quantity
  double rate = 0;  // its purchase price
};

class OrderEntry {
 public:
  explicit OrderEntry(OrderKind kind);
  const OrderKind& kind() const { return kind_; }

  QString mode = QStringLiteral("I");
  long long trnno = 0;
  long long openVno = 0;  // the order opened for change or deletion
  QString openOrderNo;    // the number it was saved under
  long long savedVno = 0;

  // Starts an empty order: this entry's scratch rows go and a new transaction number is taken.
  void NewOrder();
  // The running number proposed for a new order: one above the largest numeric value among the
  // running numbers of all orders (both types), "1" for the first.
  static QString ProposeOrderNo();
  // The product's sale price for a sales order, its purchase price for a purchase order.
  double ProposedRate(const QString& prodid) const;

  std::vector<OrderLine> Lines() const;
  // The first check a line fails (product, quantity, rate, discount and amount within what the
  // books keep, a quantity); nothing when it may be written. A figure too large is told at
  // once, so its refusal carries no message.
  std::optional<OrderRefusal> CheckLine(const OrderLine& line) const;
  // Writes a line over scratch row `replaceRowid` (it keeps its number) or (0) as a new line
  // numbered after this entry's own lines. A rate of zero is stored as 1.
  bool WriteLine(OrderLine line, long long replaceRowid);
  bool RemoveLine(long long rowid);
  // "Amount": the lines' total.
  double Amount() const;
  // "O.Charges": the sum of the entry's charge rows (tempochrg).
  double Charges() const;

  // The first check the order fails before a save (its lines' figures and its total among them).
  std::optional<OrderRefusal> ValidateOrder(const OrderHeader& header) const;
  // Saves in one transaction; a modified order goes first and is stored again under a new
  // voucher number, and every link to the old number (other orders' vno2, the invoice lines'
  // VnoOrd and VnoOpt, the optical dispatches' Invsale.Vno2) follows it. Returns the new
  // voucher number, 0 when rolled back.
  long long SaveOrder(const OrderHeader& header);
  std::optional<OrderHeader> LoadOrder(long long vno);
  // Deletes the opened order with its rows, in one transaction.
  bool DeleteOrder();

  // A purchase order filled from a bill of materials (PEVO): the production quantity must be
  // above zero ("Enter Production Qty") and a finished product chosen ("Enter Product").
  static std::optional<OrderRefusal> CheckProduction(const QString& finished, double qty);
  // The components of `finished` for `qty` finished units, in the order the product lists them.
  static std::vector<BomComponent> BillOfMaterials(const QString& finished, double qty);
  // Replaces the entry's lines by one line per component at its purchase price, numbered from 1.
  bool FillFromBillOfMaterials(const QString& finished, double qty);

  // Writes the print rows of the saved order into this workstation's temprc rows: one 'P' row
  // per line, one 'O' row per charge.
  void AddIntoTemp(const QString& orderNo) const;
  // The same rows, inside a transaction the caller holds (a print's fill).
  void WriteOrderRows(const QString& orderNo) const;

 private:
  OrderKind kind_;
};

// A row of the order book: an order line with its ordered and still pending quantity.
struct OrderBookRow {
  QString orderNo;
  QDate date;
  QString partyName, product;
  double quantity = 0, pending = 0;
};
// The lines of the orders of `vtype` dated from..to, oldest first. `party` and `product` narrow
// it when given; `branchCond` is appended as " and " + it when not empty. Pending is the ordered
// quantity less what invoice lines of the same product took from the order (negative allowed).
// The same list as a report grid's query: columns "Order No", "Date", "Party Name", "Product",
// "Quantity", "Pending"; `branch` is and-ed in when not empty.
BoundSql OrderBookQuery(const QString& vtype, const QDate& from, const QDate& to, const QString& party,
                        const QString& product, const BoundSql& branch);
std::vector<OrderBookRow> OrderBook(const QString& vtype, const QDate& from, const QDate& to,
                                    const QString& party = {}, const QString& product = {},
                                    const QString& branchCond = {});
