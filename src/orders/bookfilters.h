// What the challan and order books share: their heading and the party and product lists a
// book is narrowed by.
#pragma once

#include <QString>

class DataCombo;
class QLabel;
class QWidget;

// The book's bold heading "text", a little larger than the screen's font.
QLabel* BookHeading(const QString& text, QWidget* parent);
// Fills `party` with the accounts of `group` ("BA025" customers, "BL023" suppliers) and
// `product` with every product, both by name, and empties both choices.
void FillBookLists(const QString& group, DataCombo& party, DataCombo& product);
