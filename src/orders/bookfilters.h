// What the challan and order books share: their heading and the party and product lists a
// book is narrowed by.
#pragma once

#include <QString>
#include <functional>

class DataCombo;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// The book's bold heading "text", a little larger than the screen's font.
QLabel* BookHeading(const QString& text, QWidget* parent);
// Fills `party` with the accounts of `group` ("BA025" customers, "BL023" suppliers) and
// `product` with every product, both by name, and empties both choices.
void FillBookLists(const QString& group, DataCombo& party, DataCombo& product);

// The party and product choices and the show button under a book's heading and kind box.
struct BookFilters {
  DataCombo* party = nullptr;
  DataCombo* product = nullptr;
  QPushButton* show = nullptr;
  QGridLayout* boxes = nullptr;  // heading on row 0, kind box at row 1 columns 0-1, choices on row 2
};
// Builds the book's choices (combos named `partyName` and `productName`, button `showCaption`
// named `showName`) and lays them out with `heading` and `kindBox`. The button refuses with
// "Please Select Party Or Product First" when neither is chosen, else calls `show`.
BookFilters MakeBookFilters(QWidget* parent, QLabel* heading, QGroupBox* kindBox, const QString& partyName,
                            const QString& productName, const QString& showCaption, const QString& showName,
                            std::function<void()> show);
