// Small widget makers the voucher screens share: named boxes, captions and buttons, figure
// boxes as wide as their figures, and the "#0.00 " figures of a totals panel.
#pragma once

#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "data/fieldchecks.h"
#include "data/values.h"
#include "ui/screentools.h"

namespace voucherwidgets {
// "Text(3)": a control array entry's object name.
inline QString Indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

inline QLineEdit* Box(QWidget* parent, const QString& name, int maxLength = 0) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  if (maxLength > 0) box->setMaxLength(maxLength);
  return box;
}

// A date-and-time box (an invoice's preparation or removal), now at first.
inline QDateTimeEdit* DateTimeBox(QWidget* parent, const QString& name) {
  auto* box = new QDateTimeEdit(QDateTime::currentDateTime(), parent);
  box->setObjectName(name);
  box->setDisplayFormat(QStringLiteral("dd/MM/yyyy hh:mm"));
  box->setCalendarPopup(true);
  return box;
}

inline QLabel* Caption(const QString& text, QWidget* parent, const QString& name = {}) {
  auto* label = new QLabel(text, parent);
  if (!name.isEmpty()) label->setObjectName(name);
  return label;
}

inline QPushButton* Button(const QString& text, QWidget* parent, const QString& name) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(true);
  return button;
}

// A caption above its control, hidden and shown together: the holder made in `parent` takes
// the control; `label`, when given, receives the caption.
inline QWidget* CaptionAbove(QWidget* parent, const QString& caption, const QString& captionName, QWidget* control,
                             QLabel** label = nullptr) {
  auto* holder = new QWidget(parent);
  auto* v = new QVBoxLayout(holder);
  v->setContentsMargins(0, 0, 0, 0);
  control->setParent(holder);
  QLabel* l = Caption(caption, holder, captionName);
  if (label) *label = l;
  v->addWidget(l);
  v->addWidget(control);
  return holder;
}

// Lays `cells` along row `row` of `g` from its first column on; a nullptr widens the cell
// before it by one column.
inline void PlaceRow(QGridLayout* g, int row, std::initializer_list<QWidget*> cells) {
  QWidget* last = nullptr;
  int column = 0, span = 1;
  const auto place = [&] {
    if (last) g->addWidget(last, row, column - span, 1, span);
  };
  for (QWidget* cell : cells) {
    if (cell) {
      place();
      last = cell;
      span = 1;
    } else {
      ++span;
    }
    ++column;
  }
  place();
}

// A figure of the totals panel: "#0.00" followed by one blank.
inline QString Figure(double value) { return Fmt2(value) + QLatin1Char(' '); }
// A figure of a totals panel that writes its blank first: one blank, then "#0.00".
inline QString BlankThenFigure(double value) { return QLatin1Char(' ') + Fmt2(value); }

// Keeps `box` wide enough to show `widest` whole in the box's font, however its screen's
// layout is squeezed: a figure box is never narrower than the figures it takes.
inline void FitFigure(QLineEdit* box, const QString& widest) { KeepRoomFor(box, widest); }
// The widest figures the boxes of a bill take: an amount or a rate (to 2 decimals), a
// quantity (to 3), a duty per unit (to 4) and a percentage.
inline const QString kWidestAmount = QStringLiteral("99999999.99");
inline const QString kWidestQuantity = QStringLiteral("9999999.999");
inline const QString kWidestPerUnit = QStringLiteral("99999.9999");
inline const QString kWidestPercent = QStringLiteral("100.00");

// Each box wide enough for the widest figure the books keep (the screen toolkit's).
using ::RoomForFigures;

// Figures read best right-aligned, as on a printed bill.
inline void AlignFigures(QTableWidget* grid, std::initializer_list<int> columns) {
  for (int row = 0; row < grid->rowCount(); ++row)
    for (int column : columns)
      if (QTableWidgetItem* item = grid->item(row, column)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Entering a box selects its text, so that what is typed replaces it.
class SelectOnEntry : public QObject {
 public:
  explicit SelectOnEntry(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // After the box has placed its cursor for the click or key that brought the focus.
    if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, box_, [box = box_] { box->selectAll(); });
    return false;
  }

 private:
  QLineEdit* box_;
};

// A rate as the line boxes show it.
inline QString RateText(double rate) { return QString::number(Round(rate, 3), 'f', 2); }
}  // namespace voucherwidgets
