// The production entry without its screen: the component list of a production (its bill of
// materials scaled to the quantity made, ticked, overridden and added to) as a model the
// screen shows, and the store that checks, saves, reopens, deletes and prints a production.
//
// A production is one masvoucher row of type "PROD" (no party, no series: its document
// number is typed), one invstk receipt line for the finished product (line 1) and one invstk
// issue line per component issued, numbered by the component's place in the list plus 1.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One component as the list shows it: texts as they stand in the list's columns.
struct ProductionComponent {
  QString name;    // "Product"
  QString qty;     // "Qty": per unit of the finished product
  QString actQty;  // "Act Qty": Qty times the quantity made
  QString reqQty;  // "Req Qty": what is issued; only this column is stored
  QString pid;     // the component's product key
  bool ticked = false;
};

// The component list of the production on screen.
class ProductionComponents {
 public:
  const std::vector<ProductionComponent>& items() const { return items_; }
  int count() const { return static_cast<int>(items_.size()); }
  const ProductionComponent& at(int row) const { return items_.at(static_cast<size_t>(row)); }
  void clear() { items_.clear(); }

  // The bill of materials of `finished`, "Qty" as the plain stored figure, "Act Qty" and
  // "Req Qty" empty; an empty list without a product.
  void List(const QString& finished);
  // The quantity made was typed: every component with a "Qty" above 0 gets "Act Qty" and
  // "Req Qty" = Qty x quantity ("#0.000"); an actual quantity keyed before is replaced.
  void Scale(const QString& quantity);
  // A component ticked or unticked: ticked with an actual quantity above 0, "Req Qty" takes
  // that quantity as typed; unticked, "Req Qty" is emptied and the component is not issued.
  void Tick(int row, bool ticked, const QString& actualQty);
  // A component added by hand with the quantity typed for it; "Qty" is that quantity per unit
  // made when a quantity above 0 is made, else empty. False (nothing added) without a product
  // or a quantity, or with one too large for the books (told, ChkRange).
  bool Add(const QString& pid, const QString& name, const QString& typedQty, const QString& quantity);
  // The keys of the listed components.
  QStringList Pids() const;

  // Reopened production: the finished product's bill of materials ("0.00"), then its stored
  // issue lines `issued` (key, quantity) laid over it; an issued product outside the bill of
  // materials comes after as an item of its own.
  void Load(const QString& finished, double quantity, const std::vector<std::pair<QString, double>>& issued);

 private:
  std::vector<ProductionComponent> items_;
};

// The header of a production.
struct ProductionHeader {
  QString docNo;
  QDate date;
  QString product;      // the finished product's key
  QString productName;  // as shown
  QString quantity;     // as typed
  QString branch;
};

// Where a refused production sends the user.
enum class ProductionField { DocNo, Product, Quantity, Components };
struct ProductionRefusal {
  QString message;
  ProductionField focus;
};

namespace prodmsg {
inline const QString kDocNo = QStringLiteral("Enter Doc# ");
inline const QString kDuplicate = QStringLiteral("Duplicate Billno entered");
inline const QString kProduct = QStringLiteral("Enter Product ");
inline const QString kQuantity = QStringLiteral("Enter Quantity ");
}  // namespace prodmsg

// One product of a list: key and name.
struct ProductChoice {
  QString prodid, name;
};

class ProductionEntry {
 public:
  // Mode ("I", "M", "D", "V"), the transaction number AddVoucher reads the new number back by,
  // the production opened (number and document number as loaded) and the one saved last.
  QString mode = QStringLiteral("I");
  long long trnno = 0;
  long long openVno = 0;
  QString openDocNo;
  long long savedVno = 0;

  // Products that have a bill of materials, by name.
  static std::vector<ProductChoice> FinishedProducts();
  // Products that may be added to the list: neither listed already nor the finished product.
  static std::vector<ProductChoice> AddableProducts(const QStringList& listed, const QString& finished);

  // The first check the production fails; nothing when it may be saved. A quantity of 0 and
  // an empty component list pass; a quantity made or issued too large for the books does not
  // (told at once, ChkRange: the refusal carries no message then).
  std::optional<ProductionRefusal> DataValid(const ProductionHeader& header,
                                             const ProductionComponents& list = ProductionComponents()) const;
  // Saves in one transaction (in modify mode the production opened goes first), the document
  // number tested again inside it. Returns the new voucher number, or 0 when refused or rolled
  // back (nothing stored).
  long long SaveProduction(const ProductionHeader& header, const ProductionComponents& list);
  // Opens saved production `vno`: its header back, its components into `list`. Nothing when
  // it no longer exists.
  std::optional<ProductionHeader> LoadProduction(long long vno, ProductionComponents& list);
  // Deletes the production opened with all its lines, in one transaction.
  bool DeleteProduction();
};

// What the print of production `vno` reads: its issue lines copied into this workstation's
// TempRc rows (after its earlier rows are removed), and the heading naming the finished
// product, its quantity and unit ("Production Report Of ...").
void FillProductionRows(long long vno);
QString ProductionCaption(long long vno);
