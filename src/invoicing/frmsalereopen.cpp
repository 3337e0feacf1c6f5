// The sales invoice screen's reopening of a saved invoice (mode "M", "D" or "V" from the
// voucher list) and its deletion in mode "D". The stored rows are read and copied by
// invoicereopen.h; here they are shown in the screen's boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "data/dclass.h"
#include "data/globals.h"
#include "data/values.h"
#include "invoicing/frmsale.h"
#include "invoicing/invoicereopen.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"

namespace {
void SetDate(DateEdit* picker, const QDate& date) {
  if (picker && date.isValid()) picker->setDate(date);  // no stored date leaves the picker as it was
}
void SetText(QLineEdit* box, const QString& text) {
  if (box) box->setText(text);
}
}  // namespace

void frmSale::LoadInvoice() {
  const StoredInvoiceHeader h = ReadInvoiceHeader(OpenVno);
  if (h.found) {
    filling_ = true;
    OpenBillNo = h.billNo;
    txtSale_[0]->setText(h.billNo);
    SetDate(dtPicker_[0], h.trnDate);
    setLookupLabel(QStringLiteral("lblAcc"), h.party, h.partyName);
    lblAddr_->setText(h.addressText());
    line_.txtprd[5]->setText(QString::number(h.creditLimit));
    dbBranch_->setBoundText(h.branch);
    SetDate(dtPicker_[4], h.dueDate);
    SetDate(dtPicker_[1], h.grDate);
    SetDate(dtPicker_[2], h.chDate);
    SetDate(dtPicker_[3], h.ordDate);
    dbcSales_->setBoundText(h.salesAccount);
    txtSale_[9]->setText(h.particulars.isEmpty() ? QStringLiteral(" ") : h.particulars);
    dbcSalesman_->setBoundText(h.salesman);
    txtSale_[1]->setText(h.grNo);
    txtSale_[2]->setText(h.chNo);
    txtSale_[4]->setText(h.ordNo);
    txtSale_[5]->setText(h.transport);
    txtSale_[6]->setText(h.banker);
    if (gEdition == QLatin1String("BRISEL")) {
      SetText(txtSale_[13], h.destination);
      SetText(txtSale_[12], h.banker2);
      SetText(txtSale_[32], h.consigneeName);
      SetText(txtSale_[31], h.consigneeAddr1);
      SetText(txtSale_[22], h.consigneeAddr2);
      SetText(txtSale_[21], h.consigneeAddr3);
    } else if (gEdition == QLatin1String("SILVET")) {
      SetText(txtSale_[12], h.banker2);
      SetText(txtSale_[13], h.freight);
      SetText(txtSale_[15], h.pmark);
      SetText(txtSale_[16], h.carton);
      SetText(txtSale_[17], h.cases);
    } else if (gEdition == QLatin1String("YQ")) {
      SetText(txtSale_[8], h.stationFrom);
      SetText(txtSale_[10], h.stationTo);
      SetText(txtSale_[11], h.invoiceNo);
    }
    txtSale_[7]->setText(QString::number(h.commPer));
    txtSale_[3]->setText(Fmt2(h.tax));
    cmbInvType_->setCurrentIndex(h.invType);
    filling_ = false;
    chkRound_->setChecked(h.roundOff);
  }
  {
    SaveTransaction copy(*gDb);
    CopyInvoiceToTemp(OpenVno, ScreenTrnNo);
    copy.commit();
  }
  loadLines();
  charges_.load();
  ItemTotal();
  ComputeTotals();  // the tax follows the sales account's current rate
}

void frmSale::RunDeletion() {
  if (EntryMode != QLatin1String("D")) return;
  const long long vno = OpenVno;
  if (MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
    DeleteInvoice(vno);
  Dirty = false;
  afterSave();  // either way the screen stays open as a new, empty invoice
}
