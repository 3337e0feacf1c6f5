// The limit controls of the form-batching screens; see formlimitbox.h.
#include "receivables/formlimitbox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "receivables/core/formbatches.h"

// The four widgets are created with the given parent, not the box, so the screen owns them and
// lays them out.
FormLimitBox::FormLimitBox(QWidget* parent)
    : label(new QLabel(QStringLiteral("Limit"), parent)),
      combo(new QComboBox(parent)),
      textLabel(new QLabel(QStringLiteral("Enter User Defined Limit"), parent)),
      text(new QLineEdit(parent)) {
  label->setObjectName(QStringLiteral("lblact(2)"));
  combo->setObjectName(QStringLiteral("Combo"));
  combo->addItems({QStringLiteral("100000"), QStringLiteral("500000"), QStringLiteral("User Defined"),
                   QStringLiteral("No Limit")});
  textLabel->setObjectName(QStringLiteral("lblact(3)"));
  text->setObjectName(QStringLiteral("Text(0)"));
  // This is connected after the items are added, so it does not run for the initial "100000". The
  // text box and its label stay visible until the choice changes or hideText is called.
  QObject::connect(combo, &QComboBox::currentTextChanged, text, [box = text, boxLabel = textLabel](const QString& entry) {
    box->setVisible(entry == u"User Defined");
    boxLabel->setVisible(entry == u"User Defined");
  });
}

// Hands the typed text and the chosen entry to FormLimit, with the caller's figure for no limit.
double FormLimitBox::limit(double noLimit) const { return FormLimit(text->text(), combo->currentText(), noLimit); }

// Hiding is direct; choosing "User Defined" later shows both again through the connection.
void FormLimitBox::hideText() {
  text->hide();
  textLabel->hide();
}
