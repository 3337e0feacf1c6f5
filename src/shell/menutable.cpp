// The menu bar and main toolbar as data; see menutable.h.
#include "shell/menutable.h"

#include <QHash>

#include "data/globals.h"

namespace {

// The entries of every menu array: caption and, for a submenu entry, the array it opens.
// Indexes are the program's own; gaps are entries the program no longer has.
std::vector<MenuItem> buildItems() {
  // Passed as the fifth member so that entries which start hidden say so by name. Per MDIForm1's
  // menu methods, some of these are shown later: Rate Group for "MARROT", the optical entries by
  // OpticalMenus, and Order Book at login.
  const auto hidden = true;
  // Within one array the entries keep the order listed here, and MenuItemsOf keeps that order.
  // Indexes need not start at zero or run on without gaps: mnumas starts at 1, and mnurep jumps
  // from 8 to 15. Together with the array name, the index forms the entry name that the target
  // tables use, e.g. {"mnurep", 21, ...} becomes "mnurep(21)".
  return {
      // Top level.
      {"mnuMain", 0, "&Company", "mnuComp"},
      {"mnuMain", 1, "&Masters", "mnumas"},
      {"mnuMain", 2, "&Vouchers", "mnuvou"},
      {"mnuMain", 3, "&Reports", "mnurep"},
      {"mnuMain", 4, "&Utility", "mnuutl"},
      {"mnuMain", 5, "Exit", ""},
      // Company.
      {"mnuComp", 0, "&Select Company", ""},
      {"mnuComp", 1, "Company &Information", ""},
      {"mnuComp", 2, "-", ""},
      {"mnuComp", 3, "User &Manager", ""},
      {"mnuComp", 4, "Change &Password", ""},
      // Masters.
      {"mnumas", 1, "&Accounts", ""},
      {"mnumas", 2, "&Customers", ""},
      {"mnumas", 3, "&Supplier", ""},
      {"mnumas", 4, "&Product", ""},
      {"mnumas", 5, "&Misc. Entry", "mnumisc"},
      {"mnumas", 6, "&Opening Entry", "Mnuop"},
      {"mnumas", 7, "&Define Other Charges", ""},
      {"mnumas", 8, "Party &wise Product wise Rates", ""},
      {"mnumisc", 1, "&City", ""},
      {"mnumisc", 2, "&State", ""},
      {"mnumisc", 3, "&Group", ""},
      {"mnumisc", 4, "&Brand", ""},
      {"mnumisc", 5, "&Narrations", ""},
      {"mnumisc", 6, "&Document Series", ""},
      {"mnumisc", 7, "S&ales Man", ""},
      {"mnumisc", 8, "B&ranch", ""},
      {"mnumisc", 9, "&Packing", ""},
      {"mnumisc", 10, "Ter&ms && Conditions", ""},
      {"mnumisc", 11, "Spherical", "", hidden},
      {"mnumisc", 12, "Cylindrical", "", hidden},
      {"mnumisc", 13, "Define &Vendors", ""},
      {"mnumisc", 14, "Rate Group", "", hidden},
      {"mnumisc", 15, "Payment Reminder &Language", ""},
      {"Mnuop", 0, "Outstanding &Bills", ""},
      {"Mnuop", 1, "Outstanding &Forms", ""},
      {"Mnuop", 2, "&Stock (MODVAT)", ""},
      // Vouchers.
      {"mnuvou", 1, "&Sales Voucher", "mnusale"},
      {"mnuvou", 2, "&Purchase Voucher", "mnupur"},
      {"mnuvou", 3, "Re&ceipt Entry", "mnuRE"},
      {"mnuvou", 4, "Pay&ment Entry ", "MnuPE"},
      {"mnuvou", 5, "Jour&nal", ""},
      {"mnuvou", 6, "Contra Entry", ""},
      {"mnuvou", 7, "Material &Issue", ""},
      {"mnuvou", 8, "Material &Receive", ""},
      {"mnuvou", 9, "Pro&duction Entry", ""},
      {"mnuvou", 10, "&Job Processing", "mnujobentry"},
      {"mnuvou", 11, "&Forms Entry", "", hidden},
      {"mnuvou", 12, "&Order Entry", "mnuord"},
      {"mnuvou", 13, "&Quotation", ""},
      {"mnuvou", 14, "Sales tax Forms", ""},
      {"mnuvou", 15, "Adjust on Account Payment ", ""},
      {"mnusale", 1, "Sales &Invoice", ""},
      {"mnusale", 2, "Service &Charges lnvoice", ""},
      {"mnusale", 3, "Sales Invoice &Excise", ""},
      {"mnusale", 4, "Credit &Note", ""},
      {"mnusale", 5, "Credt Note &Without Inventory", ""},
      {"mnusale", 6, "Credit Note E&xcise", ""},
      {"mnusale", 7, "&Delivery Note", ""},
      {"mnusale", 8, "Ex&port Invoice", ""},
      {"mnupur", 1, "Purchase &Invoice", ""},
      {"mnupur", 2, "Service &Charges Purchase", ""},
      {"mnupur", 3, "Purchase Invoice E&xcise", ""},
      {"mnupur", 4, "Debit &Note", ""},
      {"mnupur", 5, "Debit Note &Without Inventory", ""},
      {"mnupur", 6, "Debit Note &Excise", ""},
      {"mnupur", 7, "&Purchase Challan", ""},
      {"mnuRE", 1, "&Party Wise Receipt", ""},
      {"mnuRE", 2, "&Invoice Wise Receipt", ""},
      {"mnuRE", 3, "&Cheque Return", ""},
      {"MnuPE", 1, "&Party Wise Payment", ""},
      {"MnuPE", 2, "&Invoice Wise Payment", ""},
      {"MnuPE", 3, "&Cheque Return", ""},
      {"mnujobentry", 0, "Job &Received For Processing", ""},
      {"mnujobentry", 1, "Job &Complete After Processing", ""},
      {"mnujobentry", 2, "Job &Issued For Processing", ""},
      {"mnujobentry", 3, "Job Received &After Processing", ""},
      {"mnuord", 1, "&Sales Order", ""},
      {"mnuord", 2, "&Purchase Order", ""},
      // Reports.
      {"mnurep", 0, "&Accounts", "mnuAcc"},
      {"mnurep", 1, "&Bank Manager", "mnubank"},
      {"mnurep", 3, "A/&R Reports", "mnuAr"},
      {"mnurep", 4, "A/&P Reports", "MnuAP"},
      {"mnurep", 5, "&Sales Analysis", "mnuSalAnaLy"},
      {"mnurep", 6, "P&urchase Analysis", "mnupurAna"},
      {"mnurep", 7, "S&tock Reports", "mnustock"},
      {"mnurep", 8, "&VAT Reports", "vatrep"},
      {"mnurep", 15, "&Master Reports", ""},
      {"mnurep", 16, "&Job Work", "mnujob"},
      {"mnurep", 17, "E&xcise Report", "mnurepex"},
      {"mnurep", 18, "&Graphs", "mnuGraph"},
      {"mnurep", 19, "Pending &Challan Book", ""},
      {"mnurep", 20, "&Optical Reports", "Mnuoptical", hidden},
      {"mnurep", 21, "Or&der Book", "", hidden},
      {"mnurep", 22, "P&harma Reports", "mnurepph"},
      {"mnurep", 23, "Serial Wise &Enquiry / Report", "", hidden},
      {"mnuAcc", 1, "&Day Book", ""},
      {"mnuAcc", 2, "&Cash Book", ""},
      {"mnuAcc", 3, "&Bank Book", ""},
      {"mnuAcc", 4, "&Ledger", ""},
      {"mnuAcc", 5, "&Trial Balance", ""},
      {"mnuAcc", 6, "Tra&ding && PL", ""},
      {"mnuAcc", 7, "Balance &Sheet", ""},
      {"mnuAcc", 8, "&Expense Analysis", ""},
      {"mnubank", 1, "Bank &Reconcilation", ""},
      {"mnubank", 2, "PDC In &Hand", ""},
      {"mnubank", 3, "PDC I&ssued", ""},
      {"mnubank", 4, "Cheques to &Deposit", ""},
      {"mnubank", 5, "Cheques to &Issue", ""},
      {"mnubank", 6, "&Collection Statement", ""},
      {"mnubank", 7, "&Payment Statement", ""},
      {"mnuAr", 1, "Customer &Ledger", ""},
      {"mnuAr", 2, "Receivable &Statement", ""},
      {"mnuAr", 3, "Receivable Su&mmary", ""},
      {"mnuAr", 4, "&Age Analysis", ""},
      {"mnuAr", 5, "Invoice Wise &Outstanding", ""},
      {"mnuAr", 7, "Customer's &Grading", ""},
      {"mnuAr", 8, "Forms &Due Statement", ""},
      {"MnuAP", 1, "Supplier &Ledger", ""},
      {"MnuAP", 2, "Payable &Statement", ""},
      {"MnuAP", 3, "Payable Su&mmary", ""},
      {"MnuAP", 4, "&Age Analysis", ""},
      {"MnuAP", 5, "Invoice Wise &Outstanding", ""},
      {"mnuSalAnaLy", 1, "Sales &Book", ""},
      {"mnuSalAnaLy", 2, "&Invoice Register", ""},
      {"mnuSalAnaLy", 3, "Sales &Tax Register", ""},
      {"mnuSalAnaLy", 4, "&Product Wise", ""},
      {"mnuSalAnaLy", 5, "Pa&rty Wise", ""},
      {"mnuSalAnaLy", 6, "Party && Product &Wise", ""},
      {"mnuSalAnaLy", 7, "Forms &Due Statement", ""},
      {"mnuSalAnaLy", 8, "&Credit Book", ""},
      {"mnuSalAnaLy", 9, "Sales Man Commission", ""},
      {"mnupurAna", 1, "Purchase &Book", ""},
      {"mnupurAna", 2, "Purchase &Register", ""},
      {"mnupurAna", 3, "&Product Wise", ""},
      {"mnupurAna", 4, "&Vendor Wise", ""},
      {"mnupurAna", 5, "&ST-2 Register", "MnuST2"},
      {"mnupurAna", 6, "&Debit Book", ""},
      {"MnuST2", 1, "&Detailed", ""},
      {"MnuST2", 2, "&Summary", ""},
      {"mnustock", 1, "Stock &Ledger", ""},
      {"mnustock", 2, "Stock &Summary", ""},
      {"mnustock", 3, "Stock &Day Book", ""},
      {"mnustock", 4, "&Value Analysis", ""},
      {"mnustock", 5, "&Under Stock", ""},
      {"mnustock", 6, "&Over Stock", ""},
      {"mnustock", 7, "&Negative Stock", ""},
      {"vatrep", 1, "VAT &Book ", ""},
      {"vatrep", 2, "&Form DVAT 30", ""},
      {"vatrep", 3, "Form &DVAT 31", ""},
      {"vatrep", 4, "VAT &Summary", ""},
      {"vatrep", 5, "C&ST Book", ""},
      {"mnujob", 0, "Jobs &Received for Processing", ""},
      {"mnujob", 1, "Jobs &Issued for Processing", ""},
      {"mnurepex", 1, "Form &RG 23 D", ""},
      {"mnurepex", 2, "&Form 2 ", ""},
      {"mnuGraph", 1, "&Sales", ""},
      {"mnuGraph", 2, "&Purchase", ""},
      {"mnuGraph", 3, "&Income", ""},
      {"mnuGraph", 4, "&Expense", ""},
      {"Mnuoptical", 1, "&Order Book", ""},
      {"Mnuoptical", 2, "&Pending Order", ""},
      {"Mnuoptical", 3, "&Stock Report", ""},
      {"mnurepph", 1, "Batch Wise Stock", ""},
      {"mnurepph", 2, "Free Scheme Statement", ""},
      {"mnurepph", 3, "Price List", ""},
      {"mnurepph", 4, "Near Expiry Report", ""},
      {"mnurepph", 5, "Company Wise Stock", ""},
      {"mnurepph", 6, "Batch Wise Price", ""},
      {"mnurepph", 7, "Stock Verification", ""},
      // Utility.
      {"mnuutl", 1, "&BackUp", ""},
      {"mnuutl", 2, "&Mailing List", ""},
  };
}

// The result differs from fresh only in the third ScreenTarget member: false here, true there. The
// members map is taken by value and moved into the target. Every frmMisc entry uses fresh, while
// frmSaleWI uses open for SALEWI and PURCWI but fresh for CREDITWI and DEBITWI.
ScreenTarget open(const QString& screen, QVariantMap members = {}) {
  return ScreenTarget{screen, std::move(members), false};
}
// Same as open but with the third member true; see the table below for which entries use it.
ScreenTarget fresh(const QString& screen, QVariantMap members = {}) {
  return ScreenTarget{screen, std::move(members), true};
}
// Builds a one-member map for the common case. Entries that pass two members, such as frmJOB and
// frmSaleReceipt, write the braced map directly instead.
QVariantMap with(const QString& member, const QVariant& value) { return {{member, value}}; }

// Screens of the menu entries that need no decision, keyed by entry name.
const QHash<QString, ScreenTarget>& fixedTargets() {
  // Built once, on the first call, as a function-local static. Keys must match EntryName's output
  // character for character, case included: "Mnuop(0)" would not be found as "mnuop(0)". Entries
  // found neither here nor in variantTarget get no target. That covers the submenu entries (e.g.
  // "mnumas(5)"), "mnuMain(5)" Exit, the "-" entry "mnuComp(2)" and the hidden "mnuvou(11)".
  // "mnuAr(8)" and "mnuSalAnaLy(7)" open the same frmFormDue target, with a bool Vtype where other
  // screens pass strings.
  static const QHash<QString, ScreenTarget> targets = {
      {"mnuComp(0)", open("frmopen")},
      {"mnuComp(1)", open("frmcomp")},
      {"mnuComp(3)", open("frmUser")},
      {"mnuComp(4)", open("frmPassword")},
      {"mnumas(1)", open("frmAccounts")},
      {"mnumas(7)", open("frmOther")},
      {"mnumas(8)", open("frmproductwiseRate")},
      {"mnumisc(1)", fresh("frmMisc", with("FormType", "CITY"))},
      {"mnumisc(2)", fresh("frmMisc", with("FormType", "STATE"))},
      {"mnumisc(3)", fresh("frmMisc", with("FormType", "MAKE"))},
      {"mnumisc(4)", fresh("frmMisc", with("FormType", "BRAND"))},
      {"mnumisc(5)", fresh("frmMisc", with("FormType", "NARR"))},
      {"mnumisc(6)", open("frmNewSeries")},
      {"mnumisc(7)", open("frmSalesPerson")},
      {"mnumisc(8)", open("frmBranch")},
      {"mnumisc(9)", fresh("frmMisc", with("FormType", "PACK"))},
      {"mnumisc(10)", open("frmTrmsAndConds")},
      {"mnumisc(11)", open("frmProdGroup")},
      {"mnumisc(12)", open("frmProdCategory")},
      {"mnumisc(13)", open("frmVendors")},
      {"mnumisc(14)", fresh("frmMisc", with("FormType", "RATEG"))},
      {"mnumisc(15)", open("frmUDFText", with("TypeOfText", "PREM"))},
      {"Mnuop(0)", open("Frmobf")},
      {"Mnuop(1)", open("FrmoForm")},
      {"Mnuop(2)", open("frmModvat")},
      {"mnuvou(5)", open("frmJournal", with("TYP", "JOUR"))},
      {"mnuvou(6)", open("frmJournal", with("TYP", "CONTRA"))},
      {"mnuvou(9)", open("frmproduction")},
      {"mnuvou(13)", open("frmQuotation")},
      {"mnuvou(14)", open("frmForms")},
      {"mnuvou(15)", open("frmAdjustment")},
      {"mnusale(2)", open("frmSaleWI", with("GblVType", "SALEWI"))},
      {"mnusale(5)", fresh("frmSaleWI", with("GblVType", "CREDITWI"))},
      {"mnusale(6)", open("frmCrNoteEx", with("GblVType", "CREDIT"))},
      {"mnusale(7)", open("frmChallanEntry", with("GblVType", "CHALLAN"))},
      {"mnusale(8)", open("frmExport")},
      {"mnupur(2)", open("frmSaleWI", with("GblVType", "PURCWI"))},
      {"mnupur(3)", open("frmPurchaseEx")},
      {"mnupur(5)", fresh("frmSaleWI", with("GblVType", "DEBITWI"))},
      {"mnupur(6)", open("frmCrNoteEx", with("GblVType", "DEBIT"))},
      {"mnupur(7)", open("frmChallanEntry", with("GblVType", "PURCHAL"))},
      {"mnuRE(1)", open("frmrect", with("GblVType", "RECEIPT"))},
      {"mnuRE(2)", open("frmReceivedNew", with("Vtyp", "RECEIPTM"))},
      {"mnuRE(3)", open("frmChkRetn", with("GblVType", "RECEIPT"))},
      {"MnuPE(1)", open("frmrect", with("GblVType", "PAYMENTS"))},
      {"MnuPE(2)", open("frmReceivedNew", with("Vtyp", "PAYMENTSM"))},
      {"MnuPE(3)", open("frmChkRetn", with("GblVType", "PAYMENTS"))},
      {"mnujobentry(0)", open("frmJOB", {{"Jtype", "R"}, {"GblVType", "RRECEIVE"}})},
      {"mnujobentry(1)", open("frmJOB", {{"Jtype", "R"}, {"GblVType", "RISSUE"}})},
      {"mnujobentry(2)", open("frmJOB", {{"Jtype", "I"}, {"GblVType", "IISSUE"}})},
      {"mnujobentry(3)", open("frmJOB", {{"Jtype", "I"}, {"GblVType", "IRECEIVE"}})},
      {"mnuord(1)", open("frmOrder", with("TYP", "ORDER"))},
      {"mnuord(2)", open("frmOrder", with("TYP", "PORDER"))},
      {"mnurep(15)", open("frmMasterRep")},
      {"mnurep(19)", open("frmPendingChBook")},
      {"mnurep(21)", open("frmPendingOrdBook")},
      {"mnurep(23)", open("frmSerial")},
      {"mnuAcc(1)", open("frmdbk")},
      {"mnuAcc(2)", open("frmcashbook")},
      {"mnuAcc(3)", open("frmbankbook")},
      {"mnuAcc(4)", open("frmledger", with("RepType", "GL"))},
      {"mnuAcc(5)", open("frmtrial")},
      {"mnuAcc(6)", open("frmTradePL")},
      {"mnuAcc(7)", open("frmBalance")},
      {"mnuAcc(8)", open("frmExpAnalysis")},
      {"mnubank(1)", open("frmReconcilations")},
      {"mnubank(2)", open("frmpdcinhand", with("Status", "INHAND"))},
      {"mnubank(3)", open("frmpdcinhand", with("Status", "ISSUE"))},
      {"mnubank(4)", open("frmchqtodeposit")},
      {"mnubank(5)", open("frmchqissregister")},
      {"mnubank(6)", open("frmcollect", with("AccountType", "CUSTOMER"))},
      {"mnubank(7)", open("frmcollect", with("AccountType", "SUPPLIER"))},
      {"mnuAr(1)", open("frmledger", with("RepType", "CL"))},
      {"mnuAr(2)", open("frmReceivablenew", with("Vtyp", "AR"))},
      {"mnuAr(3)", open("frmRecSmry", with("Vtyp", "AR"))},
      {"mnuAr(4)", open("frmrecAgeNew", with("Vtyp", "AR"))},
      {"mnuAr(5)", open("frmSaleReceipt", {{"Vtyp", "AR"}, {"FormName", "BILLWISE"}})},
      {"mnuAr(7)", open("frmcustomerGrade")},
      {"mnuAr(8)", open("frmFormDue", with("Vtype", true))},
      {"MnuAP(1)", open("frmledger", with("RepType", "SP"))},
      {"MnuAP(2)", open("frmReceivablenew", with("Vtyp", "AP"))},
      {"MnuAP(3)", open("frmRecSmry", with("Vtyp", "AP"))},
      {"MnuAP(4)", open("frmrecAgeNew", with("Vtyp", "AP"))},
      {"MnuAP(5)", open("frmSaleReceipt", {{"Vtyp", "AP"}, {"FormName", "BILLWISE"}})},
      {"mnuSalAnaLy(1)", open("frmsalebook")},
      {"mnuSalAnaLy(2)", fresh("frmInvSaleReg", with("GblVType", "SALE"))},
      {"mnuSalAnaLy(3)", open("frmSaleTax")},
      {"mnuSalAnaLy(4)", fresh("frmitemwise", with("GblVType", "SALE"))},
      {"mnuSalAnaLy(5)", fresh("frmPartywise", with("GblVType", "SALE"))},
      {"mnuSalAnaLy(6)", open("frmItemParty")},
      {"mnuSalAnaLy(7)", open("frmFormDue", with("Vtype", true))},
      {"mnuSalAnaLy(8)", open("frmpurchasebook", with("Vtype", "CREDIT"))},
      {"mnuSalAnaLy(9)", open("frmSalesManComm")},
      {"mnupurAna(1)", open("frmpurchasebook", with("Vtype", "PURC"))},
      {"mnupurAna(2)", fresh("frmInvSaleReg", with("GblVType", "PURC"))},
      {"mnupurAna(3)", fresh("frmitemwise", with("GblVType", "PURC"))},
      {"mnupurAna(4)", fresh("frmPartywise", with("GblVType", "PURC"))},
      {"mnupurAna(6)", open("frmpurchasebook", with("Vtype", "DEBIT"))},
      {"MnuST2(1)", open("frmFormReq")},
      {"MnuST2(2)", open("frmform2a")},
      {"mnustock(1)", open("frmStkLdgr")},
      {"mnustock(2)", open("frmStkSumP")},
      {"mnustock(3)", open("frmStockDayBook")},
      {"mnustock(4)", open("frmStkVal")},
      {"mnustock(5)", open("frmUOStock", with("ReportForm", "UNDER"))},
      {"mnustock(6)", open("frmUOStock", with("ReportForm", "OVER"))},
      {"mnustock(7)", open("frmUOStock", with("ReportForm", "NEGATIVE"))},
      {"vatrep(2)", open("frmDVAT30")},
      {"vatrep(3)", open("frmDVAT31")},
      {"vatrep(4)", open("frmVatSumm")},
      {"vatrep(5)", open("frmVatBook", with("Tp", "CST"))},
      {"mnujob(0)", open("frmjobwork", with("Jtype", "R"))},
      {"mnujob(1)", open("frmjobwork", with("Jtype", "I"))},
      {"mnurepex(1)", open("frmRg23D")},
      {"mnurepex(2)", open("frmForm2")},
      {"mnuGraph(1)", open("frmGraphs", with("Vtyp", "SALES"))},
      {"mnuGraph(2)", open("frmGraphs", with("Vtyp", "PURC"))},
      {"mnuGraph(3)", open("frmGraphs", with("Vtyp", "INCOME"))},
      {"mnuGraph(4)", open("frmGraphs", with("Vtyp", "EXPENSE"))},
      {"Mnuoptical(1)", open("frmOrderBook")},
      {"Mnuoptical(2)", open("frmPendingOrders")},
      {"Mnuoptical(3)", open("frmProductN")},
      {"mnurepph(1)", open("frmBtchStk")},
      {"mnurepph(2)", open("frmFreeScheme")},
      {"mnurepph(3)", open("frmPriceList")},
      {"mnurepph(4)", open("frmNearExp")},
      {"mnurepph(5)", open("frmCompStk", with("Vtype", "Comp"))},
      {"mnurepph(6)", open("frmCompStk", with("Vtype", "Batch"))},
      {"mnurepph(7)", open("frmstkVerify")},
      {"mnuutl(1)", open("frmCreateCo", with("TYP", "BACKUP"))},
      {"mnuutl(2)", open("frmMailRep")},
  };
  // Returns a reference to the static, so callers share one table and no copy is made per lookup.
  return targets;
}

// The party master: the pharmacy trade has its own screen for customers and suppliers.
ScreenTarget partyMaster(const char* accType) {
  // Built on every call rather than cached, so it follows gPharma as it stands when the menu entry
  // is chosen. The account-type code is passed through unchanged as the AccType member; mnumas(2)
  // passes "BA025" and mnumas(3) passes "BL023".
  return open(gPharma ? "frmcustomerPHARMA" : "frmcustomer", with("AccType", accType));
}

// The entries whose screen depends on the edition code or a trade switch.
std::optional<ScreenTarget> variantTarget(const QString& entry) {
  // MenuTarget asks this function before fixedTargets, so a name handled here would win over the
  // table. None of the names below appear in the table.
  if (entry == "mnumas(2)") return partyMaster("BA025");
  if (entry == "mnumas(3)") return partyMaster("BL023");
  if (entry == "mnumas(4)") return open(gPharma ? "frmProductPHARMA" : "frmProductnew");
  // Issue and receive share one screen choice and differ only in GblVType. For example,
  // "mnuvou(8)" in the pharmacy trade gives frmIRpharma with GblVType "RECEIVE".
  if (entry == "mnuvou(7)" || entry == "mnuvou(8)") {
    const char* type = entry == "mnuvou(7)" ? "ISSUE" : "RECEIVE";
    return open(gPharma ? "frmIRpharma" : "frmisrec", with("GblVType", type));
  }
  // The screen names for the two sales invoice entries come from Traits(), which the header ties
  // to the run's edition and trades. They are used as given, with no members.
  if (entry == "mnusale(1)") return open(Traits().saleScreen);
  if (entry == "mnusale(3)") return open(Traits().exciseSaleScreen);
  // The pharmacy credit note opens without members. Otherwise the shared frmCrNote screen is told
  // CREDIT, and "mnupur(4)" below reuses the same screen with DEBIT.
  if (entry == "mnusale(4)")
    return gPharma ? open("frmcrnotepharma") : open("frmCrNote", with("GblVType", "CREDIT"));
  if (entry == "mnupur(1)") return open(gPharma ? "frmPurchasePHARMA" : "frmPurchase");
  if (entry == "mnupur(4)")
    return gPharma ? open("frmDrPHARMA") : open("frmCrNote", with("GblVType", "DEBIT"));
  // Outside the pharmacy trade, "vatrep(1)" shares frmVatBook with "vatrep(5)" in the fixed table,
  // which passes Tp "CST" instead of "VAT".
  if (entry == "vatrep(1)")
    return gPharma ? open("frmVatBookPHARMA") : open("frmVatBook", with("Tp", "VAT"));
  // An empty result here is what lets MenuTarget fall back to the fixed table.
  return std::nullopt;
}

}  // namespace

// Built once, on the first call. MenuItemsOf and any other caller see the same vector for the rest
// of the run.
const std::vector<MenuItem>& MenuItems() {
  static const std::vector<MenuItem> items = buildItems();
  return items;
}

// A linear scan that copies the matching entries in table order. The match is exact and
// case-sensitive, so an unknown or differently cased array name gives an empty vector, e.g.
// "MnuOp" finds nothing while "Mnuop" finds three entries.
std::vector<MenuItem> MenuItemsOf(const QString& menu) {
  std::vector<MenuItem> result;
  for (const MenuItem& item : MenuItems())
    if (item.menu == menu) result.push_back(item);
  return result;
}

// Keys are uppercase here, and ToolTarget upper-cases its argument before comparing, so either
// case reaches the same target. "EXIT" has no target in ToolTarget and yields nullopt there.
const std::vector<ToolItem>& ToolItems() {
  static const std::vector<ToolItem> items = {
      {"ACC", "Account"},  {"CUST", "Customer"}, {"SUP", "Supplier"}, {"PROD", "Product"},
      {"PURCH", "Purchase"}, {"SALE", "Sales"}, {"RECEP", "Receipt"}, {"PAY", "Payment"},
      {"JOUR", "Journal"}, {"ISS", "Issue"},    {"RECEV", "Receive"}, {"EXIT", "Exit"},
  };
  return items;
}

// Forms the name that the target tables, MDIForm1::Entry and the header examples use. For
// instance, ("mnusale", 1) gives "mnusale(1)" and ("mnuMain", 2) gives "mnuMain(2)". A negative
// index gives e.g. "mnusale(-1)", which matches nothing.
QString EntryName(const QString& menu, int index) {
  return menu + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// The trade-dependent answer is tried first and the fixed table second. Nullopt means the entry
// opens no screen, which is the case for submenu entries and separators.
std::optional<ScreenTarget> MenuTarget(const QString& menu, int index) {
  const QString entry = EntryName(menu, index);
  if (auto variant = variantTarget(entry)) return variant;
  const auto& fixed = fixedTargets();
  if (const auto it = fixed.find(entry); it != fixed.end()) return *it;
  return std::nullopt;
}

// Because of the upper-casing, "sale" and "Sale" behave like "SALE". Any key outside the eleven
// compared below, "EXIT" included, falls through to nullopt.
std::optional<ScreenTarget> ToolTarget(const QString& key) {
  const QString k = key.toUpper();
  // The toolbar opens the standard screens where the menus would choose a trade's own,
  // except for purchase and sales; CALDERN's toolbar opens the standard sales invoice.
  if (k == "ACC") return open("frmAccounts");
  if (k == "CUST") return open("frmcustomer", with("AccType", "BA025"));
  if (k == "SUP") return open("frmcustomer", with("AccType", "BL023"));
  if (k == "PROD") return open("frmProductnew");
  // Purchase follows gPharma here exactly as "mnupur(1)" does in variantTarget.
  if (k == "PURCH") return open(gPharma ? "frmPurchasePHARMA" : "frmPurchase");
  // Uses toolSaleScreen rather than saleScreen, so the toolbar and "mnusale(1)" can open different
  // invoices in the same edition.
  if (k == "SALE") return open(Traits().toolSaleScreen);
  if (k == "RECEP") return open("frmrect", with("GblVType", "RECEIPT"));
  if (k == "PAY") return open("frmrect", with("GblVType", "PAYMENTS"));
  if (k == "JOUR") return open("frmJournal", with("TYP", "JOUR"));
  // Unlike "mnuvou(7)", this ignores gPharma and always opens frmisrec; the same holds for RECEV.
  if (k == "ISS") return open("frmisrec", with("GblVType", "ISSUE"));
  if (k == "RECEV") return open("frmisrec", with("GblVType", "RECEIVE"));
  return std::nullopt;
}

// True only for the listed array names, compared exactly and case-sensitively. These are the
// Masters and Vouchers arrays and every submenu they open, while Company, Reports, Utility and
// their submenus give false. For example, "mnusale" is true and "mnuAcc" is false.
bool SetsInsertMode(const QString& menu) {
  static const QStringList menus = {"mnumas", "mnumisc", "Mnuop",   "mnuvou",      "mnusale",
                                    "mnupur", "mnuRE",   "MnuPE",   "mnujobentry", "mnuord"};
  return menus.contains(menu);
}
