// The report grid; see reportview.h.
#include "ui/reportview.h"

#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <map>

#include "data/dclass.h"
#include "data/rowstream.h"
#include "data/values.h"
#include "platform/messages.h"
#include "ui/reportcellpainter.h"

namespace {
// The same bound limits the rows wholeCellsWidth checks, so a long report is judged only by its
// first 200 records.
constexpr int kSampleRows = 200;  // rows read to decide a column's nature, never all of them
// widestTextPx passes this to model_->widestTexts; only the candidates it returns are laid out
// with the grid's font.
constexpr int kMeasuredTexts = 8;  // the most texts of a column whose width is measured
// SelectRow paints these colours and restoreHighlight later puts back each cell's saved colours;
// SelectCol instead clears its cells to no colour of their own.
const QColor kHighlightBack(0, 0, 255);
const QColor kHighlightFore(255, 255, 255);

// Substring test on the upper-cased declared type, so "varchar(30)", "NCHAR" and "CLOB" all count
// as text; an empty type matches nothing.
bool isTextType(const QString& declared) {
  const QString t = declared.toUpper();
  return t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) ||
         t.contains(QLatin1String("CLOB"));
}

// Same substring test for floating and decimal types ("FLOA" covers FLOAT); describeColumns tries
// this before isTextType, so a type that matches both counts as numeric.
bool isDoubleType(const QString& declared) {
  const QString t = declared.toUpper();
  return t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
         t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("NUMERIC")) ||
         t.contains(QLatin1String("DECIMAL"));
}

// "VARCHAR(30)" -> 30; 0 when the type names no size.
int sizeInType(const QString& declared) {
  // Compiled once and shared by every call: it captures the first run of digits after an opening
  // parenthesis, so "DECIMAL( 10,2)" gives 10. QString::toInt yields 0 for a number too long to
  // fit, which reads as "no size".
  static const QRegularExpression size(QStringLiteral("\\(\\s*(\\d+)"));
  const auto m = size.match(declared);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Builds a bit mask from Qt's button set: left 1, right 2, middle 4, combined, so left and right
// held together give 3; any other button adds nothing.
int vbButton(Qt::MouseButtons buttons) {
  int b = 0;
  if (buttons & Qt::LeftButton) b |= 1;
  if (buttons & Qt::RightButton) b |= 2;
  if (buttons & Qt::MiddleButton) b |= 4;
  return b;
}

// Same kind of mask for modifiers: Shift 1, Control 2, Alt 4, so Ctrl+Shift gives 3; other
// modifiers add nothing.
int vbShift(Qt::KeyboardModifiers modifiers) {
  int s = 0;
  if (modifiers & Qt::ShiftModifier) s |= 1;
  if (modifiers & Qt::ControlModifier) s |= 2;
  if (modifiers & Qt::AltModifier) s |= 4;
  return s;
}

// Only these four navigation keys get a nonzero code; ReportGrid::keyPressEvent reads 0 as "not a
// move" and takes its character path instead.
int vbKeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Up: return 38;
    case Qt::Key_Down: return 40;
    default: return 0;
  }
}

}  // namespace

// The rules run in order and later ones win. The width changes only for text sized 21 to 50 (2500)
// or 51 to 100 (2000) and otherwise stays at the struct's default. A numeric column becomes Number
// with top-right alignment. A text sized 255 is then re-aligned and re-kinded by its name:
// "InvDate" becomes a Date, "Amount" a Number. A dateField column is always a Date.
ReportColumnLayout LayoutColumn(const ReportColumnInfo& info) {
  ReportColumnLayout out;
  if (info.textual && info.definedSize >= 21 && info.definedSize <= 50) out.widthTwips = 2500;
  else if (info.textual && info.definedSize >= 51 && info.definedSize <= 100) out.widthTwips = 2000;
  if (info.numeric) {
    out.alignment = Qt::AlignRight | Qt::AlignTop;
    out.kind = ColumnKind::Number;
  }
  // A formatted expression comes back as a 255-character text: a figure, or a date when
  // its name says so.
  if (info.textual && info.definedSize == 255) {
    out.alignment = Qt::AlignRight | Qt::AlignVCenter;
    out.kind = info.name.contains(QLatin1String("date"), Qt::CaseInsensitive) ? ColumnKind::Date
                                                                              : ColumnKind::Number;
  }
  if (info.dateField) out.kind = ColumnKind::Date;
  return out;
}

// The code splits into a horizontal part (code / 3) and a vertical part (code % 3). For example, 5
// gives horizontal[1] | vertical[2], centred at the bottom. Any code outside 0 to 8 gives left,
// vertically centred.
Qt::Alignment FlexAlignment(int code) {
  static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  if (code < 0 || code > 8) return Qt::AlignLeft | Qt::AlignVCenter;
  return horizontal[code / 3] | vertical[code % 3];
}

// Only headings longer than 10 characters can widen a column, and only when it has under 115 twips
// per character. A 12-character heading on a 1200-twip column gives 12 × 107 = 1284. A
// 10-character heading never changes the width.
int HeadingWidth(const QString& heading, int widthTwips) {
  const int chars = static_cast<int>(heading.size());
  if (chars > 10 && widthTwips < 115 * chars) return 107 * chars;
  return widthTwips;
}

// The inner grid: a table view that hands its mouse, key and focus events to the control.
class ReportGrid : public QTableView {
 public:
  // The table is read-only: nothing is editable or selectable, and the headings take no clicks of
  // their own. Instead the header viewport's events are filtered here and passed to the owner,
  // which sorts on its own terms. Mouse tracking on the viewport and the header lets moves arrive
  // with no button pressed.
  explicit ReportGrid(ReportView* owner) : QTableView(owner), owner_(owner) {
    setObjectName(QStringLiteral("MSFG"));
    setMouseTracking(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setMouseTracking(true);
    horizontalHeader()->viewport()->setMouseTracking(true);
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  }

 protected:
  // A release on a heading reports the column under the point, which is -1 past the last section;
  // gridMouseReleased then falls back to Col(). A move over the headings clears the tracked cell
  // and hides the tip, so no cell tip outlives the pointer leaving the rows. Every event still
  // goes on to the base filter.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == horizontalHeader()->viewport()) {
      if (event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        owner_->gridMouseReleased(e, true, horizontalHeader()->logicalIndexAt(e->position().toPoint()));
      } else if (event->type() == QEvent::MouseMove) {
        auto* e = static_cast<QMouseEvent*>(event);
        owner_->mouseRow_ = 0;
        owner_->mouseCol_ = 0;
        owner_->tip_->hide();
        horizontalHeader()->viewport()->setCursor(Qt::PointingHandCursor);
        emit owner_->MouseMove(vbButton(e->buttons()), vbShift(e->modifiers()),
                               owner_->pxToTwips(static_cast<int>(e->position().x())),
                               owner_->pxToTwips(static_cast<int>(e->position().y())));
      }
    }
    return QTableView::eventFilter(watched, event);
  }
  // The base handler runs first; the owner then tracks the cell under the pointer, shows the tip
  // and emits MouseMove.
  void mouseMoveEvent(QMouseEvent* event) override {
    QTableView::mouseMoveEvent(event);
    owner_->gridMouseMoved(event);
  }
  // Click follows the owner's handling, so a host reacting to it already sees the new highlight or
  // the re-sorted rows.
  void mouseReleaseEvent(QMouseEvent* event) override {
    QTableView::mouseReleaseEvent(event);
    owner_->gridMouseReleased(event, false, 0);
    emit owner_->Click();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QTableView::mouseDoubleClickEvent(event);
    emit owner_->DblClick();
  }
  // Navigation keys move the cursor and report KeyDown and Click. Any key that yields text, and
  // Return, Enter or Esc, raise DblClick, so typing on a row acts like double-clicking it. A key
  // with no text, such as an arrow not in the table, only reaches the base handler.
  void keyPressEvent(QKeyEvent* event) override {
    const int code = vbKeyCode(event->key());
    if (code != 0) {
      // The grid moves first, so that the row highlighted and reported is the row the
      // cursor is on: a host that picks "the current row" then picks what the user sees.
      QTableView::keyPressEvent(event);
      owner_->gridKeyMoved(code, event->modifiers());
      return;
    }
    const QString text = event->text();
    const bool character = !text.isEmpty() || event->key() == Qt::Key_Return ||
                           event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape;
    // Return and Enter are kept from the base handler and accepted, so the key ends at the grid
    // and only DblClick follows.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      event->accept();
    } else {
      QTableView::keyPressEvent(event);
    }
    if (character) emit owner_->DblClick();
  }
  // The owner picks a starting cell when there is none and applies the row or column highlight of
  // the selection mode.
  void focusInEvent(QFocusEvent* event) override {
    QTableView::focusInEvent(event);
    owner_->gridFocused();
  }

 private:
  // The owner is the grid's Qt parent, so it lives as long as the grid.
  ReportView* owner_;
};

// One row height, the font height plus 6 px, serves every row and the heading; placeGrid and
// sizeGrid count rows by this default section size.
ReportView::ReportView(QWidget* parent)
    : QWidget(parent), model_(new ReportModel(this)), grid_(new ReportGrid(this)) {
  grid_->setModel(model_);
  cellPainter_ = new ReportCellPainter(grid_);
  grid_->setItemDelegate(cellPainter_);
  const int rowPx = grid_->fontMetrics().height() + 6;
  grid_->verticalHeader()->setDefaultSectionSize(rowPx);
  grid_->horizontalHeader()->setFixedHeight(rowPx);
  // The total boxes are placed by their columns' viewport positions, so a horizontal scroll has to
  // move them with their columns.
  connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeTotalBoxes(); });

  strip_ = new QFrame(this);
  strip_->setObjectName(QStringLiteral("Frame(0)"));
  strip_->setAutoFillBackground(true);
  strip_->hide();
  totalLabel_ = new QLabel(QStringLiteral("Total :"), strip_);
  totalLabel_->setObjectName(QStringLiteral("Label1"));
  totalLabel_->move(4, 0);
  totalLabel_->hide();
  // Box 0 is a template that is never shown. Total i uses box i, so the 1-based number from
  // GetTextBoxNo indexes totalBoxes_ directly.
  auto* templateBox = new QLineEdit(strip_);
  templateBox->setObjectName(QStringLiteral("Text(0)"));
  templateBox->hide();
  totalBoxes_.push_back(templateBox);

  // A read-only box that takes no focus, so showing the tip never draws the keys away from the
  // grid; the event filter hides it when clicked.
  tip_ = new QLineEdit(this);
  tip_->setObjectName(QStringLiteral("TextDec"));
  tip_->setReadOnly(true);
  tip_->setFocusPolicy(Qt::NoFocus);
  tip_->installEventFilter(this);
  tip_->hide();

  noRowsNote_ = new QLabel(this);
  noRowsNote_->setObjectName(QStringLiteral("lblNoRows"));
  noRowsNote_->setMargin(6);
  noRowsNote_->hide();
  // Focus given to the control lands on the grid; hideGrid drops this proxy while the grid is
  // hidden.
  setFocusProxy(grid_);
}

ReportView::~ReportView() = default;

QTableView* ReportView::grid() const { return grid_; }

// Twips are 1440 per inch at the logical DPI, so at 96 dpi one pixel is 15 twips. Rounding both
// ways can drift: 2500 twips is 167 px, and 167 px reads back as 2505 twips.
int ReportView::twipsToPx(int twips) const { return qRound(twips * logicalDpiX() / 1440.0); }
int ReportView::pxToTwips(int px) const { return qRound(px * 1440.0 / logicalDpiX()); }

// A different connection string drops the open source and the cached width notes, since both
// belong to the old file; Refresh reopens the source lazily. The same string keeps both.
void ReportView::setConnectionString(const QString& connection) {
  if (connection != connectionString_) {
    source_.reset();
    widthNotes_.clear();
  }
  connectionString_ = connection;
}

// Refresh resets the hidden columns to {0} and clears the totals. HideColumns and ColsTotal must
// therefore be called after Refresh for the next Rebind to use them.
void ReportView::Refresh() {
  queried_ = true;
  shownEmpty_ = false;
  grid_->setUpdatesEnabled(true);
  ClearRowHighlight();
  hidden_.assign(1, 0);
  totals_.clear();
  // After setRecordset, the first Refresh only clears givenLoaded_, because load has just laid the
  // rows out. Each later Refresh re-applies the current pictures to the same rows and resets the
  // per-column state.
  if (givenRecordset_) {
    // The given rows stay as they are; the pictures may have changed since they were laid out.
    if (!givenLoaded_) {
      model_->reformat(columnFormats());
      resetColumnState();
    }
    givenLoaded_ = false;
    return;
  }
  // The rows shown so far go before the new ones are read: freed first, their memory serves
  // the new rows.
  model_->clear();
  columnInfo_.clear();
  // The source opens on first need. On failure the reason is shown in a message box and the grid
  // loads with no rows; source_ stays null, so the next Refresh tries again.
  if (!source_ && !connectionString_.isEmpty()) {
    QString reason;
    source_ = Dclass::open(connectionString_, &reason);
    if (!source_) FaultBox(reason, MsgButtons::Ok, MsgIcon::Critical);
  }
  QStringList names;
  GridValues values;
  std::vector<SqlColumnSource> sources;
  // With no source or an empty query, load runs with no names and an empty store, leaving an empty
  // grid.
  if (source_ && !sql_.trimmed().isEmpty()) {
    // Each row goes into the grid's store as it is stepped: no row is held twice on the way.
    sources = source_->describeQuery(sql_);
    const int n = static_cast<int>(sources.size());
    // The first callback resets the store to n empty columns; the second appends each stepped row.
    const bool read = EachRow(
        *source_, sql_, sqlParams_, [&] { values = GridValues(n); },
        [&](const SqlRow& row) { values.appendRow(row); });
    // A failed read drops both the rows and the column descriptions, so the grid shows no columns
    // rather than part of a result.
    if (read) {
      for (const SqlColumnSource& column : sources) names << column.name;
    } else {
      values = GridValues();
      sources.clear();
    }
  }
  load(names, std::move(values), sources);
}

// With no column sources, describeColumns judges each field by its sampled values alone.
// givenLoaded_ is set only after load, so the Refresh that usually follows does not lay the rows
// out a second time.
void ReportView::setRecordset(const Recordset& rs) {
  queried_ = true;
  shownEmpty_ = false;
  givenRecordset_ = true;
  GridValues values(rs.fieldCount());
  for (const QVariantList& row : rs.rows()) values.appendRow(row);
  load(rs.fieldNames(), std::move(values), {});
  givenLoaded_ = true;
}

// What the layout needs of each column: the declared type and width of a table column, or
// for an expression what its first rows hold.
std::vector<ReportColumnInfo> ReportView::describeColumns(const GridValues& values, const QStringList& names,
                                                          const std::vector<SqlColumnSource>& sources) const {
  // The column sources are used only when there is one per field; otherwise every column goes down
  // the rows-only path.
  const int n = values.columnCount();
  std::vector<ReportColumnInfo> info(n);
  const bool described = !sources.empty() && static_cast<int>(sources.size()) == n;
  for (int c = 0; described && c < n; ++c) info[c].declaredType = sources[c].declaredType;
  // The company file keeps each text column's width in a note of its table's definition;
  // each table's notes are read once for the file.
  auto widthOf = [&](const QString& table, const QString& column) {
    const QString key = table.toLower();
    auto notes = widthNotes_.constFind(key);
    if (notes == widthNotes_.cend()) notes = widthNotes_.insert(key, source_->widthNotes(table));
    return notes->value(column.toLower(), 0);
  };

  for (int c = 0; c < n; ++c) {
    ReportColumnInfo& col = info[c];
    col.name = names.value(c);
    // Only the first kSampleRows values are sampled.
    const ColumnSample sample = values.sample(c, kSampleRows);
    // In the rows-only path, a text column whose sampled values are all figures gets size 255,
    // which LayoutColumn reads as a formatted amount (or a date, by name). A column holding
    // doubles and no text is numeric.
    if (!described) {
      // Only the rows tell: figures in text are formatted amounts, stored dates are dates,
      // other text is as wide as its longest sampled value.
      col.numeric = !sample.anyText && sample.anyDouble;
      col.dateField = sample.anyText && sample.allDates;
      col.textual = sample.anyText && !col.dateField;
      col.definedSize = col.textual && sample.allFigures ? 255 : sample.longest;
    } else if (!col.declaredType.isEmpty() && !sources[c].column.isEmpty()) {
      if (isDoubleType(col.declaredType)) {
        col.numeric = true;
      } else if (isTextType(col.declaredType)) {
        col.definedSize = sizeInType(col.declaredType);
        if (col.definedSize == 0 && source_) col.definedSize = widthOf(sources[c].table, sources[c].column);
        col.dateField = col.definedSize == 0 && sample.anyValue && sample.allDates;
        col.textual = !col.dateField;
      }
    } else if (sample.anyText || !sample.anyValue) {
      col.textual = true;
      col.definedSize = 255;
      col.dateField = sample.anyValue && sample.allDates;
      if (col.dateField) col.textual = false;
    } else {
      col.numeric = sample.anyDouble;
    }
  }
  return info;
}

// The format of each field: stored dates shown "dd/mm/yyyy", figures in their pictures.
std::vector<ColumnFormat> ReportView::columnFormats() const {
  // pictures_ is keyed by 1-based field number; keys outside 1..n are skipped, and fields with no
  // picture get an empty one. Entry c of columnInfo_ is field c, shown in grid column c + 1.
  const int n = static_cast<int>(columnInfo_.size());
  std::vector<QString> pictures(n);
  for (const auto& [column, picture] : pictures_)
    if (column >= 1 && column <= n) pictures[column - 1] = picture;
  std::vector<ColumnFormat> formats;
  formats.reserve(n);
  for (int c = 0; c < n; ++c) formats.push_back(ColumnFormat::of(columnInfo_[c].dateField, pictures[c]));
  return formats;
}

// The order matters: columnInfo_ must be filled before columnFormats reads it, the painter drops
// what it holds before the model reloads, and resetColumnState sizes its vectors from the reloaded
// field count.
void ReportView::load(const QStringList& names, GridValues values, const std::vector<SqlColumnSource>& sources) {
  columnInfo_ = describeColumns(values, names, sources);
  cellPainter_->forget();
  model_->load(names, std::move(values), columnFormats());
  resetColumnState();
}

// Every per-column vector has COLS() entries, with entry 0 for the leading column. Explicit widths
// are wiped too, so setColWidth only lasts when called after a load.
void ReportView::resetColumnState() {
  const int cols = COLS();
  explicitWidths_.assign(cols, 0);
  widths_.assign(cols, 0);
  kinds_.assign(cols, ColumnKind::Text);
  savedColours_.assign(cols, {});
  highlightRow_ = 0;
  highlightCol_ = 0;
  currentColumn_ = 0;
  dateDirection_ = 0;
  mouseRow_ = 0;
  mouseCol_ = 0;
  rowMark_ = 0;
}

// Replaces the previous list. Column 0 is always added, so the leading column stays hidden
// whatever the caller passes.
void ReportView::HideColumns(const std::vector<int>& columns) {
  hidden_ = columns;
  if (std::find(hidden_.begin(), hidden_.end(), 0) == hidden_.end()) hidden_.push_back(0);
}

void ReportView::ColsTotal(const std::vector<int>& columns) { totals_ = columns; }

// Widths are in twips as last laid out by LayoutGrid and fitTextColumns; a hidden or out-of-range
// column gives 0.
int ReportView::ColWidth(int column) const {
  return column >= 0 && column < static_cast<int>(widths_.size()) ? widths_[column] : 0;
}

// The width takes effect at the next LayoutGrid and overrides the computed one. It is applied
// after the hidden columns are zeroed, so a positive width here shows a column even if HideColumns
// listed it.
void ReportView::setColWidth(int column, int twips) {
  if (column >= 0 && column < static_cast<int>(explicitWidths_.size())) explicitWidths_[column] = twips;
}

// kinds_ is read at the given index; 0 is returned out of range.
int ReportView::ColDataType(int index) const {
  return index >= 0 && index < static_cast<int>(kinds_.size()) ? static_cast<int>(kinds_[index]) : 0;
}

// The index is a field number from 0, stored at grid column index + 1; a kind outside 0 to 2 is
// ignored. LayoutGrid rewrites every kind from LayoutColumn, so a kind set before Rebind is lost,
// while one set after it drives sortByColumn.
void ReportView::setColDataType(int index, int kind) {
  const int column = index + 1;
  if (column >= 0 && column < static_cast<int>(kinds_.size()) && kind >= 0 && kind <= 2)
    kinds_[column] = static_cast<ColumnKind>(kind);
}

ColumnKind ReportView::kindOf(int column) const { return static_cast<ColumnKind>(ColDataType(column)); }

// COLS counts the leading column and Rows the heading row, so a result of 4 fields and 10 records
// gives 5 and 11.
int ReportView::COLS() const { return model_->fieldCount() + 1; }
int ReportView::Rows() const { return model_->recordCount() + 1; }

void ReportView::setTextMatrix(int row, int column, const QString& text) { model_->setText(row, column, text); }

// Record rows are 1-based here, while the model's row is one less. With no current cell this gives
// 1 when there are records and 0 when there are none.
int ReportView::Row() const {
  const QModelIndex i = grid_->currentIndex();
  if (i.isValid()) return i.row() + 1;
  return model_->recordCount() > 0 ? 1 : 0;
}

// An out-of-range row is ignored. The current column is kept, but at least 1, so the cursor never
// lands on the leading column.
void ReportView::setRow(int row) {
  if (row < 1 || row > model_->recordCount()) return;
  grid_->setCurrentIndex(model_->index(row - 1, std::max(Col(), 1)));
}

// This is the grid column itself, 0 being the leading one; with no current cell it gives 1 when
// there are fields.
int ReportView::Col() const {
  const QModelIndex i = grid_->currentIndex();
  if (i.isValid()) return i.column();
  return model_->fieldCount() > 0 ? 1 : 0;
}

// Ignored when there are no records. With no current cell, Row() gives 1, so the cursor goes to
// the first record.
void ReportView::setCol(int column) {
  if (column < 0 || column > model_->fieldCount() || model_->recordCount() == 0) return;
  grid_->setCurrentIndex(model_->index(Row() - 1, column));
}

void ReportView::AddItem(const QString& tabbedCells, int index) { model_->addRow(tabbedCells, index); }
void ReportView::RemoveItem(int index) { model_->removeRow(index); }

// Row 0 and any row past the last give the heading's height.
int ReportView::RowHeight(int row) const {
  if (row <= 0 || row > model_->recordCount()) return pxToTwips(grid_->horizontalHeader()->height());
  return pxToTwips(grid_->rowHeight(row - 1));
}

// The position is relative to the visible area plus the frame, so it changes as the grid scrolls
// sideways.
int ReportView::ColPos(int column) const {
  if (column < 0 || column >= COLS()) return 0;
  return pxToTwips(grid_->columnViewportPosition(column) + grid_->frameWidth());
}

// The column is a logical index and the position a visual one; both must lie within COLS().
void ReportView::setColPosition(int column, int position) {
  auto* header = grid_->horizontalHeader();
  if (column < 0 || column >= COLS() || position < 0 || position >= COLS()) return;
  header->moveSection(header->visualIndex(column), position);
}

void ReportView::setColAlignment(int column, Qt::Alignment alignment) { model_->setColumnAlignment(column, alignment); }

// The current cell moves to the given cell as well as taking the alignment; an invalid row or
// column leaves the cursor where it was.
void ReportView::setCellAllignMent(int row, int column, Qt::Alignment alignment) {
  setRow(row);
  setCol(column);
  model_->setCellAlignment(row, column, alignment);
}

// The current cell's own colour, or the grid's base colour when the cell has none.
QColor ReportView::CellBackColor() const {
  const QColor c = model_->cellBack(Row(), Col());
  return c.isValid() ? c : BackColor();
}

// The cell keeps its current foreground, which may be no colour of its own.
void ReportView::setCellBackColor(const QColor& colour) {
  model_->setCellColours(Row(), Col(), colour, model_->cellFore(Row(), Col()));
}

QColor ReportView::CellForeColor() const {
  const QColor c = model_->cellFore(Row(), Col());
  return c.isValid() ? c : ForeColor();
}

void ReportView::setCellForeColor(const QColor& colour) {
  model_->setCellColours(Row(), Col(), model_->cellBack(Row(), Col()), colour);
}

QColor ReportView::CellForeColor(int row, int column) const {
  const QColor c = model_->cellFore(row, column);
  return c.isValid() ? c : ForeColor();
}

void ReportView::setCellForeColor(int row, int column, const QColor& colour) {
  model_->setCellColours(row, column, model_->cellBack(row, column), colour);
}

// Cells with no colour of their own follow the grid palette's Base and Text roles.
QColor ReportView::BackColor() const { return grid_->palette().color(QPalette::Base); }

void ReportView::setBackColor(const QColor& colour) {
  QPalette p = grid_->palette();
  p.setColor(QPalette::Base, colour);
  grid_->setPalette(p);
}
QColor ReportView::ForeColor() const { return grid_->palette().color(QPalette::Text); }
void ReportView::setForeColor(const QColor& colour) {
  QPalette p = grid_->palette();
  p.setColor(QPalette::Text, colour);
  grid_->setPalette(p);
}

// Only the grid is disabled. enabled_ is remembered because Rebind applies it to the grid again.
void ReportView::setEnabled(bool enabled) {
  enabled_ = enabled;
  grid_->setEnabled(enabled);
}

// A refill hides the grid for a while, and a hidden widget holds no keys. The keys the grid has,
// or is to have once its window has them back (a refill after a dialog runs before the window
// is active again), go to the nearest control around it that takes them (the report screen), so
// that the screen's function keys and Esc still work; the grid takes them back as it shows
// again, unless the user has put them elsewhere meanwhile. A hidden grid is no stop of the Tab
// order either: Tab would hand the keys to a grid that cannot take them.
void ReportView::hideGrid() {
  QWidget* const top = window();
  // The window's focus widget stays the grid even while the window is inactive, which covers a
  // refill after a dialog.
  const bool hadKeys = top->focusWidget() == grid_;
  // Without the proxy, focus given to the control no longer goes to the hidden grid.
  setFocusProxy(nullptr);
  grid_->hide();
  if (!hadKeys) return;
  refocus_ = true;
  // The ancestors are walked up to, but not including, the window; the first enabled one that
  // takes focus gets the keys.
  for (QWidget* around = parentWidget(); around && !around->isWindow(); around = around->parentWidget()) {
    if (around->focusPolicy() != Qt::NoFocus && around->isEnabled()) {
      around->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
  // Whatever holds the keys now is remembered, so showGrid takes them back only if nobody has
  // moved them since.
  focusTakenBy_ = top->focusWidget();
}

void ReportView::showGrid() {
  setFocusProxy(grid_);
  grid_->show();
  // While the control or its window is hidden, isVisible stays false and refocus_ stays set, so a
  // later showGrid tries again.
  if (!refocus_ || !grid_->isVisible()) return;
  refocus_ = false;
  if (window()->focusWidget() == focusTakenBy_.data()) grid_->setFocus(Qt::OtherFocusReason);
}

void ReportView::setGridVisible(bool visible) {
  gridVisible_ = visible;
  if (visible) showGrid();
  else hideGrid();
  // The totals strip shows only with the grid and only when some column is totalled.
  strip_->setVisible(visible && !totals_.empty());
  if (!visible) tip_->hide();
  showNoRowsNote();
}

void ReportView::setNoRowsNote(const QString& text) {
  noRowsNote_->setText(text);
  noRowsNote_->adjustSize();
  showNoRowsNote();
}

bool ReportView::noRowsNoteShown() const { return !noRowsNote_->isHidden(); }

// shownEmpty_ lets the note show even when rows were loaded.
void ReportView::hideAsEmpty() {
  shownEmpty_ = true;
  setGridVisible(false);
}

void ReportView::showNoRowsNote() {
  // The note needs a hidden grid, a query already run, no records (or a caller that declared the
  // grid empty), and a text to show.
  const bool show =
      !gridVisible_ && queried_ && (shownEmpty_ || model_->recordCount() == 0) && !noRowsNote_->text().isEmpty();
  noRowsNote_->setVisible(show);
  if (show) noRowsNote_->raise();
}

bool ReportView::gridShown() const { return gridVisible_ && !isHidden(); }

void ReportView::setFocusRect(bool on) { focusRect_ = on; }

void ReportView::setAllowUserResizing(int mode) {
  allowUserResizing_ = mode;
  // Modes 1 and 3 let the user drag column widths; every other mode fixes them. Rows stay fixed in
  // every mode.
  grid_->horizontalHeader()->setSectionResizeMode(mode == 1 || mode == 3 ? QHeaderView::Interactive
                                                                         : QHeaderView::Fixed);
}

void ReportView::setBorderStyle(int style) {
  borderStyle_ = style;
  // Style 0 gives no frame; any other style gives a styled panel.
  grid_->setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
}

void ReportView::setGridWidth(int twips) {
  gridWidthTwips_ = twips;
  // The control is kept 300 twips wider than the grid. sizeGrid replaces gridWidthTwips_ at the
  // next layout.
  grid_->resize(twipsToPx(twips), grid_->height());
  resize(twipsToPx(twips + 300), height());
}

bool ReportView::MergeCol(int column) const {
  return std::find(mergeCols_.begin(), mergeCols_.end(), column) != mergeCols_.end();
}

void ReportView::setMergeKey(int column, int keyColumn) {
  // A column has at most one key; a negative key column just removes it. mergeRuns reads these
  // lists at Rebind and after each sort.
  std::erase_if(mergeKeys_, [column](const std::pair<int, int>& k) { return k.first == column; });
  if (keyColumn >= 0) mergeKeys_.emplace_back(column, keyColumn);
}

void ReportView::setMergeCol(int column, bool merge) {
  // The column is erased first, so it is listed at most once however often it is set.
  std::erase(mergeCols_, column);
  if (merge) mergeCols_.push_back(column);
}

bool ReportView::MergeRow(int row) const {
  return std::find(mergeRows_.begin(), mergeRows_.end(), row) != mergeRows_.end();
}

void ReportView::setMergeRow(int row, bool merge) {
  std::erase(mergeRows_, row);
  if (merge) mergeRows_.push_back(row);
}

void ReportView::setGridLines(int style) {
  gridLines_ = style;
  grid_->setShowGrid(style != 0);
}

// Shows each run of equal, non-empty texts in a merged column as one cell.
void ReportView::mergeRuns() {
  // Old spans are cleared first, so rows moved by a sort never keep another order's spans; with
  // mergeCells_ at zero or below, nothing merges.
  grid_->clearSpans();
  if (mergeCells_ <= 0) return;
  // Each key column's change points are computed once and shared by every column it keys.
  std::map<int, std::vector<bool>> keyChanges;  // by key column: the columns it keys share it
  const std::vector<bool> none;
  for (int c : mergeCols_) {
    if (c < 1 || c >= COLS()) continue;
    // A column with no valid key breaks its runs only where its own text changes.
    const std::vector<bool>* breaks = &none;
    for (const auto& [column, keyColumn] : mergeKeys_)
      if (column == c && keyColumn >= 1 && keyColumn < COLS()) {
        auto [changes, fresh] = keyChanges.try_emplace(keyColumn);
        if (fresh) changes->second = model_->changes(keyColumn);
        breaks = &changes->second;
      }
    // Runs are given as a 1-based first record and a count; records 3 to 5 alike give setSpan(2,
    // c, 3, 1).
    for (const auto& [first, count] : model_->runs(c, *breaks)) grid_->setSpan(first - 1, c, count, 1);
  }
}

// ---------------------------------------------------------------- layout

void ReportView::Rebind() {
  // The grid is hidden while it is laid out, so the keys are parked elsewhere. ShowTotals needs
  // the sum texts LayoutGrid makes, and the spans need the final columns. gridVisible_ is set, so
  // Rebind shows the grid even after setGridVisible(false).
  QApplication::setOverrideCursor(Qt::WaitCursor);
  hideGrid();
  LayoutGrid();
  ShowTotals();
  mergeRuns();
  gridVisible_ = true;
  showNoRowsNote();
  showGrid();
  // A grid on its own takes the size it asks; in a layout the layout gives it its room (a
  // size set here would stand against the layout's).
  if (!parentWidget() || !parentWidget()->layout()) resize(sizeHint());
  placeGrid();
  updateGeometry();
  grid_->setEnabled(enabled_);
  // A fresh grid starts on the first record, in the first column the user can see.
  if (model_->recordCount() > 0 && !grid_->currentIndex().isValid())
    grid_->setCurrentIndex(model_->index(0, firstShownColumn()));
  QApplication::restoreOverrideCursor();
}

void ReportView::LayoutGrid() {
  totalTexts_.clear();
  // With no records, the widths stay as resetColumnState left them (all 0), and ShowTotals will
  // sum the columns itself.
  if (model_->recordCount() == 0) return;
  const int cols = COLS();
  widths_[0] = 0;
  for (int c = 1; c < cols; ++c) {
    // A column with no description falls back to a default ReportColumnInfo.
    const ReportColumnInfo info = c - 1 < static_cast<int>(columnInfo_.size()) ? columnInfo_[c - 1]
                                                                              : ReportColumnInfo{};
    const ReportColumnLayout layout = LayoutColumn(info);
    widths_[c] = layout.widthTwips;
    kinds_[c] = layout.kind;
    // Only a layout that names an alignment changes the column's alignment.
    if (layout.alignment) model_->setColumnAlignment(c, layout.alignment);
  }
  // The heading is model row 0.
  for (int c = 1; c < cols; ++c) widths_[c] = HeadingWidth(model_->text(0, c), widths_[c]);
  for (int c : hidden_)
    if (c >= 0 && c < cols) widths_[c] = 0;
  for (int c = 0; c < cols; ++c)
    if (explicitWidths_[c] > 0) widths_[c] = explicitWidths_[c];
  // The sum texts are made before measuring, so wholeCellsWidth can make a totalled column wide
  // enough for its total.
  for (int c : totals_) totalTexts_.push_back(sumText(c));
  // Dates and figures are as wide as their widest cell; other text asks for its longest text,
  // up to two thirds of the screen, and never gets less than the width it was given.
  askedWidths_ = widths_;
  leastWidths_.assign(cols, 0);
  for (int c = 1; c < cols; ++c)
    if (widths_[c] > 0) measureColumn(c, widths_[c]);
  for (int c = 0; c < cols; ++c) {
    // A zero-width column is hidden rather than given 0 px.
    grid_->setColumnHidden(c, widths_[c] == 0);
    if (widths_[c] > 0) grid_->setColumnWidth(c, twipsToPx(widths_[c]));
  }
  sizeGrid();
}

void ReportView::measureColumn(int column, int givenTwips) {
  // A column of dates, times or figures is fixed at the larger of its given width and its widest
  // cell; a least width of 0 marks it fixed for placeGrid and fitTextColumns.
  if (const int whole = wholeCellsWidth(column); whole > 0) {
    widths_[column] = askedWidths_[column] = std::max(givenTwips, whole);
    leastWidths_[column] = 0;
    return;
  }
  leastWidths_[column] = givenTwips;
  // A text column keeps its given width as its least and asks for its longest text, capped at two
  // thirds of the screen. For example, given 2000, a text of 9000 and a screen of 28800, it asks
  // 9000; its shown width is set later, in fitTextColumns.
  askedWidths_[column] = std::max(givenTwips, std::min(textCellsWidth(column), screenTwips() * 2 / 3));
}

int ReportView::screenTwips() const {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  // With no screen at all, a very large width stands in, so the screen limits never bind.
  return s ? pxToTwips(s->availableGeometry().width()) : 1 << 20;
}

void ReportView::sizeGrid() {
  const int cols = COLS();
  const int screenWidth = screenTwips();
  // The rows it shows without scrolling: up to VisibleRows (the heading counts as one), and
  // room for a few even when there are fewer, so the grid never shrinks to a sliver.
  verticalBar_ = model_->recordCount() >= visibleRows_;
  const int lines = verticalBar_ ? visibleRows_ : std::max(Rows(), std::min(visibleRows_, 5));
  // Its width: every column as it asks (in whole pixels, as placeGrid lays them), the frame
  // and the scroll bar; at most the screen's, less a margin, with a bar to scroll sideways.
  int columnsPx = 0;
  // Each column is rounded to whole pixels separately, as placeGrid lays them, so the sum matches
  // what is shown.
  for (int c = 0; c < cols; ++c) columnsPx += widths_[c] > 0 ? twipsToPx(askedWidths_[c]) : 0;
  gridWidthTwips_ = pxToTwips(columnsPx + 2 * grid_->frameWidth() + 1 + (verticalBar_ ? scrollBarPx() : 0));
  horizontalBar_ = false;
  // Near the screen's width, the grid is cut to the screen less 500 twips and less its own offset,
  // and a horizontal bar is counted.
  if (gridWidthTwips_ > screenWidth - 100) {
    gridWidthTwips_ = screenWidth - 500 - pxToTwips(grid_->x());
    horizontalBar_ = true;
  }
  askedHeightPx_ = lines * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth() + 2 +
                   (horizontalBar_ ? scrollBarPx() : 0);
}

void ReportView::fitColumn(int column) {
  // Re-measures one column after its cells change; the leading column, hidden columns and
  // out-of-range columns are ignored.
  if (column < 1 || column >= static_cast<int>(askedWidths_.size()) || widths_[column] == 0) return;
  // Never narrower than it was laid out: a text column keeps the least it was given.
  measureColumn(column, leastWidths_[column] > 0 ? leastWidths_[column] : widths_[column]);
  // Only a fixed-width column is set here; a text column gets its width from fitTextColumns when
  // placeGrid runs.
  if (leastWidths_[column] == 0) grid_->setColumnWidth(column, twipsToPx(widths_[column]));
  sizeGrid();
  if (!parentWidget() || !parentWidget()->layout()) resize(sizeHint());
  placeGrid();
  updateGeometry();
}

int ReportView::scrollBarPx() const { return grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_); }

// The totals strip is one heading high, and takes no room when nothing is totalled.
int ReportView::stripHeight() const { return totals_.empty() ? 0 : grid_->horizontalHeader()->height(); }

// The widest text of a column of names or particulars.
int ReportView::textCellsWidth(int column) const {
  const int px = widestTextPx(column);
  // An empty column stays 0, so measureColumn then keeps the width it was given.
  return px == 0 ? 0 : cellTwips(px);
}

// Only the few texts the characters' advances single out are laid out, and a text holding a
// character outside Latin-1 once for the grid's font: a grid's time grows with its rows alone,
// whatever their number, and a refill lays out again only texts it has not met.
int ReportView::widestTextPx(int column) const {
  int px = 0;
  // The character table is passed to widestTexts so it can rank texts by summed advances before
  // laying out only the few it returns.
  for (const QString& text : model_->widestTexts(column, widths(), kMeasuredTexts))
    px = std::max(px, widths().laidOutWidth(text));
  return px;
}

const CharWidths& ReportView::widths() const {
  // The table is rebuilt whenever the grid's font changes. The lambda holds its own copy of the
  // metrics, so it stays valid after this call returns.
  if (!charWidths_ || charWidthsFont_ != grid_->font()) {
    charWidthsFont_ = grid_->font();
    const QFontMetrics metrics = grid_->fontMetrics();
    charWidths_.emplace();
    for (char16_t c = 0; c < charWidths_->latin1.size(); ++c) charWidths_->latin1[c] = metrics.horizontalAdvance(QChar(c));
    charWidths_->layOut = [metrics](const QString& text) { return metrics.horizontalAdvance(text); };
  }
  return *charWidths_;
}

// The cell's text margins on both sides and the grid line.
int ReportView::cellTwips(int textPx) const {
  // With a style margin of 2, a 100-px text needs 100 + 2 × 3 + 3 = 109 px.
  const int margin = grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1;
  return pxToTwips(textPx + 2 * margin + 3);
}

void ReportView::placeGrid() {
  const int cols = COLS();
  // Nothing is placed before a layout has sized askedWidths_ to the current columns, or when there
  // are no records.
  if (model_->recordCount() == 0 || static_cast<int>(askedWidths_.size()) != cols) return;
  const int frame = 2 * grid_->frameWidth() + 1;
  const int bar = scrollBarPx();
  const int rowPx = grid_->verticalHeader()->defaultSectionSize();
  const int headPx = grid_->horizontalHeader()->height();
  // The height is at least the heading and one row, and at most what sizeGrid asked for or what
  // the control holds below its totals strip.
  const int height = std::max(headPx + rowPx + frame, std::min(askedHeightPx_, this->height() - stripHeight()));
  // Fixed columns count at their laid-out width and text columns at their least, so "across" means
  // even the least widths do not fit.
  int fixedPx = 0, leastPx = 0;
  for (int c = 0; c < cols; ++c) {
    if (widths_[c] == 0) continue;
    if (leastWidths_[c] > 0) leastPx += twipsToPx(leastWidths_[c]);
    else fixedPx += twipsToPx(widths_[c]);
  }
  // The scroll bars the rows and the columns need in this room (one bar takes room from the other).
  const auto rowsScroll = [&](bool across) {
    return model_->recordCount() * rowPx > height - headPx - frame - (across ? bar : 0);
  };
  const auto columnsRoom = [&](bool down) { return width() - frame - (down ? bar : 0); };
  bool down = rowsScroll(false);
  bool across = fixedPx + leastPx > columnsRoom(down);
  // A horizontal bar takes height, which can call for a vertical bar, which in turn narrows the
  // room; the check runs once more in that order.
  if (across && !down) {
    down = rowsScroll(true);
    across = fixedPx + leastPx > columnsRoom(down);
  }
  // Text columns share what the fixed ones leave. This may be negative, in which case every text
  // column drops to its least.
  fitTextColumns(columnsRoom(down) - fixedPx);
  int columnsPx = 0;
  for (int c = 0; c < cols; ++c) columnsPx += widths_[c] > 0 ? twipsToPx(widths_[c]) : 0;
  verticalBar_ = down;
  horizontalBar_ = across;
  grid_->setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  grid_->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  // The grid is never wider than the control, and narrower when its columns need less.
  const int gridWidth = std::min(width(), columnsPx + frame + (down ? bar : 0));
  grid_->setGeometry(grid_->x(), grid_->y(), std::max(gridWidth, 0), height);
  if (!totals_.empty()) SetFramePosition();
  placeTotalBoxes();
}

void ReportView::fitTextColumns(int roomPx) {
  std::vector<int> text;
  // The text columns are the shown ones with a least width; fixed columns are not touched here.
  for (int c = 1; c < static_cast<int>(leastWidths_.size()); ++c)
    if (leastWidths_[c] > 0 && widths_[c] > 0) text.push_back(c);
  if (text.empty()) return;
  int askedPx = 0, widest = text.front();
  for (int c : text) {
    askedPx += twipsToPx(askedWidths_[c]);
    // The first of equally wide columns stays the widest.
    if (askedWidths_[c] > askedWidths_[widest]) widest = c;
  }
  if (askedPx <= roomPx) {
    for (int c : text) widths_[c] = askedWidths_[c];
    // The name or particulars take what is left.
    if (roomPx > askedPx) widths_[widest] = pxToTwips(twipsToPx(askedWidths_[widest]) + roomPx - askedPx);
  } else {
    // The widest columns give up width first: each is cut to one level, none below its least.
    const auto widthAt = [&](int c, int level) {
      // Each column is clamped to one level: never above what it asks, never below its least.
      return std::max(twipsToPx(leastWidths_[c]), std::min(twipsToPx(askedWidths_[c]), level));
    };
    const auto widthsAt = [&](int level) {
      int sum = 0;
      for (int c : text) sum += widthAt(c, level);
      return sum;
    };
    // This searches for the highest level whose widths still fit. With asks of 100, 400 and 500,
    // leasts of 80 and room of 600, the level is 250, giving 100 + 250 + 250. If even the leasts
    // overflow, the level ends at 0 and every column takes its least.
    int low = 0, high = twipsToPx(askedWidths_[widest]);
    while (low < high) {
      // Rounding mid up lets low = mid always make progress, so the loop ends.
      const int mid = (low + high + 1) / 2;
      if (widthsAt(mid) <= roomPx) low = mid;
      else high = mid - 1;
    }
    for (int c : text) {
      // A column at its least or at what it asks keeps that width to the twip.
      const int px = widthAt(c, low);
      // Converting back from pixels would drift (2500 twips, then 167 px, then 2505), so a column
      // at either bound keeps its exact twips.
      widths_[c] = px == twipsToPx(leastWidths_[c])    ? leastWidths_[c]
                   : px == twipsToPx(askedWidths_[c]) ? askedWidths_[c]
                                                      : pxToTwips(px);
    }
  }
  for (int c : text) grid_->setColumnWidth(c, twipsToPx(widths_[c]));
}

// The first field the user can see (the cursor never starts on a hidden column).
int ReportView::firstShownColumn() const {
  for (int c = 1; c < COLS(); ++c)
    if (!grid_->isColumnHidden(c)) return c;
  // If every field is hidden, this gives 1, or 0 when there are no fields.
  return std::min(1, model_->fieldCount());
}

bool ReportView::inTotals(int column) const {
  return std::find(totals_.begin(), totals_.end(), column) != totals_.end();
}

int ReportView::GetTextBoxNo(int column) const {
  const auto it = std::find(totals_.begin(), totals_.end(), column);
  // A column listed twice in totals_ maps to its first box.
  return it == totals_.end() ? 0 : static_cast<int>(it - totals_.begin()) + 1;
}

void ReportView::ShowTotals() {
  totalBoxes_[0]->hide();
  // Boxes are created as more totals appear and are never deleted; box i serves totals_[i - 1].
  for (size_t i = 1; i <= totals_.size(); ++i) {
    if (i >= totalBoxes_.size()) {
      auto* box = new QLineEdit(strip_);
      box->setObjectName(QStringLiteral("Text(%1)").arg(i));
      box->setReadOnly(true);
      box->setFrame(false);
      box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      box->setFocusPolicy(Qt::NoFocus);
      // The filter makes a click on a box go to the grid, and makes the box swallow keys.
      box->installEventFilter(this);
      totalBoxes_.push_back(box);
    }
    totalBoxes_[i]->show();
  }
  if (!totals_.empty()) {
    totalLabel_->show();
    SumTotalColumns();
    SetFramePosition();
  } else {
    if (totalBoxes_.size() > 1) totalBoxes_[1]->hide();
    totalLabel_->hide();
    strip_->hide();
  }
  // Boxes left over from an earlier, longer totals list are hidden.
  for (size_t i = totals_.size() + 1; i < totalBoxes_.size(); ++i) totalBoxes_[i]->hide();
  placeTotalBoxes();
}

void ReportView::SumTotalColumns() {
  for (size_t i = 0; i < totals_.size(); ++i) {
    const int c = totals_[i];
    // Totalled columns are right-aligned. The texts from LayoutGrid are used only when they match
    // the totals one for one; otherwise each column is summed again.
    model_->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    totalBoxes_[i + 1]->setText(totalTexts_.size() == totals_.size() ? totalTexts_[i] : sumText(c));
  }
}

QString ReportView::totalShown(double total) const {
  // Only 0 to 2 decimals are honoured; any other setting shows 3, so with 2 decimals 700 shows as
  // "700.00".
  return FormatFixed(total, decimals_ >= 0 && decimals_ <= 2 ? decimals_ : 3);
}

QString ReportView::sumText(int column) const {
  return totalShown(model_->columnSum(column));
}

int ReportView::wholeCellsWidth(int column) const {
  const int rows = model_->recordCount();
  bool whole = false;
  // A cell a reader must see whole: a date, a time or a figure, possibly marked "Cr" or "Dr".
  for (int r = 1; r <= std::min(rows, kSampleRows); ++r) {
    const CellShape shape = model_->shape(r, column);
    if (shape == CellShape::Other) return 0;
    if (shape == CellShape::Whole) whole = true;
  }
  if (!whole) return 0;
  int px = widestTextPx(column);
  const auto total = std::find(totals_.begin(), totals_.end(), column);
  if (total != totals_.end()) {
    const size_t i = static_cast<size_t>(total - totals_.begin());
    // A totalled column must also fit its sum text.
    const QString sum = totalTexts_.size() == totals_.size() ? totalTexts_[i] : sumText(column);
    px = std::max(px, widths().laidOutWidth(sum));
  }
  return cellTwips(px);
}

// The strip sits under the grid, clear of the vertical scroll bar.
void ReportView::SetFramePosition() {
  const int hPx = grid_->horizontalHeader()->height();
  // With a vertical bar, the strip stops short of the bar and the frame, so it lines up with the
  // columns.
  const int width = verticalBar_ ? grid_->width() - scrollBarPx() - grid_->frameWidth() : grid_->width();
  strip_->setGeometry(grid_->x(), grid_->y() + grid_->height(), std::max(width, 0), hPx);
  QPalette p = strip_->palette();
  p.setColor(QPalette::Window, grid_->palette().color(QPalette::Button));
  strip_->setPalette(p);
  // The strip shows only while the grid does, and is raised so it sits above its siblings.
  strip_->setVisible(gridVisible_);
  strip_->raise();
}

void ReportView::placeTotalBoxes() {
  const int hPx = grid_->horizontalHeader()->height();
  // The i + 1 bound skips totals added by ColsTotal after the last ShowTotals, which have no box
  // yet.
  for (size_t i = 0; i < totals_.size() && i + 1 < totalBoxes_.size(); ++i) {
    const int c = totals_[i];
    QLineEdit* box = totalBoxes_[i + 1];
    // A hidden or out-of-range column gets a zero-width box.
    if (c < 0 || c >= COLS() || widths_.empty() || widths_[c] == 0) {
      box->setGeometry(0, 0, 0, hPx);
      continue;
    }
    box->setGeometry(grid_->columnViewportPosition(c) + grid_->frameWidth(), 0, grid_->columnWidth(c), hPx);
  }
}

double ReportView::ColumnTotal(int column) const {
  const int i = GetTextBoxNo(column);
  // The shown text is parsed back through Val, so a text set by setColumnTotalText reads back as
  // its figure; a column that is not totalled gives 0.
  return i > 0 && i < static_cast<int>(totalBoxes_.size()) ? Val(totalBoxes_[i]->text()) : 0.0;
}

void ReportView::setColumnTotal(int column, double value) {
  // Shown as the totals the grid adds up itself ("700.00", not "700").
  const int i = GetTextBoxNo(column);
  if (i > 0 && i < static_cast<int>(totalBoxes_.size())) totalBoxes_[i]->setText(totalShown(value));
}

void ReportView::setColumnTotalText(int column, const QString& text) {
  const int i = GetTextBoxNo(column);
  if (i > 0 && i < static_cast<int>(totalBoxes_.size())) totalBoxes_[i]->setText(text);
}

int ReportView::TotalTop() const { return pxToTwips(strip_->y()); }

QSize ReportView::sizeHint() const {
  // Once laid out with rows, the control asks for the grid's width and height plus the totals
  // strip; otherwise it keeps its present size.
  if (gridVisible_ && model_->recordCount() > 0 && askedHeightPx_ > 0)
    return {twipsToPx(gridWidthTwips_), askedHeightPx_ + stripHeight()};
  return size().isValid() && !size().isEmpty() ? size() : QWidget::sizeHint();
}

QSize ReportView::minimumSizeHint() const {
  if (!gridVisible_ || model_->recordCount() == 0 || askedHeightPx_ == 0) return QWidget::minimumSizeHint();
  // Three rows under the heading, and a scroll bar for the rest.
  const int rows = grid_->horizontalHeader()->height() + 3 * grid_->verticalHeader()->defaultSectionSize();
  // The width stays at most 3000 twips, with a scroll bar for the rest.
  return {std::min(sizeHint().width(), twipsToPx(3000)),
          std::min(sizeHint().height(), rows + 2 * grid_->frameWidth() + scrollBarPx() + stripHeight())};
}

void ReportView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Each resize re-shares the width among the text columns and re-decides the scroll bars.
  placeGrid();
}

// ---------------------------------------------------------------- interaction

// The tip box goes away when clicked; the total boxes take no keys and hand a click back to
// the grid.
bool ReportView::eventFilter(QObject* watched, QEvent* event) {
  // A click on the tip only hides it and goes no further.
  if (watched == tip_ && event->type() == QEvent::MouseButtonPress) {
    tip_->hide();
    return true;
  }
  const bool totalBox = std::find(totalBoxes_.begin(), totalBoxes_.end(), watched) != totalBoxes_.end();
  if (totalBox && event->type() == QEvent::MouseButtonPress) {
    grid_->setFocus(Qt::MouseFocusReason);
    return true;
  }
  // Key events on a total box are swallowed.
  if (totalBox && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) return true;
  return QWidget::eventFilter(watched, event);
}

void ReportView::SelectRow(int row) {
  // The old highlight is always put back first, so an invalid row just clears it.
  restoreHighlight();
  if (row < 1 || row > model_->recordCount()) return;
  highlightRow_ = row;
  const int cols = COLS();
  savedColours_.resize(cols);
  for (int c = 0; c < cols; ++c) {
    // Each cell's own colours, which may be no colour at all, are saved so restoreHighlight can
    // put them back.
    savedColours_[c] = {model_->cellBack(row, c), model_->cellFore(row, c)};
    model_->setCellColours(row, c, kHighlightBack, kHighlightFore);
  }
  const int column = std::max(1, std::min(Col(), model_->fieldCount()));
  // The cursor moves only when it is on another row, and keeps its column, clamped to the fields.
  if (grid_->currentIndex().row() != row - 1) grid_->setCurrentIndex(model_->index(row - 1, column));
}

void ReportView::restoreHighlight() {
  // After a reload with fewer records, a highlighted row past the last is left alone and only
  // forgotten.
  if (highlightRow_ >= 1 && highlightRow_ <= model_->recordCount())
    for (int c = 0; c < static_cast<int>(savedColours_.size()) && c < COLS(); ++c)
      model_->setCellColours(highlightRow_, c, savedColours_[c].back, savedColours_[c].fore);
  highlightRow_ = 0;
}

void ReportView::ClearRowHighlight() { restoreHighlight(); }

void ReportView::SelectCol(int column) {
  // The previously highlighted column is reset to no colour of its own, so it shows the grid's
  // BackColor and ForeColor.
  if (highlightCol_ >= 1 && highlightCol_ < COLS())
    for (int r = 1; r <= model_->recordCount(); ++r) model_->setCellColours(r, highlightCol_, QColor(), QColor());
  highlightCol_ = 0;
  if (column < 1 || column >= COLS()) return;
  highlightCol_ = column;
  for (int r = 1; r <= model_->recordCount(); ++r)
    model_->setCellColours(r, column, kHighlightBack, kHighlightFore);
}

int ReportView::GetRowNumber(const QPoint& viewportPos) const {
  // Viewport coordinates exclude the heading; below the last row this gives 0.
  const int r = grid_->rowAt(viewportPos.y());
  return r < 0 ? 0 : r + 1;
}

int ReportView::GetColNumber(const QPoint& viewportPos) const {
  const int c = grid_->columnAt(viewportPos.x());
  // A point past the last column gives 0, the same as the leading column.
  return c < 0 ? 0 : c;
}

// Shows the full text of the cell under the mouse when its column is too narrow for it.
void ReportView::SetTextPos() {
  if (mouseRow_ == 0 || mouseCol_ == 0) {
    tip_->hide();
    return;
  }
  const QString text = model_->text(mouseRow_, mouseCol_).trimmed();
  const int chars = static_cast<int>(text.size());
  // Each character is allowed 100 twips: a 12-character text in a 1000-twip column gets a tip 1200
  // twips wide, while a 1500-twip column shows no tip.
  if (ColWidth(mouseCol_) >= chars * 100) {
    tip_->hide();
    return;
  }
  // The cell's corner is mapped from the viewport to the control, where the tip lives.
  const QPoint origin = grid_->viewport()->mapTo(this, QPoint(grid_->columnViewportPosition(mouseCol_),
                                                              grid_->rowViewportPosition(mouseRow_ - 1)));
  // The tip shows the untrimmed text with a space after it; its width comes from the trimmed
  // length.
  tip_->setText(model_->text(mouseRow_, mouseCol_) + QLatin1Char(' '));
  tip_->setGeometry(origin.x() + twipsToPx(50), origin.y() + twipsToPx(50), twipsToPx(chars * 100),
                    std::max(grid_->rowHeight(mouseRow_ - 1) - twipsToPx(40), 1));
  tip_->show();
  tip_->raise();
}

void ReportView::gridMouseMoved(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // Without records nothing is tracked, but MouseMove is still emitted, in the viewport's twips.
  if (model_->recordCount() > 0) {
    mouseRow_ = GetRowNumber(pos);
    mouseCol_ = mouseRow_ == 0 ? 0 : GetColNumber(pos);
    grid_->viewport()->unsetCursor();
    SetTextPos();
  }
  emit MouseMove(vbButton(event->buttons()), vbShift(event->modifiers()), pxToTwips(pos.x()), pxToTwips(pos.y()));
}

void ReportView::gridMouseReleased(QMouseEvent* event, bool onHeading, int headingColumn) {
  const QPoint pos = event->position().toPoint();
  // A click on a heading, or below the last row, sorts by that column (the heading's, or else the
  // current one) and clears the row highlight.
  rowMark_ = onHeading ? 0 : GetRowNumber(pos);
  if (onHeading) mouseRow_ = mouseCol_ = 0;
  if (rowMark_ == 0) {
    ClearRowHighlight();
    currentColumn_ = onHeading && headingColumn >= 0 ? headingColumn : Col();
    sortByColumn(currentColumn_);
  }
  // Mode 1 highlights the clicked row; any other positive mode highlights the current column.
  if (selectionMode_ > 0 && rowMark_ > 0) {
    if (selectionMode_ == 1) SelectRow(rowMark_);
    else {
      currentColumn_ = Col();
      SelectCol(currentColumn_);
    }
  }
  // MouseUp reports the button just released, not the buttons still held.
  emit MouseUp(vbButton(event->button()), vbShift(event->modifiers()), pxToTwips(pos.x()), pxToTwips(pos.y()));
}

void ReportView::sortByColumn(int column) {
  // The leading column and out-of-range columns never sort.
  if (column < 1 || column >= COLS()) return;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // The same column twice flips the order. For example, Amount gives NumericAscending, then
  // NumericDescending, then ascending again. A new column starts ascending, except dates, which
  // keep dateDirection_ as it stands.
  const bool same = column == lastSortColumn_;
  SortCode code;
  switch (kinds_[column]) {
    case ColumnKind::Date:
      if (same) dateDirection_ = dateDirection_ == 0 ? 1 : 0;
      code = dateDirection_ == 0 ? SortCode::DateAscending : SortCode::DateDescending;
      break;
    case ColumnKind::Number:
      code = same && !lastSortDescending_ ? SortCode::NumericDescending : SortCode::NumericAscending;
      break;
    case ColumnKind::Text:
    default:
      code = same && !lastSortDescending_ ? SortCode::GenericDescending : SortCode::GenericAscending;
      break;
  }
  model_->sortRows(column, code);
  // Rows moved, so the merged runs are built again.
  mergeRuns();
  lastSortColumn_ = column;
  lastSortDescending_ = code == SortCode::DateDescending || code == SortCode::NumericDescending ||
                        code == SortCode::GenericDescending;
  QApplication::restoreOverrideCursor();
}

void ReportView::gridKeyMoved(int keyCode, Qt::KeyboardModifiers modifiers) {
  // The cursor has already moved, so this is the row the user now sees.
  rowMark_ = Row();
  if (selectionMode_ == 1) SelectRow(rowMark_);
  else if (selectionMode_ == 2) SelectCol(Col());
  // KeyDown comes before Click.
  emit KeyDown(keyCode, vbShift(modifiers));
  emit Click();
}

void ReportView::gridFocused() {
  // Every focus-in emits Click, after giving a fresh grid its first cell and applying the
  // selection mode's highlight.
  if (model_->recordCount() > 0 && !grid_->currentIndex().isValid())
    grid_->setCurrentIndex(model_->index(0, firstShownColumn()));
  rowMark_ = Row();
  if (selectionMode_ == 1) SelectRow(rowMark_);
  else if (selectionMode_ == 2) SelectCol(Col());
  emit Click();
}
