// The window a printed report opens in: the pages as they will print, paged through with
// the keyboard or the toolbar, printed to a printer or saved as a PDF file.
#pragma once

#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QWidget>
#include <memory>

struct RenderedReport;

class ReportPreview : public QWidget {
  Q_OBJECT
 public:
  explicit ReportPreview(std::shared_ptr<const RenderedReport> report, QWidget* parent = nullptr);
  ~ReportPreview() override;
  int pageCount() const;
  int currentPage() const;
  void showPage(int page);
  // Saves the report as a PDF file at `path`; false when it could not be written.
  bool saveAsPdf(const QString& path);

 private:
  void paintPages(QPrinter* printer);
  void printToPrinter();
  void chooseAndSavePdf();
  void updatePageLabel();

  std::shared_ptr<const RenderedReport> report_;
  std::unique_ptr<QPrinter> printer_;  // the preview paints on it; outlives the view
  QPrintPreviewWidget* view_ = nullptr;
  QLabel* pageLabel_ = nullptr;
};

// Opens a preview window of its own for the report (not modal: the user goes on working).
ReportPreview* ShowReportPreview(std::shared_ptr<const RenderedReport> report);
