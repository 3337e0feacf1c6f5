// The batch picker on a real company file: which batches it lists and how each line reads,
// the preselected batch, and what choosing and going back write into the calling line.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "pharmacy/core/batchlist.h"
#include "pharmacy/frmbatch.h"
#include "testenv.h"

namespace {

class BatchPickerTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    const char* rows =
        "insert into stackedPH (prodid, batchno, expdate, qty, qtybal, rate, mrp, wsalepr, schrate) values "
        "('P1', 'B1', '03-2011', 110, 0, 12, 15, 11, 0.1), "
        "('P1', 'EMPTY', '04-2011', 10, 10, 12, 15, 11, 0), "
        "('P1', 'OVER', '04-2011', 10, 12, 12, 15, 11, 0), "
        "('P1', 'LONGBATCH12345', null, 5, 1, 14, null, null, null), "
        "('P1', 'B1', '05-2011', 20, 5, 13, 16, 12, 0), "
        "('P2', 'X1', '05-2011', 20, 0, 13, 16, 12, 0)";
    gDb->exsql(QString::fromLatin1(rows));
  }
};

// Guards: only batches with a balance above 0 are listed, in the table's order, each line
// fixed-width under the heading ("SCH%" 10.00 for a ratio of 0.1, right against the rate;
// blanks for empty values).
TEST_F(BatchPickerTest, ListsBatchesWithABalanceInFixedColumns) {
  EXPECT_EQ(BatchListHeading(), QStringLiteral("BATCH        EXPIRY           MRP    WPRICE      RATE SCH%     QTY."));
  const std::vector<BatchChoice> c = BatchChoices(QStringLiteral("P1"));
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].line, QStringLiteral("B1           03-2011        15.00     11.00     12.0010.00   110.00"));
  EXPECT_EQ(c[1].batchno, QStringLiteral("LONGBATCH12345"));
  EXPECT_EQ(c[1].line, QStringLiteral("LONGBATCH123") + QString(36, QLatin1Char(' ')) + QStringLiteral("14.00") +
                           QString(10, QLatin1Char(' ')) + QStringLiteral("4.00"));
  EXPECT_EQ(c[2].line.mid(23, 10), QStringLiteral("     16.00"));
  EXPECT_DOUBLE_EQ(c[2].rate, 13);
  // A figure wider than its field keeps its rightmost characters.
  EXPECT_EQ(BatchListLine(QStringLiteral("B"), {}, 123456789.5, {}, {}, 12.3456, 0).mid(23, 10), QStringLiteral("3456789.50"));
  EXPECT_EQ(BatchListLine(QStringLiteral("B"), {}, {}, {}, {}, 12.3456, 0).mid(53, 5), QStringLiteral("34.56"));
}

// Guards: the dialog preselects the line's own batch (number and rate), writes the picked
// row's full number and rate back and calls the screen back; Esc writes and calls nothing.
TEST_F(BatchPickerTest, ChoosingWritesThePickedBatchBack) {
  QLabel label;
  label.setText(QStringLiteral("B1"));
  label.setProperty("Rate", 13.0);
  int calls = 0;
  FrmBatch dlg;
  dlg.lblBatch = &label;
  dlg.batchDetails = [&] { ++calls; };
  dlg.Prodid = QStringLiteral("P1");
  dlg.show();
  auto* list = dlg.findChild<QComboBox*>(QStringLiteral("dbcBatch"));
  ASSERT_NE(list, nullptr);
  QTRY_COMPARE(list->count(), 3);
  EXPECT_EQ(list->currentIndex(), 2);  // the second B1, at rate 13
  QTRY_VERIFY(list->view()->isVisible());
  list->hidePopup();

  list->setCurrentIndex(1);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(label.text(), QStringLiteral("LONGBATCH12345"));
  EXPECT_EQ(label.property("Tag").toString(), QStringLiteral("LONGBATCH12345"));
  EXPECT_DOUBLE_EQ(label.property("Rate").toDouble(), 14);

  dlg.show();
  QTRY_VERIFY(list->view()->isVisible());
  list->hidePopup();
  EXPECT_EQ(list->currentIndex(), 1);
  list->setCurrentIndex(0);
  QTest::keyClick(list, Qt::Key_Escape);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(label.text(), QStringLiteral("LONGBATCH12345"));
}

}  // namespace
