// The books' shared heading and lists; see bookfilters.h.
#include "orders/bookfilters.h"

#include <QLabel>

#include "ui/datacombo.h"
#include "ui/screentools.h"

QLabel* BookHeading(const QString& text, QWidget* parent) {
  auto* heading = new QLabel(text, parent);
  heading->setObjectName(QStringLiteral("lblHeading"));
  QFont big = heading->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 3);
  heading->setFont(big);
  return heading;
}

void FillBookLists(const QString& group, DataCombo& party, DataCombo& product) {
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), party,
            QStringLiteral(" where grpid='") + group + QStringLiteral("' "), QStringLiteral(" order by acname"));
  FillCombo(QStringLiteral("Products"), QStringLiteral("prodid"), QStringLiteral("ProdName"), product, {},
            QStringLiteral(" order by ProdName"));
  party.setBoundText({});
  product.setBoundText({});
}
