// What the production tests share: a finished product with its bill of materials, further
// products, and the stored lines of a production read back as text.
#pragma once

#include <QString>

#include "data/dclass.h"
#include "data/globals.h"
#include "slipfixture.h"

namespace productionfixture {
// "Gear Box" (FG1) takes 2.5 Gear Wheel and 0.75 Shaft per box; "Pump" (FG2) takes 4 Bolt.
// "Washer" belongs to no bill of materials.
inline void BillsOfMaterials() {
  slipfixture::Product("FG1", "Gear Box", 900, 700, "Nos");
  slipfixture::Product("FG2", "Pump", 1500, 1200, "Nos");
  slipfixture::Product("C01", "Gear Wheel", 50, 40, "Nos");
  slipfixture::Product("C02", "Shaft", 80, 60, "Nos");
  slipfixture::Product("C03", "Bolt", 2, 1, "Nos");
  slipfixture::Product("C04", "Washer", 1, 0.5, "Nos");
  for (const auto& [finished, component, qty] :
       {std::tuple{"FG1", "C01", 2.5}, std::tuple{"FG1", "C02", 0.75}, std::tuple{"FG2", "C03", 4.0}})
    gDb->exsql("insert into proddets (prodid, prodid2, ppcsqty) values (?, ?, ?)", {finished, component, qty});
}

// The stock lines of a voucher: "srno:prodid:qty:IssRec" in line order.
inline QString StockLines(long long vno) {
  return gDb
      ->scalar("select group_concat(srno || ':' || prodid || ':' || qty || ':' || IssRec, ',') from "
               "(select * from invstk where vno = ? order by srno)",
               {vno})
      .toString();
}
}  // namespace productionfixture
