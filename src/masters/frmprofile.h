// The party profile "frmprofile": a small window, not modal, that voucher screens open on
// the party of the voucher being entered, so the user sees its standing without leaving it.
#pragma once

#include <QString>
#include <QVariantMap>
#include <QWidget>

class QLabel;

class frmprofile : public QWidget {
  Q_OBJECT
 public:
  explicit frmprofile(QWidget* parent = nullptr);
  // The party whose figures the window shows; setting it fills the window again.
  void setPartyCode(const QString& accid);
  QString PartyCode() const { return partyCode_; }
  // Computes and shows "Average Credit Days".
  void Credit_Balance();
  QString valueText(const QString& name) const;

 public slots:
  // A further request while the window is open: it shows the newly requested party.
  void reopen(const QVariantMap& members);

 private:
  void fill();

 protected:
  QString partyCode_;
  QLabel* name_ = nullptr;
  QLabel* address_ = nullptr;
  QLabel* contact_ = nullptr;
  QLabel* balance_ = nullptr;
  QLabel* averageDays_ = nullptr;
  QLabel* creditLimit_ = nullptr;
  QLabel* creditDays_ = nullptr;
};

// Opens the profile of a party (or brings it to the front showing that party).
void ShowPartyProfile(const QString& accid);
