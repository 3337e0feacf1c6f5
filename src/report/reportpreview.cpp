// The report preview window; see reportpreview.h.
#include "report/reportpreview.h"

#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "report/reportrenderer.h"

namespace {
// Makes the printer match the laid-out report: full page with zero margins so the report's
// millimetre positions are measured from the paper's corner, and an exact page size so a custom
// size is not replaced by the nearest standard one. Both the preview's printer and each real print
// are set up here.
void setUpPrinter(QPrinter& printer, const RenderedReport& report) {
  printer.setFullPage(true);
  printer.setPageSize(QPageSize(report.pageSize, QPageSize::Millimeter, QString(),
                                QPageSize::ExactMatch));
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
  printer.setDocName(report.title);
}
}  // namespace

ReportPreview::ReportPreview(std::shared_ptr<const RenderedReport> report, QWidget* parent)
    : QWidget(parent, Qt::Window), report_(std::move(report)) {
  setObjectName(QStringLiteral("ReportPreview"));
  setWindowTitle(report_->title);
  setAttribute(Qt::WA_DeleteOnClose);

  // The view keeps only a pointer to this printer, so it is held in printer_ and the destructor
  // removes the view first.
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  setUpPrinter(*printer_, *report_);
  view_ = new QPrintPreviewWidget(printer_.get(), this);
  view_->setObjectName(QStringLiteral("view"));
  // The view asks for its pages through paintRequested each time it rebuilds; each previewChanged
  // refreshes the page label.
  connect(view_, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPages);
  connect(view_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::updatePageLabel);

  auto* bar = new QToolBar(this);
  // One toolbar action with its text as its object name, so it can be found by that text; slot is
  // any callable run on triggered.
  auto add = [&](const QString& text, QKeySequence key, auto slot) {
    QAction* a = bar->addAction(text);
    a->setShortcut(key);
    a->setObjectName(text);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  add(QStringLiteral("Print"), QKeySequence::Print, [this] { printToPrinter(); });
  add(QStringLiteral("Save as PDF"), QKeySequence::Save, [this] { chooseAndSavePdf(); });
  bar->addSeparator();
  add(QStringLiteral("First"), QKeySequence(Qt::Key_Home), [this] { showPage(1); });
  // Previous and Next go through showPage, which clamps, so on the first or last page they leave
  // the view where it is.
  add(QStringLiteral("Previous"), QKeySequence(Qt::Key_PageUp), [this] { showPage(currentPage() - 1); });
  add(QStringLiteral("Next"), QKeySequence(Qt::Key_PageDown), [this] { showPage(currentPage() + 1); });
  add(QStringLiteral("Last"), QKeySequence(Qt::Key_End), [this] { showPage(pageCount()); });
  pageLabel_ = new QLabel(bar);
  pageLabel_->setObjectName(QStringLiteral("pageLabel"));
  bar->addWidget(pageLabel_);
  bar->addSeparator();
  add(QStringLiteral("Zoom In"), QKeySequence::ZoomIn, [this] { view_->zoomIn(); });
  add(QStringLiteral("Zoom Out"), QKeySequence::ZoomOut, [this] { view_->zoomOut(); });
  add(QStringLiteral("Fit Width"), QKeySequence(Qt::CTRL | Qt::Key_0), [this] { view_->fitToWidth(); });
  bar->addSeparator();
  add(QStringLiteral("Close"), QKeySequence(Qt::Key_Escape), [this] { close(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar);
  layout->addWidget(view_);
  resize(900, 1000);
  // The pages are painted once now, before fitting to width, so the view has pages to fit.
  view_->updatePreview();
  view_->fitToWidth();
}

// The view does not own the printer it paints on, so it goes before the printer does.
ReportPreview::~ReportPreview() { delete view_; }

int ReportPreview::pageCount() const { return static_cast<int>(report_->pages.size()); }
int ReportPreview::currentPage() const { return view_->currentPage(); }

void ReportPreview::showPage(int page) {
  // Kept within 1..pageCount, with the upper bound never below 1; on a 3-page report page 0 shows
  // page 1 and page 7 shows page 3.
  view_->setCurrentPage(std::clamp(page, 1, std::max(1, pageCount())));
  updatePageLabel();
}

void ReportPreview::updatePageLabel() {
  pageLabel_->setText(QStringLiteral(" Page %1 of %2 ").arg(currentPage()).arg(pageCount()));
}

void ReportPreview::paintPages(QPrinter* printer) { PaintReport(*report_, *printer); }

void ReportPreview::printToPrinter() {
  // Printing uses a fresh printer set up the same way, so the choices made in the print dialog
  // leave the preview's printer unchanged.
  QPrinter printer(QPrinter::HighResolution);
  setUpPrinter(printer, *report_);
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  if (!PaintReport(*report_, printer))
    MsgBox(QStringLiteral("The report could not be printed."), MsgButtons::Ok, MsgIcon::Exclamation);
}

bool ReportPreview::saveAsPdf(const QString& path) { return WriteReportPdf(*report_, path); }

void ReportPreview::chooseAndSavePdf() {
  QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"),
                                              report_->title + QStringLiteral(".pdf"),
                                              QStringLiteral("PDF file (*.pdf)"));
  if (path.isEmpty()) return;
  // Adds ".pdf" only when the name does not already end with it in any letter case: "june" becomes
  // "june.pdf", "June.PDF" stays.
  if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  if (!saveAsPdf(path))
    MsgBox(QStringLiteral("The report could not be saved as %1.").arg(path), MsgButtons::Ok,
           MsgIcon::Exclamation);
}

ReportPreview* ShowReportPreview(std::shared_ptr<const RenderedReport> report) {
  auto* window = new ReportPreview(std::move(report));  // deletes itself when closed
  // Most of the display it opens on, in its middle, and never beyond it (room is left for
  // the window's own frame).
  if (const QScreen* display = QGuiApplication::primaryScreen()) {
    const QRect area = display->availableGeometry();
    // Shrinks to the display's free area less 40 by 60; on a 1280 by 984 area the 900 by 1000
    // window becomes 900 by 924, the width untouched.
    window->resize(window->size().boundedTo(area.size() - QSize(40, 60)));
    // Centres the window on that free area after it has been sized.
    window->move(area.center() - window->rect().center());
  }
  window->show();
  // The window is not modal, so it is brought to the front and given the focus explicitly.
  window->raise();
  window->activateWindow();
  return window;
}
