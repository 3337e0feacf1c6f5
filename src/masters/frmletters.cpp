// Letter and document texts; see frmletters.h.
#include "masters/frmletters.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "data/globals.h"
#include "masters/listscreenkit.h"
#include "platform/messages.h"
#include "ui/screentools.h"

// The kind of text, with its caption, code and field names, comes from LetterKindFor applied to
// the opener's value.
LetterTextsScreen::LetterTextsScreen(const QString& typeOfText, QWidget* parent)
    : QWidget(parent), kind_(LetterKindFor(typeOfText)) {
  setObjectName(QStringLiteral("frmUDFText"));
  setWindowTitle(kind_.caption);
  move(0, 0);
  buildScreen();
  SetKeyHints(this, QStringLiteral(" F1 - Help   F5 - Save   Esc - Exit "));
  showLines();
}

void LetterTextsScreen::buildScreen() {
  auto* layout = new QVBoxLayout(this);
  // One handler serves both the toolbar buttons and the function keys.
  const auto onButton = SaveExitHandler({[this] { save(); }, [this] { CloseScreen(this); }});
  toolbar_ = MakeKeyToolbar(this, QStringLiteral("Toolbarcmp"), {{"Save", "Save"}, {"HELP", "Help"}, {"Exit", "Exit"}},
                            onButton);
  layout->addWidget(toolbar_);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  fieldList_ = new QComboBox(this);
  fieldList_->setObjectName(QStringLiteral("Combo"));
  // Each item carries its field index as data.
  for (int i = 0; i < kind_.fields.size(); ++i) fieldList_->addItem(kind_.fields[i], i);
  // No field is chosen at first, so addOrUpdate refuses lines until one is chosen.
  fieldList_->setCurrentIndex(-1);
  form->addRow(QStringLiteral("Field "), fieldList_);
  lineNo_ = new QLabel(this);
  lineNo_->setObjectName(QStringLiteral("Label(1)"));
  line_ = new QLineEdit(this);
  line_->setObjectName(QStringLiteral("Text(0)"));
  form->addRow(lineNo_, line_);

  const ButtonRow buttons = AddInsertDeleteButtons(this, layout);
  add_ = buttons.first;
  remove_ = buttons.second;
  grid_ = MakeBufferGrid(this, QStringLiteral("DBGrid"), {"No.", "Text"});
  FitGridColumns(grid_, 3, 1);
  layout->addWidget(grid_);

  connect(fieldList_, &QComboBox::activated, this, &LetterTextsScreen::chooseField);
  connect(add_, &QPushButton::clicked, this, &LetterTextsScreen::addOrUpdate);
  connect(remove_, &QPushButton::clicked, this, &LetterTextsScreen::removePicked);
  connect(grid_, &QTableWidget::itemSelectionChanged, this, &LetterTextsScreen::onGridSelection);
  WatchMasterKeys(this, toolbar_, SaveExitKeys(), onButton);
}

void LetterTextsScreen::chooseField(int index) {
  if (index < 0 || index >= kind_.fields.size()) return;
  field_ = index;
  line_->clear();
  // The buffer is replaced by the stored lines of the chosen field, and any line picked earlier is
  // forgotten.
  lines_ = LoadLetterLines(kind_.code, field_);
  picked_ = -1;
  changed_ = false;
  lineNo_->setNum(nextLineNo());
  showLines();
}

void LetterTextsScreen::showLines() {
  std::vector<QStringList> cells;
  for (const LetterLine& line : lines_) cells.push_back({QString::number(line.no), line.text});
  FillBufferGrid(grid_, cells);
}

void LetterTextsScreen::onGridSelection() {
  const int row = SelectedGridRow(grid_);
  // A selection outside the buffer, such as an emptied grid, is ignored.
  if (row < 0 || row >= static_cast<int>(lines_.size())) return;
  picked_ = row;
  line_->setText(lines_[row].text);
  lineNo_->setNum(lines_[row].no);
}

void LetterTextsScreen::afterEdit() {
  line_->clear();
  lineNo_->setNum(nextLineNo());
  picked_ = -1;
  changed_ = true;
  // Once lines are entered, the field is saved before another can be chosen.
  fieldList_->setEnabled(lines_.empty());
  showLines();
  line_->setFocus();
}

void LetterTextsScreen::addOrUpdate() {
  if (field_ < 0) {
    MsgBox(QStringLiteral("Select Field "), MsgButtons::Ok);
    return;
  }
  if (line_->text().trimmed().isEmpty()) {
    MsgBox(QStringLiteral(" Enter Vaild Data"), MsgButtons::Ok);
    return;
  }
  // The number comes from the label, and the text is trimmed and cut to kLetterLineWidth. A picked
  // line is replaced in place; otherwise the line is appended.
  const LetterLine line{lineNo_->text().toInt(), line_->text().trimmed().left(kLetterLineWidth)};
  if (picked_ >= 0 && picked_ < static_cast<int>(lines_.size())) lines_[picked_] = line;
  else lines_.push_back(line);
  // A stable sort keeps lines with equal numbers in their order of entry, the earlier one first.
  std::stable_sort(lines_.begin(), lines_.end(),
                   [](const LetterLine& a, const LetterLine& b) { return a.no < b.no; });
  afterEdit();
}

void LetterTextsScreen::removePicked() {
  // With no line picked, Remove only returns focus to the text box.
  if (picked_ >= 0) {
    RemoveLetterLine(lines_, picked_);
    afterEdit();
    return;
  }
  line_->setFocus();
}

void LetterTextsScreen::save() {
  // A field whose lines were all removed still counts as changed, so it can be saved with no
  // lines.
  if (lines_.empty() && !changed_) {
    MsgBox(QStringLiteral("Enter Valid Data"), MsgButtons::Ok, MsgIcon::Information);
    return;
  }
  // A save that rolled back keeps the chosen field and its lines on the screen.
  if (!SaveLetterLines(kind_.code, field_, lines_)) return;
  // After a successful save no field is chosen and the buffer is empty, so the next field starts
  // fresh.
  field_ = -1;
  fieldList_->setCurrentIndex(-1);
  fieldList_->setEnabled(true);
  lineNo_->clear();
  lines_.clear();
  changed_ = false;
  picked_ = -1;
  showLines();
}
