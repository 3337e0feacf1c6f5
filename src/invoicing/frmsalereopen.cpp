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
#include "invoicing/core/invoicereopen.h"
#include "invoicing/frmsale.h"
#include "platform/messages.h"
#include "ui/datacombo.h"
#include "ui/dateedit.h"
#include "voucherkit/chargeentry.h"
#include "voucherkit/lineentry.h"
#include "voucherkit/totalspanel.h"
#include "voucherkit/voucherheader.h"
#include "voucherkit/voucherkeys.h"

using voucherkit::ShowStoredHeader;

namespace {
void SetText(QLineEdit* box, const QString& text) {
  if (box) box->setText(text);
}
}  // namespace

void frmSale::LoadInvoice() {
  const StoredInvoiceHeader h = ReadInvoiceHeader(OpenVno);
  if (h.found) {
    filling_ = true;
    OpenBillNo = h.billNo;
    ShowStoredHeader(*this, h, txtSale_, dtPicker_, dbcSales_, dbcSalesman_);
    if (h.particulars.isEmpty()) txtSale_[9]->setText(QStringLiteral(" "));
    lblAddr_->setText(h.addressText());
    line_.txtprd[5]->setText(NumberText(h.creditLimit));
    dbBranch_->setBoundText(h.branch);
    if (Traits().brisel) {
      SetText(txtSale_[13], h.destination);
      SetText(txtSale_[12], h.banker2);
      SetText(txtSale_[32], h.consigneeName);
      SetText(txtSale_[31], h.consigneeAddr1);
      SetText(txtSale_[22], h.consigneeAddr2);
      SetText(txtSale_[21], h.consigneeAddr3);
    } else if (Traits().silvet) {
      SetText(txtSale_[12], h.banker2);
      SetText(txtSale_[13], h.freight);
      SetText(txtSale_[15], h.pmark);
      SetText(txtSale_[16], h.carton);
      SetText(txtSale_[17], h.cases);
    } else if (Traits().yq) {
      SetText(txtSale_[8], h.stationFrom);
      SetText(txtSale_[10], h.stationTo);
      SetText(txtSale_[11], h.invoiceNo);
    }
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
  lineEdit_.load();
  charges_.load();
  ItemTotal();
  computeTotals();  // the tax follows the sales account's current rate
}

void frmSale::RunDeletion() {
  if (EntryMode != QLatin1String("D")) return;
  const long long vno = OpenVno;
  if (MsgBox(QStringLiteral("Are You Sure To Delete  ? "), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes)
    DeleteInvoice(vno);
  Dirty = false;
  afterSave();  // either way the screen stays open as a new, empty invoice
}
