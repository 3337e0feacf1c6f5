// The report grid's painter of a cell; see reportcellpainter.h.
#include "ui/reportcellpainter.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

namespace {
// Texts kept at the most: a grid shows a few screens of distinct texts between two fills.
constexpr int kKeptTexts = 4096;

QStyle* StyleOf(const QStyleOptionViewItem& option) {
  return option.widget ? option.widget->style() : QApplication::style();
}

// The colour group the style draws a cell's text and frame in.
QPalette::ColorGroup GroupOf(const QStyleOptionViewItem& option) {
  if (!(option.state & QStyle::State_Enabled)) return QPalette::Disabled;
  return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}
}  // namespace

const QStaticText& ReportCellPainter::laidOut(const QString& text, const QFont& font) const {
  if (font != font_ || laidOut_.size() >= kKeptTexts) {
    laidOut_.clear();
    font_ = font;
  }
  auto kept = laidOut_.find(text);
  if (kept == laidOut_.end()) {
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);  // a name with "<" in it is text, never markup
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), font);
    kept = laidOut_.insert(text, laid);
  }
  return *kept;
}

void ReportCellPainter::drawText(QPainter* painter, const QStyleOptionViewItem& option) const {
  const QStyle* style = StyleOf(option);
  // The style keeps the text clear of the cell's edges by its focus frame's margin and a pixel.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
  const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
  const QPalette::ColorGroup group = GroupOf(option);
  painter->setPen(option.palette.color(
      group, option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(option.font);
  const Qt::Alignment alignment = QStyle::visualAlignment(option.direction, option.displayAlignment);
  const QStaticText& laid = laidOut(option.text, option.font);
  const QSize size(static_cast<int>(std::ceil(laid.size().width())), static_cast<int>(std::ceil(laid.size().height())));
  if (size.width() <= room.width()) {
    painter->drawStaticText(QStyle::alignedRect(option.direction, alignment, size, room).topLeft(), laid);
    return;
  }
  // A column narrowed below its text shows what fits, as the style shows it.
  const QString shown = option.fontMetrics.elidedText(option.text, option.textElideMode, room.width());
  painter->drawText(room, static_cast<int>(alignment) | Qt::TextSingleLine, shown);
}

void ReportCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QStyle* style = StyleOf(cell);
  painter->save();
  painter->setClipRect(cell.rect);
  style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
  if (!cell.text.isEmpty()) drawText(painter, cell);
  if (cell.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(cell);
    frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    frame.backgroundColor =
        cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, cell.widget);
  }
  painter->restore();
}
