// The shared pieces of the master screens: the exit question and the scratch lines of the
// opening screens.
#include <QTest>

#include "data/dclass.h"
#include "data/globals.h"
#include "masters/listscreenkit.h"
#include "masters/openingscreens.h"
#include "testenv.h"

namespace {

class ListScreenKitTest : public CompanyTest {};

// The question must name the pending action (a delete is not a save) and only Yes may close.
TEST_F(ListScreenKitTest, ExitQuestionNamesTheActionAndOnlyYesLeaves) {
  struct Case {
    QString mode;
    MsgAnswer answer;
    QString text;
    bool leaves;
  };
  const Case cases[] = {
      {"I", MsgAnswer::Yes, "Do You Want To Exit Without Save ?", true},
      {"M", MsgAnswer::No, "Do You Want To Exit Without Save ?", false},
      {"D", MsgAnswer::Yes, "Do You Want To Exit Without Delete ?", true},
      {"D", MsgAnswer::No, "Do You Want To Exit Without Delete ?", false},
  };
  for (const Case& c : cases) {
    messages().answer(c.answer);
    EXPECT_EQ(MayExitRecordMaster(c.mode), c.leaves) << c.mode.toStdString();
    EXPECT_EQ(messages().last(), c.text);
  }
}

// Removing a scratch line must touch only that screen's line on this workstation: another
// screen's lines, or another workstation's under the same number, stay.
TEST_F(ListScreenKitTest, ScratchRemoveKeepsOtherScreensAndWorkstations) {
  OpeningScratch mine(QStringLiteral("tempprod"));
  OpeningScratch other(QStringLiteral("tempprod"));
  gDb->exsql("insert into tempprod (rowid, product, trnno, partname) values (1, 'a', ?, ?), (2, 'b', ?, ?), "
             "(3, 'c', ?, 'OTHERPC')",
             {mine.trnno(), gMachine, other.trnno(), gMachine, mine.trnno()});
  EXPECT_TRUE(mine.remove(1));
  EXPECT_TRUE(mine.remove(2));
  EXPECT_TRUE(mine.remove(3));
  EXPECT_EQ(gDb->scalar("select group_concat(product, '') from (select product from tempprod order by rowid)")
                .toString(),
            "bc");
}

}  // namespace
