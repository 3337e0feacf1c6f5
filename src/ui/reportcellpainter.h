// The report grid's painter of a cell: what the style's item view draws (the cell's background,
// its text in the cell's colour and alignment, cut with an ellipsis where the column is too
// narrow, the focus frame), with each distinct text laid out once per fill and kept. The
// style lays a cell's text out and shapes it several times at every paint, which made painting
// the rows in view cost more than the grid's own work on thousands of rows.
#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

class ReportCellPainter : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The grid holds other rows now: the texts kept for the rows before go.
  void forget() { laidOut_.clear(); }

 private:
  // `text` laid out in `font`, once while the grid shows the same rows.
  const QStaticText& laidOut(const QString& text, const QFont& font) const;
  void drawText(QPainter* painter, const QStyleOptionViewItem& option) const;

  mutable QHash<QString, QStaticText> laidOut_;
  mutable QFont font_;
};
