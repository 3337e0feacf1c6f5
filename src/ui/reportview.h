// ReportView: the report grid every report screen and the voucher list show their query in.
// The host gives it the company's connection string and a query, calls Refresh (runs the
// query on the control's own connection and clears the hidden columns, totals and widths),
// then sets HideColumns, ColsTotal, ColWidth and Decimal_Places as it needs and calls Rebind,
// which lays the grid out and shows it. The host reads cells back with TextMatrix and hears
// Click, DblClick, KeyDown, MouseMove and MouseUp to pick a row or drill down.
//
// Numbering is the grid's: row 0 is the heading row, rows 1.. the records; column 0 is an
// empty leading column of width 0, columns 1.. the query's fields. Widths are in twips
// (1440 to the inch). A column of dates or figures is never narrower than its widest cell or
// total, whatever width it was given: a date or an amount is never cut. A column of other text
// (names, particulars) asks for the width of its longest text, and the grid fits the room its
// host gives it: its rows scroll above the totals strip, which stays in view under them; the
// widest text column gives up width first (never below the width it was given) when the room
// is short, and takes what is left when there is more. The GridRows reading
// interface uses the same numbering: cellText(r, c) is TextMatrix(r, c) for data rows
// 1..dataRowCount() and columns 1..columnCount() - 1.
#pragma once

#include <QColor>
#include <QHash>
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/recordset.h"
#include "data/sqlite.h"
#include "ui/gridrows.h"
#include "ui/reportmodel.h"

class Dclass;
class QFrame;
class QLabel;
class QLineEdit;
class QTableView;
class ReportCellPainter;
class ReportGrid;

// What the layout knows of a query's column before any row is shown.
struct ReportColumnInfo {
  QString name;
  QString declaredType;  // the table column's declared type, "" for an expression
  int definedSize = 0;   // a text column's width in characters (255 for an expression text)
  bool textual = false;  // holds text (a variable-length text field)
  bool numeric = false;  // a double or decimal field
  bool dateField = false;  // stored dates (shown "dd/mm/yyyy")
};

// The layout rule for one column: its width in twips, kind and alignment (0 = leave the
// grid's own); a plain rule, apart from any grid.
struct ReportColumnLayout {
  int widthTwips = 1100;
  ColumnKind kind = ColumnKind::Text;
  Qt::Alignment alignment;
};
ReportColumnLayout LayoutColumn(const ReportColumnInfo& info);
// The grid's alignment codes as hosts give them (0 left-top ... 7 right-centre, 8
// right-bottom, 9 general).
Qt::Alignment FlexAlignment(int code);
// A heading longer than 10 characters widens its column to 107 twips a character when the
// column is narrower than 115 twips a character.
int HeadingWidth(const QString& heading, int widthTwips);

class ReportView : public QWidget, public GridRows {
  Q_OBJECT

 public:
  explicit ReportView(QWidget* parent = nullptr);
  ~ReportView() override;

  // --- data source
  QString ConnectionString() const { return connectionString_; }
  void setConnectionString(const QString& connection);
  QString sql() const { return sql_; }
  void setSql(const QString& query) { setSql(query, {}); }
  // A query with "?" marks and their values, run as it is on the grid's own connection.
  void setSql(const QString& query, const SqlParams& params) {
    sql_ = query;
    sqlParams_ = params;
    givenRecordset_ = false;
  }
  // Runs the query afresh and forgets hidden columns, totals, widths, highlight and the
  // date direction (the last sorted column and order are kept). The rows are kept as their
  // values, once; a cell's text is made when it is shown or read.
  void Refresh();
  // Lays the grid out (widths, kinds, alignment, size, scroll bars), builds the totals
  // strip and shows the grid.
  void Rebind();
  // Pictures ("#0.00", see FormatPicture) in which the numbers of grid columns are shown, for
  // a query that selects its figures as they are stored: the grid formats a figure only when
  // it is shown, which costs far less than formatting every figure in the query. They hold
  // for every Refresh until set again.
  void setColumnPictures(const std::vector<std::pair<int, QString>>& pictures) {
    pictures_ = pictures;
    givenLoaded_ = false;
  }
  // Shows an open recordset's rows instead of a query's, until a later setSql goes back to the
  // query; Refresh then shows them again as they stand.
  void setRecordset(const Recordset& rs);

  // --- layout settings, given between Refresh and Rebind
  void HideColumns(const std::vector<int>& columns);
  void ColsTotal(const std::vector<int>& columns);
  int ColWidth(int column) const;               // current width, twips
  void setColWidth(int column, int twips);      // applied at the next Rebind
  // Sizes a laid-out column again from what it shows now, after the host wrote its cells (a
  // running balance): as wide as its widest text, never narrower than it was.
  void fitColumn(int column);
  void setDecimal_Places(int decimals) { decimals_ = decimals; }
  int Decimal_Places() const { return decimals_; }
  int VisibleRows() const { return visibleRows_; }
  void setVisibleRows(int rows) { visibleRows_ = rows; }
  // 0 text, 1 number, 2 date; the read takes a grid column, the write the field's index in
  // the query, which is that column less one (the grid's column 0 is its fixed column).
  int ColDataType(int index) const;
  void setColDataType(int index, int kind);

  // --- cells
  int COLS() const;
  int Rows() const;
  int FixesRows() const { return 1; }
  int FixedRows() const { return 1; }
  int FixedCols() const { return 1; }
  QString TextMatrix(int row, int column) const { return model_->text(row, column); }
  void setTextMatrix(int row, int column, const QString& text);
  // A record's value as the query gave it (null, qlonglong, double or QString; the text when
  // one was written over it), and its cell read as a figure (what Val reads from TextMatrix)
  // without making the text: totals and running figures read these.
  QVariant cellValue(int row, int column) const { return model_->value(row, column); }
  double cellNumber(int row, int column) const { return model_->number(row, column); }
  // Every record's cell of a column read as a figure (cellNumber), rows 1.. as element 0..: a
  // host working down a column of thousands of figures reads them at once.
  std::vector<double> cellNumbers(int column) const { return model_->numbers(column); }
  // Whether two records show the same text in a column, told from their values.
  bool sameText(int row, int otherRow, int column) const { return model_->sameText(row, otherRow, column); }
  int Row() const;
  void setRow(int row);
  int Col() const;
  void setCol(int column);
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }
  void AddItem(const QString& tabbedCells, int index = -1);
  void RemoveItem(int index);
  int RowHeight(int row) const;  // twips
  int ColPos(int column) const;  // twips from the grid's left edge
  void setColPosition(int column, int position);
  int ColPosition(int) const { return 0; }

  // --- look
  Qt::Alignment ColAlignment(int column) const { return model_->columnAlignment(column); }
  void setColAlignment(int column, Qt::Alignment alignment);
  void setCellAllignMent(int row, int column, Qt::Alignment alignment);
  QColor CellBackColor() const;
  void setCellBackColor(const QColor& colour);
  QColor CellForeColor() const;
  void setCellForeColor(const QColor& colour);
  // The text colour of one cell, without moving the cursor there.
  QColor CellForeColor(int row, int column) const;
  void setCellForeColor(int row, int column, const QColor& colour);
  QColor BackColor() const;
  void setBackColor(const QColor& colour);
  QColor ForeColor() const;
  void setForeColor(const QColor& colour);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);  // the grid's; kept and applied again by Rebind
  // The grid together with its totals strip.
  bool Visible() const { return gridVisible_; }
  void setGridVisible(bool visible);
  // A word shown in the grid's place while the grid is hidden because its last query found no
  // row ("No Record Found"); empty (the default) shows nothing.
  void setNoRowsNote(const QString& text);
  // Whether that word is showing.
  bool noRowsNoteShown() const;
  // Hides the grid as having nothing to show although it read rows (a book whose only row is
  // its opening balance): the word shows until the next query.
  void hideAsEmpty();
  int SelectionMode() const { return selectionMode_; }
  void setSelectionMode(int mode) { selectionMode_ = mode; }
  bool FocusRect() const { return focusRect_; }
  void setFocusRect(bool on);
  bool AllowSorting() const { return allowSorting_; }
  void setAllowSorting(bool allow) { allowSorting_ = allow; }  // kept only: a heading click sorts regardless
  int AllowUserResizing() const { return allowUserResizing_; }
  void setAllowUserResizing(int mode);
  int BackStyle() const { return backStyle_; }
  void setBackStyle(int style) { backStyle_ = style; }
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  // Cell merging: with MergeCells above 0, runs of equal texts in a column whose MergeCol is
  // set show as one cell (laid out by Rebind and after each sort).
  int MergeCells() const { return mergeCells_; }
  void setMergeCells(int mode) { mergeCells_ = mode; }
  bool MergeCol(int column) const;
  void setMergeCol(int column, bool merge);
  // A merged column whose runs also end where the key column's text changes (the cells of one
  // voucher merge, two vouchers' equal cells beside each other do not); -1 for no key.
  void setMergeKey(int column, int keyColumn);
  bool MergeRow(int row) const;
  void setMergeRow(int row, bool merge);
  int GridLines() const { return gridLines_; }
  void setGridLines(int style);
  int GridLinesFixed() const { return gridLinesFixed_; }
  void setGridLinesFixed(int style) { gridLinesFixed_ = style; }
  QColor GridColorFixed() const { return gridColorFixed_; }
  void setGridColorFixed(const QColor& colour) { gridColorFixed_ = colour; }
  int GridWidth() const { return gridWidthTwips_; }  // the "width" property
  void setGridWidth(int twips);

  // --- highlight
  void SelectRow(int row);
  void SelectCol(int column);
  void ClearRowHighlight();
  int highlightedRow() const { return highlightRow_; }

  // --- totals strip
  double ColumnTotal(int column) const;
  // A total the host worked out, shown with the grid's decimals as the totals it adds up.
  void setColumnTotal(int column, double value);
  // A total the host worked out itself, shown as it is given ("1265.00").
  void setColumnTotalText(int column, const QString& text);
  int TotalTop() const;
  void setTotalTop(int top) { totalTop_ = top; }
  void SetFramePosition();

  // --- GridRows
  bool gridShown() const override;
  int dataRowCount() const override { return model_->recordCount(); }
  int columnCount() const override { return COLS(); }
  QString cellText(int row, int column) const override { return TextMatrix(row, column); }
  QString columnName(int column) const override { return model_->text(0, column); }

  // The inner grid (tests and hosts that need focus or key handling).
  QTableView* grid() const;
  // Sort state (tests read it).
  ColumnKind kindOf(int column) const;

  // The room the laid-out grid asks for: every column whole and up to VisibleRows rows, with
  // the totals strip; at least a few rows.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 signals:
  void Click();
  void DblClick();
  void KeyDown(int keyCode, int shift);
  void MouseMove(int button, int shift, int x, int y);
  void MouseUp(int button, int shift, int x, int y);

 private:
  friend class ReportGrid;
  // Shows rows just read: the columns described, the formats chosen, the layout state reset.
  void load(const QStringList& names, GridValues values, const std::vector<SqlColumnSource>& sources);
  std::vector<ColumnFormat> columnFormats() const;
  void resetColumnState();
  std::vector<ReportColumnInfo> describeColumns(const GridValues& values, const QStringList& names,
                                                const std::vector<SqlColumnSource>& sources) const;
  void LayoutGrid();
  // Gives one column its width from what it shows (LayoutGrid, fitColumn), `givenTwips` being
  // the width its host gave it.
  void measureColumn(int column, int givenTwips);
  // The grid's asked width and height from its columns' widths, and its scroll bars.
  void sizeGrid();
  int screenTwips() const;
  // Places the grid and the totals strip in the control's present size and gives the text
  // columns their share of its width.
  void placeGrid();
  // The text columns' widths for `roomPx` pixels of columns: each as wide as it asks while the
  // room holds them, the widest giving up width first, the widest taking what is left.
  void fitTextColumns(int roomPx);
  // The width in twips a column of other text needs for its texts whole (0 for none).
  int textCellsWidth(int column) const;
  // The width in pixels of the widest text of `column`.
  int widestTextPx(int column) const;
  // The grid font's widths, made when first asked for in that font; the texts laid out are kept
  // with them.
  const CharWidths& widths() const;
  // The width in twips of a cell whose text is `textPx` pixels wide.
  int cellTwips(int textPx) const;
  int stripHeight() const;
  int scrollBarPx() const;
  void ShowTotals();
  void SumTotalColumns();
  void placeTotalBoxes();
  void sortByColumn(int column);
  void restoreHighlight();
  void mergeRuns();
  // The width in twips the widest cell (or the total) of a column of dates or figures needs;
  // 0 for a column of other text.
  int wholeCellsWidth(int column) const;
  // A column's total as the totals strip shows it (Decimal_Places).
  QString sumText(int column) const;
  QString totalShown(double total) const;
  void showNoRowsNote();
  void hideGrid();
  void showGrid();
  int GetRowNumber(const QPoint& viewportPos) const;
  int GetColNumber(const QPoint& viewportPos) const;
  int GetTextBoxNo(int column) const;
  void SetTextPos();
  int twipsToPx(int twips) const;
  int pxToTwips(int px) const;
  bool inTotals(int column) const;
  int firstShownColumn() const;

  // events from the inner grid
  void gridMouseMoved(QMouseEvent* event);
  void gridMouseReleased(QMouseEvent* event, bool onHeading, int headingColumn);
  void gridKeyMoved(int keyCode, Qt::KeyboardModifiers modifiers);
  void gridFocused();

  ReportModel* model_;
  ReportCellPainter* cellPainter_;  // the grid's, painting each distinct text laid out once a fill
  ReportGrid* grid_;
  QFrame* strip_;
  QLabel* totalLabel_;
  std::vector<QLineEdit*> totalBoxes_;  // [0] is the template box
  QLineEdit* tip_;
  QLabel* noRowsNote_;
  bool queried_ = false;  // a query (or given rows) was read since the grid was made
  bool shownEmpty_ = false;  // hideAsEmpty since the last query
  bool refocus_ = false;     // the grid had the keys when a refill hid it
  QPointer<QWidget> focusTakenBy_;  // what holds them meanwhile

  std::unique_ptr<Dclass> source_;
  mutable QHash<QString, QHash<QString, int>> widthNotes_;  // by table (lower case): its text columns' widths
  QString connectionString_;
  QString sql_;
  SqlParams sqlParams_;
  std::vector<std::pair<int, QString>> pictures_;
  bool givenRecordset_ = false;
  bool givenLoaded_ = false;  // the given rows are in the grid as the pictures stand: the next Refresh need not lay them out again
  std::vector<ReportColumnInfo> columnInfo_;

  std::vector<int> hidden_{0};
  std::vector<int> totals_;
  mutable std::optional<CharWidths> charWidths_;  // the grid font's widths, made when first measured
  mutable QFont charWidthsFont_;
  std::vector<QString> totalTexts_;  // the totals' texts, by position in totals_ (Rebind)
  std::vector<int> explicitWidths_;  // twips per grid column, 0 = automatic
  std::vector<int> widths_;          // laid-out twips per grid column
  std::vector<int> askedWidths_;     // what each column asks, twips (LayoutGrid)
  std::vector<int> leastWidths_;     // the least a text column takes, twips; 0 for a fixed column
  int askedHeightPx_ = 0;            // the grid's height for its rows, up to VisibleRows
  std::vector<ColumnKind> kinds_;
  struct SavedColours {
    QColor back, fore;
  };
  std::vector<SavedColours> savedColours_;
  int highlightRow_ = 0;
  int highlightCol_ = 0;
  int currentColumn_ = 0;
  int dateDirection_ = 0;  // 0 ascending, 1 descending
  int lastSortColumn_ = 0;
  bool lastSortDescending_ = false;
  int rowMark_ = 0;
  int mouseRow_ = 0;
  int mouseCol_ = 0;
  int visibleRows_ = 15;
  int decimals_ = 2;
  int selectionMode_ = 0;
  bool enabled_ = true;
  bool gridVisible_ = true;
  bool focusRect_ = false;
  bool allowSorting_ = true;
  int allowUserResizing_ = 0;
  int backStyle_ = 0;
  int borderStyle_ = 1;
  int totalTop_ = 0;
  int gridWidthTwips_ = 0;
  int mergeCells_ = 0;
  std::vector<int> mergeCols_, mergeRows_;
  std::vector<std::pair<int, int>> mergeKeys_;  // column, key column
  int gridLines_ = 1;
  int gridLinesFixed_ = 2;
  QColor gridColorFixed_;
  bool horizontalBar_ = false;
  bool verticalBar_ = false;
};
