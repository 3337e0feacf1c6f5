// The books' shared heading and lists; see bookfilters.h.
#include "orders/bookfilters.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/messages.h"
#include "ui/buffergrid.h"
#include "ui/datacombo.h"
#include "ui/screentools.h"

// Builds the heading label, bold and three points larger than the font it inherits from `parent`;
// a 9-point screen font gives a 12-point heading.
QLabel* BookHeading(const QString& text, QWidget* parent) {
  auto* heading = new QLabel(text, parent);
  heading->setObjectName(QStringLiteral("lblHeading"));
  QFont big = heading->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 3);
  heading->setFont(big);
  return heading;
}

// The party list holds only the accounts whose grpid equals `group`, and the product list holds
// every product; both are sorted by name.
void FillBookLists(const QString& group, DataCombo& party, DataCombo& product) {
  FillCombo(QStringLiteral("Accmst"), QStringLiteral("accid"), QStringLiteral("acname"), party,
            QStringLiteral(" where grpid='") + group + QStringLiteral("' "), QStringLiteral(" order by acname"));
  FillCombo(QStringLiteral("Products"), QStringLiteral("prodid"), QStringLiteral("ProdName"), product, {},
            QStringLiteral(" order by ProdName"));
  // Both choices are emptied after filling, so the show button refuses until the user picks a
  // party or a product.
  party.setBoundText({});
  product.setBoundText({});
}

BookFilters MakeBookFilters(QWidget* parent, QLabel* heading, QGroupBox* kindBox, const QString& partyName,
                            const QString& productName, const QString& showCaption, const QString& showName,
                            std::function<void()> show) {
  BookFilters f;
  f.party = new DataCombo(parent);
  f.party->setObjectName(partyName);
  f.product = new DataCombo(parent);
  f.product->setObjectName(productName);
  for (DataCombo* combo : {f.party, f.product}) DropDownOnEntry(combo);
  f.show = new QPushButton(showCaption, parent);
  f.show->setObjectName(showName);
  // With auto-default on, pressing Enter while the button has focus clicks it.
  f.show->setAutoDefault(true);

  // The grid has no parent widget, so the caller must install `f.boxes` in a layout or on a
  // widget. Columns 1 and 3 stretch, so the two combos take the spare width.
  f.boxes = new QGridLayout;
  f.boxes->addWidget(heading, 0, 0, 1, 4, Qt::AlignHCenter);
  f.boxes->addWidget(kindBox, 1, 0, 1, 2);
  f.boxes->addWidget(new QLabel(QStringLiteral("Party"), parent), 2, 0);
  f.boxes->addWidget(f.party, 2, 1);
  f.boxes->addWidget(new QLabel(QStringLiteral("Product"), parent), 2, 2);
  f.boxes->addWidget(f.product, 2, 3);
  f.boxes->addWidget(f.show, 3, 3, Qt::AlignRight);
  f.boxes->setColumnStretch(1, 1);
  f.boxes->setColumnStretch(3, 1);

  // The lambda captures copies of the two pointers rather than `f`, which is a local. Because
  // `parent` is the connection context, the connection ends when the parent is destroyed.
  DataCombo* party = f.party;
  DataCombo* product = f.product;
  QObject::connect(f.show, &QPushButton::clicked, parent, [party, product, show = std::move(show)] {
    // Only the visible text is tested, so text typed into either combo counts as a choice.
    if (party->currentText().isEmpty() && product->currentText().isEmpty())
      return void(MsgBox(QStringLiteral("Please Select Party Or Product First"), MsgButtons::Ok, MsgIcon::Information));
    show();
  });
  return f;
}
