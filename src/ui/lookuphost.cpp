// The labels a lookup writes; see lookuphost.h.
#include "ui/lookuphost.h"

#include "ui/screentools.h"

// A label that is not found under the caller's widget, or a caller with no widget, is left alone:
// neither Tag nor text is written.
void LookupHost::setLookupLabel(const QString& label, const QString& tag, const QString& caption) {
  if (QLabel* l = findLabel(label)) {
    l->setProperty("Tag", tag);
    ShowWhole(l, caption);
  }
}

void LookupHost::setLookupCaption(const QString& label, const QString& caption) {
  if (QLabel* l = findLabel(label)) ShowWhole(l, caption);
}
