// The six kinds of stock slip: material issues and receipts, and the four kinds of job work
// (goods of a party received for processing and sent back, goods sent to a processor and
// received back). One table says what each kind is: its stock direction, its number series,
// the slips its lines answer and what it demands before a line or a slip is taken. The slip
// entry, its two screens and its print all read it. No widget.
#pragma once

#include <QString>
#include <optional>
#include <vector>

struct SlipKind {
  QString vtype;       // masvoucher.Vtype
  QString issRec;      // invstk.IssRec of its lines: "I" goods out, "R" goods in
  QString seriesType;  // series.sertype: "FI" goods out, "FR" goods in
  // The kind of the party's slips listed under "Job Work Slip No." (a line names the slip whose
  // goods it returns in invstk.JobNO); "" when the slip shows no such list.
  QString answers;
  bool partyRequired = false;  // "Select Party First "
  bool jobRequired = false;    // each line names one of the listed slips ("Please specify Job#")
  bool job = false;            // a job-work kind: the job screen, no optical or edition extras

  bool goodsOut() const { return issRec == QLatin1String("I"); }
  // The price a product's rate is proposed from: its sale price going out, its cost coming in.
  QString rateKind() const;
  // "Issue Entry Screen", "Receive Entry Screen", "Job Work - Issue Entry Screen", ...
  QString screenCaption() const;
  // The heading of the printed slip: "MATERIAL ISSUE" or "MATERIAL RECEIVED".
  QString printCaption() const;
  // The screen that keys the kind: "frmisrec" or "frmJOB".
  QString screenName() const;
};

// Every kind, material slips first.
const std::vector<SlipKind>& SlipKinds();
// The kind of a voucher type (any letter case); nothing for a type that is no stock slip.
std::optional<SlipKind> SlipKindOf(const QString& vtype);
// The kinds whose lines answer slips of `vtype` (naming them in invstk.JobNO): "RISSUE" for
// "RRECEIVE", "IRECEIVE" for "IISSUE", the opposite material slip; none for the others.
std::vector<QString> KindsAnswering(const QString& vtype);

// What the lines of a slip carry beyond product, packing, quantity, rate, reels, description
// and answered slip, by kind and by the build: material slips take the optical trade's box
// number, order number and lens pairs, and edition HOLBRIN's other information.
struct SlipExtras {
  bool optical = false;
  bool otherInfo = false;
};
SlipExtras SlipExtrasFor(const SlipKind& kind);
