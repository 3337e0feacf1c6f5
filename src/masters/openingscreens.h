// The opening-entry screens (bills and statutory forms still outstanding when the books were
// taken over) and what they share: an opening document must predate the year, leaving with
// unsaved lines asks first, the lines are scratch rows of the screen's own, and the screens
// are built of the same toolbar, options, party list, bill boxes and line grid.
#pragma once

#include <QDate>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

#include "masters/core/openingscratch.h"
#include "masters/listscreenkit.h"

class DataCombo;
class DateEdit;
class QFormLayout;
class QLineEdit;

// Registers the opening outstanding bills and opening forms screens under their form names.
void registerOpeningScreens();

// Leaving with unsaved changes asks "Do You Want To Exit Without Save"; true when the screen
// may close.
bool MayLeave(bool dirty);

// The pieces both opening screens are built of. The toolbar (Save, Help, Exit) added on top of
// `layout`: its buttons, F5 and Esc call `save` and `exit`.
QToolBar* AddOpeningToolbar(QWidget* screen, QVBoxLayout* layout, const SaveExitActions& actions);
// Watches the screen's keys once it is built: F5 saves, Esc exits, any other key marks the
// screen changed.
void WatchOpeningKeys(QWidget* screen, QToolBar* toolbar, const SaveExitActions& actions, bool& dirty);

// A titled pair of options, the first one chosen.
struct OptionPair {
  QGroupBox* box = nullptr;
  QRadioButton* first = nullptr;
  QRadioButton* second = nullptr;
};
struct OptionSpec {
  QString caption;
  QString objectName;
};
OptionPair AddOptionPair(QWidget* screen, QVBoxLayout* layout, const QString& title, const OptionSpec& first,
                         const OptionSpec& second);

// The party list: customers and suppliers, by name, showing none.
DataCombo* MakeOpeningPartyList(QWidget* screen);
void FillOpeningParties(DataCombo& list);

// The boxes of one bill: its number ("txtvou(1)"), date ("DTPicker") and amount ("txtvou(3)"),
// added as rows of `form` under the captions given.
struct BillBoxes {
  QLineEdit* billNo = nullptr;
  DateEdit* date = nullptr;
  QLineEdit* amount = nullptr;
};
BillBoxes AddBillBoxes(QWidget* parent, QFormLayout* form, const QString& billCaption, const QString& amountCaption);

// The line grid with its put and remove buttons above it, in a frame of its own.
struct OpeningLineGrid {
  QWidget* frame = nullptr;
  QVBoxLayout* layout = nullptr;
  QPushButton* put = nullptr;
  QPushButton* remove = nullptr;
  QTableWidget* grid = nullptr;
};
OpeningLineGrid AddOpeningLineGrid(QWidget* screen, QVBoxLayout* layout, const QString& putCaption,
                                   const QString& removeCaption, const QStringList& headings);
