// What a screen offers the account and product lookup dialogs. The dialog writes the chosen
// key into the "Tag" of the screen's label "lblAcc" or "lblProd" and the name into its text
// (and the address into "lblAddr" when asked), then calls HLP (an account was chosen) or
// PRDHLP (a product was chosen), where the screen reads its labels and goes on. A key already
// in the label's Tag when the dialog opens is preselected. Every screen that opens a lookup
// implements this interface; the labels may be hidden.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

class LookupHost {
 public:
  virtual ~LookupHost() = default;
  // The screen widget whose child labels the dialog writes.
  virtual QWidget* lookupWidget() = 0;
  virtual void HLP() {}
  virtual void PRDHLP() {}

  // The label shows its text whole, as wide as the name needs (ShowWhole): a long party's or
  // product's name is never cut while the workspace has room, and a shorter one gives it back.
  void setLookupLabel(const QString& label, const QString& tag, const QString& caption);
  // Writes only the key, or only the text, of a label (a key that is not found leaves the
  // label's text as it was).
  void setLookupTag(const QString& label, const QString& tag) {
    if (QLabel* l = findLabel(label)) l->setProperty("Tag", tag);
  }
  void setLookupCaption(const QString& label, const QString& caption);
  QString lookupTag(const QString& label) {
    const QLabel* l = findLabel(label);
    return l ? l->property("Tag").toString() : QString();
  }

 private:
  QLabel* findLabel(const QString& label) {
    QWidget* w = lookupWidget();
    return w ? w->findChild<QLabel*>(label) : nullptr;
  }
};
