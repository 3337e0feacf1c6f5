-- Orvessa company database, as delivered.
--
-- Every company file is made from this script: the masters, the voucher
-- tables, the per-workstation scratch tables, the saved queries (views), the
-- chart of account groups, the built-in accounts, the document-number series,
-- the one row of company settings and the first user.  The program never
-- creates a company file itself; its open-time upgrade only adds columns, and
-- every column it would add is already here.
--
-- Conventions:
--   * Text columns compare without regard to letter case (COLLATE NOCASE).
--     Where the program relies on a width, the width is given in a comment
--     ("width n"); SQLite itself does not enforce it.
--   * Dates are ISO text "yyyy-mm-dd" (date and time "yyyy-mm-dd hh:mm:ss"),
--     so that they compare and sort as text.
--   * Yes/No columns hold -1 (yes) or 0 (no).  The switches of `company`,
--     `salepur.roundoff` and the like are numbers holding 1 or 0, as the
--     screens write them.
--   * Amounts and quantities are REAL.
--   * Scratch tables are keyed by the workstation name in `partname` and, for
--     entry screens, by the screen's transaction number in `trnno`.
--
-- The script holds no transaction of its own: the tool that runs it wraps it
-- in one.

------------------------------------------------------------------------------
-- Company settings and users
------------------------------------------------------------------------------

-- The one row of company settings.  Switches hold 1 (ticked) or 0.
CREATE TABLE company (
  compid          TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,   -- width 6
  phone           TEXT COLLATE NOCASE,                        -- width 30
  faxno           TEXT COLLATE NOCASE,                        -- width 30 (drug licence number in the pharmacy trade)
  emailno         TEXT COLLATE NOCASE,                        -- width 50
  website         TEXT COLLATE NOCASE,                        -- width 50
  Countryname     TEXT COLLATE NOCASE,                        -- width 30
  state           TEXT COLLATE NOCASE,                        -- width 5, a state.stateid
  itno            TEXT COLLATE NOCASE,                        -- width 20, PAN
  lstno           TEXT COLLATE NOCASE,                        -- width 20, TIN (local sales tax)
  cstno           TEXT COLLATE NOCASE,                        -- width 20, GST/CST number
  tinno           TEXT COLLATE NOCASE,                        -- width 20
  Greetings       TEXT COLLATE NOCASE,                        -- width 100, "Remark" printed on invoices
  ffryr           TEXT,                                       -- financial year from
  ftoyr           TEXT,                                       -- financial year to
  invstk          INTEGER DEFAULT 0,                          -- invoice even when stock goes below 0
  crinv           INTEGER DEFAULT 0,                          -- invoice even above the credit limit
  MultiTax        INTEGER DEFAULT 0,
  roundoff        INTEGER DEFAULT 0,                          -- round off sales invoices
  packyn          INTEGER DEFAULT 0,                          -- products come in packings
  vatapp          INTEGER DEFAULT 0,
  alloweditdays   REAL DEFAULT 0,
  StkCalcBasis    INTEGER DEFAULT 0,                          -- 0 FIFO, 1 LIFO, 2 weighted average, 3 last purchase, 4 last sale, 5 manual
  ProdHelp        TEXT COLLATE NOCASE DEFAULT 'N',            -- width 1: 'N' name first, 'C' code first
  CodeHelp        TEXT COLLATE NOCASE DEFAULT 'N',            -- width 1
  BranchYn        INTEGER DEFAULT 0,
  MultiUnitYn     INTEGER DEFAULT 0,
  Kiranayn        INTEGER DEFAULT 0,                          -- grocery trade
  tExcApp         INTEGER DEFAULT 0,                          -- excise: traders
  mExcApp         INTEGER DEFAULT 0,                          -- excise: manufacturers
  excisecat       INTEGER DEFAULT 2,                          -- 1 traders, otherwise 2
  range           TEXT COLLATE NOCASE,                        -- width 30
  division        TEXT COLLATE NOCASE,                        -- width 30
  Collect         TEXT COLLATE NOCASE,                        -- width 30
  ecno            TEXT COLLATE NOCASE,                        -- width 20
  cexrgno         TEXT COLLATE NOCASE,                        -- width 20
  plano           TEXT COLLATE NOCASE,                        -- width 20
  chapterno       TEXT COLLATE NOCASE,                        -- width 30
  exgoods         TEXT COLLATE NOCASE,                        -- width 50
  Expnoteno       TEXT COLLATE NOCASE,                        -- width 30
  st37            TEXT COLLATE NOCASE,                        -- width 20
  ccdetail        INTEGER DEFAULT 0,
  Multicurr       INTEGER DEFAULT 0,
  defaultcurr     TEXT COLLATE NOCASE,                        -- width 10
  BASEcurr        TEXT COLLATE NOCASE,                        -- width 10
  budgettype      INTEGER DEFAULT 0,                          -- 0 monthly, 1 quarterly, 2 annually
  weeklyholiday1  TEXT COLLATE NOCASE,                        -- width 10
  weeklyholiday2  TEXT COLLATE NOCASE,                        -- width 10
  CommOn          TEXT COLLATE NOCASE,                        -- width 2; commission settings hold list positions
  CommAgent       TEXT COLLATE NOCASE,                        -- width 2
  CommPay         TEXT COLLATE NOCASE,                        -- width 2
  CommPaid        TEXT COLLATE NOCASE,                        -- width 2
  CommSlab        TEXT COLLATE NOCASE,                        -- width 2
  CommRateFixed   TEXT COLLATE NOCASE,                        -- width 2
  CommRateType    TEXT COLLATE NOCASE,                        -- width 2
  CommRateAgent   TEXT COLLATE NOCASE,                        -- width 2
  CommRatePercent REAL DEFAULT 0,
  Logo            BLOB,                                       -- company logo picture
  gprofit         REAL DEFAULT 0                              -- net profit (+) or loss (-) of the last trading account
);

-- Users of this company.  The password is a libsodium crypto_pwhash_str
-- (Argon2id) string, never the password itself.
CREATE TABLE users (
  UserId        TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 6
  UserName      TEXT COLLATE NOCASE,                       -- width 30
  Password      TEXT COLLATE NOCASE,                       -- width 128; a hash string, never compared in SQL
  lastlogin     TEXT,                                      -- date and time
  lastlogout    TEXT,                                      -- date and time
  Tmplastlogout TEXT,                                      -- date and time
  logon         INTEGER DEFAULT 0                          -- yes/no: logged in
);

------------------------------------------------------------------------------
-- Chart of accounts
------------------------------------------------------------------------------

-- Account groups.  Balance-sheet groups begin with "B"; the trading and
-- profit-and-loss accounts read TE01, TE02, TE03, TI01, PE01 and PI01.
-- ALIE is the group's class letter: A asset, L liability, I income, E expense.
CREATE TABLE grpmst (
  grpid   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 5
  grpname TEXT COLLATE NOCASE,                       -- width 50
  ALIE    TEXT COLLATE NOCASE                        -- width 1
);

-- Ledger accounts, customers (group BA025) and suppliers (group BL023).
CREATE TABLE accmst (
  accid    TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 6; new keys "#00001" ...
  AcName   TEXT COLLATE NOCASE,                       -- width 50
  Adr1     TEXT COLLATE NOCASE,                       -- width 50
  Adr2     TEXT COLLATE NOCASE,                       -- width 50
  Adr3     TEXT COLLATE NOCASE,                       -- width 50
  CAT      TEXT COLLATE NOCASE,                       -- width 1: T trading, B balance sheet, P profit and loss
  grpid    TEXT COLLATE NOCASE,                       -- width 5, a grpmst.grpid
  stcd     TEXT COLLATE NOCASE,                       -- width 6: tax account (and tax class) of a sales or purchase account
  frm      TEXT COLLATE NOCASE,                       -- width 10: statutory form type of a sales or purchase account
  st       REAL DEFAULT 0,                            -- tax per cent of a sales or purchase account
  acode    TEXT COLLATE NOCASE,                       -- width 15
  ro       INTEGER DEFAULT 0,                         -- yes/no: built-in account
  cdamt    REAL DEFAULT 0,                            -- credit limit
  CdTime   REAL DEFAULT 0,                            -- credit days
  Rint     REAL DEFAULT 0,                            -- interest per cent (BRISEL: discount per cent)
  StNo     TEXT COLLATE NOCASE,                       -- width 30
  CstNo    TEXT COLLATE NOCASE,                       -- width 30
  PAN      TEXT COLLATE NOCASE,                       -- width 30
  BnkNm    TEXT COLLATE NOCASE,                       -- width 50
  Ref4     TEXT COLLATE NOCASE,                       -- width 50, transport
  CPer     TEXT COLLATE NOCASE,                       -- width 50, contact person
  TLNo     TEXT COLLATE NOCASE,                       -- width 30
  FaxN     TEXT COLLATE NOCASE,                       -- width 30
  Email    TEXT COLLATE NOCASE,                       -- width 50
  Mobl     TEXT COLLATE NOCASE,                       -- width 30
  TLXN     TEXT COLLATE NOCASE,                       -- width 30 (drug licence number in the pharmacy trade)
  cityid   TEXT COLLATE NOCASE,                       -- width 5, a city.areaid
  regno    TEXT COLLATE NOCASE,                       -- width 30
  eccno    TEXT COLLATE NOCASE,                       -- width 30
  range    TEXT COLLATE NOCASE,                       -- width 30
  division TEXT COLLATE NOCASE,                       -- width 30
  collect  TEXT COLLATE NOCASE,                       -- width 30
  tinno    TEXT COLLATE NOCASE,                       -- width 30
  areaid   TEXT COLLATE NOCASE,                       -- width 5, district
  StateId  TEXT COLLATE NOCASE                        -- width 5
);

------------------------------------------------------------------------------
-- Products
------------------------------------------------------------------------------

CREATE TABLE Products (
  prodid     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 6; new keys "#00001" ...
  ProdName   TEXT COLLATE NOCASE,                       -- width 50
  Pr         REAL DEFAULT 0,                            -- cost price
  Price      REAL DEFAULT 0,                            -- sale price
  UM         TEXT COLLATE NOCASE,                       -- width 10
  MinL       REAL DEFAULT 0,
  MaxL       REAL DEFAULT 0,
  OrdL       REAL DEFAULT 0,
  prodcat    TEXT COLLATE NOCASE,                       -- width 1: F finished goods, R raw material
  prodbrand  TEXT COLLATE NOCASE,                       -- width 5, a brand.brandid
  prodmake   TEXT COLLATE NOCASE,                       -- width 5, a make.makeid
  partno     TEXT COLLATE NOCASE,                       -- width 30
  Logo       TEXT COLLATE NOCASE,                       -- full path of the product's picture file
  tarrif     TEXT COLLATE NOCASE,                       -- width 30
  TaxCode    TEXT COLLATE NOCASE,                       -- width 6
  TaxCodeCST TEXT COLLATE NOCASE,                       -- width 6
  ProdName2  TEXT COLLATE NOCASE,                       -- width 40
  Weight     REAL DEFAULT 0,
  -- pharmacy trade
  acost      REAL DEFAULT 0,
  wsp        REAL DEFAULT 0,
  excise     REAL DEFAULT 0,
  mrp        REAL DEFAULT 0,
  surch      REAL DEFAULT 0,
  stax       REAL DEFAULT 0,
  sdis       REAL DEFAULT 0,
  pdis       REAL DEFAULT 0,
  free       REAL DEFAULT 0,
  freeon     REAL DEFAULT 0,
  prodtype   TEXT COLLATE NOCASE,                       -- width 1: F free, P paid, T taxable
  batchsch   TEXT COLLATE NOCASE                        -- width 1: Y, N
);

-- Packings of a product.
CREATE TABLE ProdPack (
  prodid TEXT COLLATE NOCASE,  -- width 6
  packid TEXT COLLATE NOCASE,  -- width 5
  salepr REAL DEFAULT 0,
  costpr REAL DEFAULT 0,
  stkih  REAL DEFAULT 0,       -- opening stock in hand
  rate   REAL DEFAULT 0
);

-- Bill of materials of a product, or its lens-power pairs in the optical trade.
CREATE TABLE proddets (
  prodid  TEXT COLLATE NOCASE,  -- width 6
  prodid2 TEXT COLLATE NOCASE,  -- width 6, raw material
  ppcsqty REAL DEFAULT 0,       -- raw quantity per one finished unit
  prodidS TEXT COLLATE NOCASE,  -- width 6, sphere power (ProductGroup.GroupId)
  prodidC TEXT COLLATE NOCASE   -- width 6, cylinder power (ProductCategory.CatId)
);

-- Lens powers of the optical trade.
CREATE TABLE ProductGroup (      -- sphere powers
  GroupId   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 6
  GroupName TEXT COLLATE NOCASE,                       -- width 20
  Typ       TEXT COLLATE NOCASE                        -- width 1: Y positive, N negative
);

CREATE TABLE ProductCategory (   -- cylinder powers
  CatId        TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 6
  CategoryName TEXT COLLATE NOCASE,                       -- width 20
  TYP          TEXT COLLATE NOCASE                        -- width 1: Y positive, N negative
);

-- Vendors of a product with their rates.
CREATE TABLE Product_Details (
  prodid TEXT COLLATE NOCASE,  -- width 6
  accid  TEXT COLLATE NOCASE,  -- width 6
  rate   REAL DEFAULT 0
);

-- Party-wise rates and discounts of products (and, in the pharmacy trade,
-- the party's discount per manufacturer).
CREATE TABLE dismst (
  accid    TEXT COLLATE NOCASE,  -- width 6
  prodid   TEXT COLLATE NOCASE,  -- width 6 (MARROT: rate group; BRISEL: make)
  Rate     REAL,
  discount REAL DEFAULT 0,
  brandid  TEXT COLLATE NOCASE,  -- width 5
  dis      REAL DEFAULT 0,
  excise   REAL DEFAULT 0
);

-- Pharmacy trade: the party's discount per product.
CREATE TABLE accit (
  prodid TEXT COLLATE NOCASE,  -- width 6
  accid  TEXT COLLATE NOCASE,  -- width 6
  dis    REAL DEFAULT 0,
  excise REAL DEFAULT 0
);

-- Rate groups (MARROT edition).
CREATE TABLE GroupRate (
  Rateid    TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 6
  GroupName TEXT COLLATE NOCASE,                       -- width 50
  Rate      REAL DEFAULT 0
);

------------------------------------------------------------------------------
-- Small lists
------------------------------------------------------------------------------

CREATE TABLE city (
  areaid   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 5
  areaname TEXT COLLATE NOCASE,                       -- width 40
  stateid  TEXT COLLATE NOCASE                        -- width 5
);

CREATE TABLE state (
  stateid   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 5
  statename TEXT COLLATE NOCASE                        -- width 40
);

CREATE TABLE distt (
  distid   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 5
  distname TEXT COLLATE NOCASE,                       -- width 40
  stateid  TEXT COLLATE NOCASE                        -- width 5
);

CREATE TABLE make (             -- shown as "Group"
  makeid   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 5
  makename TEXT COLLATE NOCASE                        -- width 40
);

CREATE TABLE brand (
  brandid   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 5
  brandname TEXT COLLATE NOCASE                        -- width 40
);

CREATE TABLE Narrations (
  narid       TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 5
  particulars TEXT COLLATE NOCASE                        -- width 100
);

CREATE TABLE packing (
  packid   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 5
  packname TEXT COLLATE NOCASE,                       -- width 40
  QPerPack REAL DEFAULT 0                             -- quantity per pack
);

CREATE TABLE SalesMan (
  empid       TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 6
  Name        TEXT COLLATE NOCASE,                       -- width 40
  address     TEXT COLLATE NOCASE,                       -- width 100
  email       TEXT COLLATE NOCASE,                       -- width 50
  Mobile      TEXT COLLATE NOCASE,                       -- width 30
  Pager       TEXT COLLATE NOCASE,                       -- width 30
  Dateofbirth TEXT
);

CREATE TABLE Branch (
  Brid   TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 6
  BrName TEXT COLLATE NOCASE,                       -- width 40
  bradd1 TEXT COLLATE NOCASE,                       -- width 50
  bradd2 TEXT COLLATE NOCASE,                       -- width 50
  bradd3 TEXT COLLATE NOCASE                        -- width 50
);

CREATE TABLE currencymst (
  currname       TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 20
  Currtype       TEXT COLLATE NOCASE,                       -- width 1
  dailybuyrated  REAL DEFAULT 0,
  dailysellrated REAL DEFAULT 0
);

------------------------------------------------------------------------------
-- Settings lists and texts
------------------------------------------------------------------------------

-- Document-number series.  A series is identified by (sertype, ser_id).
CREATE TABLE series (
  sername TEXT COLLATE NOCASE,  -- width 20
  vchrno  TEXT COLLATE NOCASE,  -- width 10, the next document number
  ser_id  TEXT COLLATE NOCASE,  -- width 6
  sertype TEXT COLLATE NOCASE,  -- width 10
  tax_rtl REAL                  -- pharmacy trade: 1 tax-invoice series, 2 retail series
);

-- Terms printed on documents, seven lines per document kind.
CREATE TABLE trmsconds (
  vtype TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,  -- width 10
  stype TEXT COLLATE NOCASE,                       -- width 2
  trm1  TEXT COLLATE NOCASE,                       -- width 100
  trm2  TEXT COLLATE NOCASE,                       -- width 100
  trm3  TEXT COLLATE NOCASE,                       -- width 100
  trm4  TEXT COLLATE NOCASE,                       -- width 100
  trm5  TEXT COLLATE NOCASE,                       -- width 100
  trm6  TEXT COLLATE NOCASE,                       -- width 100
  trm7  TEXT COLLATE NOCASE                        -- width 100
);

-- Standard other charges of sales invoices.
CREATE TABLE OtherMaster (
  accid   TEXT COLLATE NOCASE,  -- width 6
  amttype TEXT COLLATE NOCASE,  -- width 4: Add, Less
  atbt    TEXT COLLATE NOCASE,  -- width 10: Before Tax, After Tax
  percnt  REAL DEFAULT 0,
  typ     TEXT COLLATE NOCASE   -- width 10: SALE
);

-- Letter and document texts, one row per line.
CREATE TABLE reminder (
  type        TEXT COLLATE NOCASE,  -- width 4
  subtype     INTEGER DEFAULT 0,
  srno        INTEGER DEFAULT 0,
  Particulars TEXT COLLATE NOCASE   -- width 120
);

------------------------------------------------------------------------------
-- Vouchers
------------------------------------------------------------------------------

-- The header of every voucher and document.
CREATE TABLE masvoucher (
  vno       INTEGER PRIMARY KEY AUTOINCREMENT,
  Vtype     TEXT COLLATE NOCASE,   -- width 10
  BillNo    TEXT COLLATE NOCASE,   -- width 20
  TrnDate   TEXT,
  DueDate   TEXT,
  Accid     TEXT COLLATE NOCASE,   -- width 6
  EntryDate TEXT,                  -- date and time
  Brid      TEXT COLLATE NOCASE,   -- width 6
  partname  TEXT COLLATE NOCASE,   -- width 30
  trnno     INTEGER DEFAULT 0,
  delmod    INTEGER DEFAULT 0,
  CurrName  TEXT COLLATE NOCASE,   -- width 20
  ConvRateD REAL,
  ConvRateI REAL
);

-- Ledger lines.  A balance is debits minus credits.
CREATE TABLE ldgr (
  vno         INTEGER,
  srno        INTEGER,
  Accid       TEXT COLLATE NOCASE,  -- width 6
  TrnDate     TEXT,
  Damount     REAL DEFAULT 0,
  Camount     REAL DEFAULT 0,
  ochrg       INTEGER DEFAULT 0,    -- 1 on other-charge and post-dated lines
  openb       INTEGER DEFAULT 0,    -- 1 on opening-balance lines
  Particulars TEXT COLLATE NOCASE,  -- width 255
  ChqNo       TEXT COLLATE NOCASE,  -- width 20
  AtBt        TEXT COLLATE NOCASE,  -- width 10
  slcode      TEXT COLLATE NOCASE,  -- width 10
  ChqRet      INTEGER DEFAULT 0,    -- 1 on a returned cheque's lines and its return voucher
  clrdt       TEXT,                 -- bank clearance date
  chqclr      INTEGER DEFAULT 0     -- yes/no: cleared by the bank reconciliation
);

-- Bill header of invoices, notes and challans; one row per voucher.
CREATE TABLE salepur (
  vno         INTEGER,
  Accid       TEXT COLLATE NOCASE,  -- width 6
  SalesId     TEXT COLLATE NOCASE,  -- width 6
  TrnDate     TEXT,
  Duedate     TEXT,
  grdate      TEXT,
  chdate      TEXT,
  orDdate     TEXT,
  ebill       INTEGER DEFAULT 0,    -- 1 excise bill
  billno      TEXT COLLATE NOCASE,  -- width 20
  netsale     REAL DEFAULT 0,
  salesamt    REAL DEFAULT 0,
  salestax    REAL DEFAULT 0,
  billamt     REAL DEFAULT 0,
  empid       TEXT COLLATE NOCASE,  -- width 6
  grno        TEXT COLLATE NOCASE,  -- width 20
  chno        TEXT COLLATE NOCASE,  -- width 20
  ordno       TEXT COLLATE NOCASE,  -- width 20
  transport   TEXT COLLATE NOCASE,  -- width 50
  banker      TEXT COLLATE NOCASE,  -- width 40
  particulars TEXT COLLATE NOCASE,  -- width 255
  roundoff    INTEGER DEFAULT 0,    -- 1 rounded
  commper     REAL DEFAULT 0,
  recdate     TEXT,
  invtype     INTEGER DEFAULT -1,   -- 0 tax invoice, 1 retail invoice, -1 none
  cancel      INTEGER DEFAULT 0,
  -- client editions and export
  Banker2     TEXT COLLATE NOCASE,  -- width 40
  Destination TEXT COLLATE NOCASE,  -- width 50
  CName       TEXT COLLATE NOCASE,  -- width 50
  CAddr1      TEXT COLLATE NOCASE,  -- width 50
  CAddr2      TEXT COLLATE NOCASE,  -- width 50
  CAddr3      TEXT COLLATE NOCASE,  -- width 50
  freight     TEXT COLLATE NOCASE,  -- width 15
  weight      TEXT COLLATE NOCASE,  -- width 15
  PMark       TEXT COLLATE NOCASE,  -- width 15
  Carton      TEXT COLLATE NOCASE,  -- width 5
  Cases       TEXT COLLATE NOCASE,  -- width 5
  InvoiceNo   TEXT COLLATE NOCASE,  -- width 40
  Sfrom       TEXT COLLATE NOCASE,  -- width 30
  Sto         TEXT COLLATE NOCASE,  -- width 30
  CurType     TEXT COLLATE NOCASE,  -- width 20
  -- excise
  prepdt      TEXT,                 -- date and time
  remdt       TEXT,                 -- date and time
  exciseduty  REAL DEFAULT 0,
  cessamount  REAL DEFAULT 0,
  inclduty    INTEGER DEFAULT 0,
  BedPer      REAL DEFAULT 0,
  CessPer     REAL DEFAULT 0,
  BedVal      REAL DEFAULT 0,
  CessVal     REAL DEFAULT 0,
  HEVal       REAL DEFAULT 0,
  -- pharmacy trade
  Vat4        REAL DEFAULT 0,
  VatTax4     REAL DEFAULT 0,
  Vat125      REAL DEFAULT 0,
  Vattax125   REAL DEFAULT 0,
  Vatfree     REAL DEFAULT 0,
  Inclus      TEXT COLLATE NOCASE   -- width 1
);

-- Stock lines.  IssRec "R" goods in, "I" goods out.  One voucher may hold
-- several lines with the same srno.
CREATE TABLE invstk (
  vno       INTEGER,
  srno      INTEGER,
  prodid    TEXT COLLATE NOCASE,   -- width 6
  qty       REAL DEFAULT 0,
  rate      REAL DEFAULT 0,
  disc      REAL DEFAULT 0,
  trndate   TEXT,
  IssRec    TEXT COLLATE NOCASE,   -- width 1
  netrate   REAL DEFAULT 0,
  packid    TEXT COLLATE NOCASE,   -- width 5
  ProdDesc  TEXT COLLATE NOCASE,   -- width 50
  qty_2     REAL DEFAULT 0,        -- reels or nugs
  rateper   INTEGER DEFAULT 0,     -- 0, 1, 2: rate per 1, 40 or 100
  VnoCh     INTEGER DEFAULT 0,     -- source challan
  VnoOrd    INTEGER DEFAULT 0,     -- source order
  TaxCode   TEXT COLLATE NOCASE,   -- width 6
  JobNO     TEXT COLLATE NOCASE,   -- width 20
  narr      TEXT COLLATE NOCASE,   -- width 100
  OtherInfo TEXT COLLATE NOCASE,   -- width 250
  -- optical trade and client editions
  VnoOpt    INTEGER DEFAULT 0,
  Boxno     TEXT COLLATE NOCASE,   -- width 10
  ExtDesc2  TEXT COLLATE NOCASE,   -- width 50
  sprid     TEXT COLLATE NOCASE,   -- width 6
  cylid     TEXT COLLATE NOCASE,   -- width 6
  Model     TEXT COLLATE NOCASE,   -- width 20
  Serial    TEXT COLLATE NOCASE,   -- width 20
  unt       TEXT COLLATE NOCASE,   -- width 10
  qtysm     REAL DEFAULT 0,
  -- export
  NetWt     REAL DEFAULT 0,
  GrosWt    REAL DEFAULT 0,
  Seq       INTEGER DEFAULT 0,
  -- excise
  vnoex     INTEGER,               -- duty-paid stack entry drawn on
  srnoex    INTEGER,
  tduty     REAL DEFAULT 0,
  cessval   REAL DEFAULT 0,
  HECess    REAL DEFAULT 0,
  Rg23pgno  TEXT COLLATE NOCASE,   -- width 10
  Rg23Entry TEXT COLLATE NOCASE,   -- width 10
  -- pharmacy trade
  batchno   TEXT COLLATE NOCASE,   -- width 20
  expdate   TEXT COLLATE NOCASE,   -- width 10, expiry as typed (mm-yyyy)
  costpr    REAL DEFAULT 0,
  eduty     REAL DEFAULT 0,
  salepr    REAL DEFAULT 0,
  wsalepr   REAL DEFAULT 0,
  freeqty   REAL DEFAULT 0,
  mrp       REAL DEFAULT 0,
  fsch      REAL DEFAULT 0,
  Dex       TEXT COLLATE NOCASE,   -- width 1
  BatchDrawn INTEGER               -- an issuing line: -1 it drew on its batch, 0 it found none
                                   -- (a line without a batch number); null on older lines
);

-- Other charges of a bill.
CREATE TABLE purotchrg (
  vno     INTEGER,
  srno    INTEGER,
  accid   TEXT COLLATE NOCASE,  -- width 6
  amt     REAL DEFAULT 0,
  amttype TEXT COLLATE NOCASE,  -- width 4: Add, Less
  atbt    TEXT COLLATE NOCASE,  -- width 10: Before Tax, After Tax
  disc    REAL DEFAULT 0        -- percentage the amount came from
);

-- Tax of a bill per sales or purchase account.
CREATE TABLE salestax (
  vno      INTEGER,
  srno     INTEGER DEFAULT 1,
  salesid  TEXT COLLATE NOCASE,  -- width 6
  amount   REAL DEFAULT 0,
  salestax REAL DEFAULT 0
);

-- Statutory sales-tax forms pending against a bill.
CREATE TABLE openf (
  vno         INTEGER,
  srno        INTEGER DEFAULT 0,    -- also the batch number of forms to issue
  accid       TEXT COLLATE NOCASE,  -- width 6
  form        TEXT COLLATE NOCASE,  -- width 10
  billamt     REAL DEFAULT 0,
  billno      TEXT COLLATE NOCASE,  -- width 20
  trndate     TEXT,
  vtype       TEXT COLLATE NOCASE,  -- width 10
  recd        INTEGER DEFAULT 0,    -- form received or issued
  formno      TEXT COLLATE NOCASE,  -- width 20
  FormIssueDt TEXT,
  descofgood  TEXT COLLATE NOCASE   -- width 100
);

-- Bill-wise settlements: voucher vno1 settles aamt of bill vno2.
CREATE TABLE accrp (
  vno1  INTEGER,
  srno  INTEGER,
  vno2  INTEGER,
  aamt  REAL DEFAULT 0,
  accid TEXT COLLATE NOCASE  -- width 6
);

-- Description lines of service-charge vouchers.
CREATE TABLE SalepurDesc (
  vno   INTEGER,
  Desc1 TEXT COLLATE NOCASE,  -- width 100
  Desc2 TEXT COLLATE NOCASE,  -- width 100
  Desc3 TEXT COLLATE NOCASE,  -- width 100
  Desc4 TEXT COLLATE NOCASE   -- width 100
);

-- Duty-paid stack entries (excise), keyed by (vno, srno) of the receipt line.
CREATE TABLE Stacked (
  vno        INTEGER,
  srno       INTEGER,
  qty        REAL DEFAULT 0,       -- balance quantity
  tduty      REAL DEFAULT 0,       -- balance duty
  cessval    REAL DEFAULT 0,       -- balance cess
  arate      REAL DEFAULT 0,
  eduty      REAL DEFAULT 0,
  dutyunit   REAL DEFAULT 0,
  idmark     TEXT COLLATE NOCASE,  -- width 10
  sRg23pgno  TEXT COLLATE NOCASE,  -- width 15
  srg23entry TEXT COLLATE NOCASE,  -- width 15
  cessper    REAL DEFAULT 0,
  manfid     TEXT COLLATE NOCASE,  -- width 6
  mtpt       TEXT COLLATE NOCASE,  -- width 20
  mperdt     TEXT,                 -- date and time
  mrmldt     TEXT,                 -- date and time
  mbill      TEXT COLLATE NOCASE,  -- width 10
  mqty       REAL DEFAULT 0,
  mrate      REAL DEFAULT 0,
  rg23pgno   TEXT COLLATE NOCASE,  -- width 15
  rg23entry  TEXT COLLATE NOCASE,  -- width 15
  Supp_Manu  INTEGER DEFAULT 0,    -- 0 supplier, 1 manufacturer, 2 both
  prepdt     TEXT,                 -- date and time
  remdt      TEXT,                 -- date and time
  Cvd        REAL DEFAULT 0
);

-- Pharmacy batch stock: one row per product, batch number and sale rate.
CREATE TABLE stackedPH (
  prodid  TEXT COLLATE NOCASE,  -- width 6
  batchno TEXT COLLATE NOCASE,  -- width 20
  expdate TEXT COLLATE NOCASE,  -- width 10, expiry as typed (mm-yyyy)
  qty     REAL DEFAULT 0,       -- received
  qtybal  REAL DEFAULT 0,       -- issued
  rate    REAL DEFAULT 0,
  mrp     REAL DEFAULT 0,
  exduty  REAL DEFAULT 0,
  wsalepr REAL DEFAULT 0,
  tprice  REAL DEFAULT 0,
  schrate REAL DEFAULT 0,
  sch     TEXT COLLATE NOCASE,  -- width 1
  costpr  REAL DEFAULT 0,
  Surch   REAL DEFAULT 0,
  Stax    REAL DEFAULT 0
);

-- Lens-power quantities of voucher lines (optical trade).
CREATE TABLE ProdOptical (
  Vno    INTEGER,
  srno   INTEGER DEFAULT 1,
  prodid TEXT COLLATE NOCASE,  -- width 6
  sprid  TEXT COLLATE NOCASE,  -- width 6
  cylid  TEXT COLLATE NOCASE,  -- width 6
  qty    REAL
);

-- Line remarks of invoices (TRELBA edition).
CREATE TABLE DocRemarks (
  Vno     INTEGER,
  Srno    INTEGER,
  Prodid  TEXT COLLATE NOCASE,  -- width 6
  Remarks TEXT COLLATE NOCASE   -- width 50
);

-- Cut and marka lines of sales vouchers (MIRVEL edition).
CREATE TABLE ProdDesc (
  vno    INTEGER,
  srno   INTEGER,
  prodid TEXT COLLATE NOCASE,  -- width 6
  Cut    REAL DEFAULT 0,
  Marka  TEXT COLLATE NOCASE   -- width 50
);

-- Export shipping details, one row per export invoice.
CREATE TABLE Export (
  Vno         INTEGER,
  ExpRef      TEXT COLLATE NOCASE,  -- width 50
  Ordno       TEXT COLLATE NOCASE,  -- width 30
  Orddate     TEXT,
  Othref      TEXT COLLATE NOCASE,  -- width 50
  Buyer       TEXT COLLATE NOCASE,  -- width 100
  Origin      TEXT COLLATE NOCASE,  -- width 50
  Final       TEXT COLLATE NOCASE,  -- width 50
  Precarr     TEXT COLLATE NOCASE,  -- width 50
  Receipt     TEXT COLLATE NOCASE,  -- width 50
  FlightNo    TEXT COLLATE NOCASE,  -- width 50
  Loading     TEXT COLLATE NOCASE,  -- width 50
  discharge   TEXT COLLATE NOCASE,  -- width 50
  Destination TEXT COLLATE NOCASE,  -- width 50
  Terms       TEXT COLLATE NOCASE,  -- width 150
  ProdDesc    TEXT COLLATE NOCASE   -- width 50
);

-- Quotations and proforma invoices.
CREATE TABLE quot (
  vno        INTEGER,
  Accid      TEXT COLLATE NOCASE,  -- width 6
  TrnDate    TEXT,
  billno     TEXT COLLATE NOCASE,  -- width 20
  billamt    REAL DEFAULT 0,
  empid      TEXT COLLATE NOCASE,  -- width 6
  netsale    REAL DEFAULT 0,
  enqno      TEXT COLLATE NOCASE,  -- width 20
  enqdt      TEXT,
  valid      TEXT,
  todaysrate INTEGER DEFAULT 0,
  Proforma   INTEGER DEFAULT 0
);

CREATE TABLE QuotDet (
  vno    INTEGER,
  srno   INTEGER,
  prodid TEXT COLLATE NOCASE,  -- width 6
  packid TEXT COLLATE NOCASE,  -- width 5
  qty    REAL DEFAULT 0,
  rate   REAL DEFAULT 0,
  disc   REAL DEFAULT 0
);

-- Sales and purchase orders.
CREATE TABLE Orders (
  Vno     INTEGER,
  Accid   TEXT COLLATE NOCASE,  -- width 6
  TrnDate TEXT,
  billno  TEXT COLLATE NOCASE,  -- width 20
  billamt REAL DEFAULT 0,
  netsale REAL DEFAULT 0,
  ordno   TEXT COLLATE NOCASE   -- width 20
);

CREATE TABLE Order_Detail (
  Vno     INTEGER,
  srno    INTEGER,
  prodid  TEXT COLLATE NOCASE,  -- width 6
  packid  TEXT COLLATE NOCASE,  -- width 5
  Qty     REAL DEFAULT 0,
  Rate    REAL DEFAULT 0,
  disc    REAL DEFAULT 0,
  vno2    INTEGER,
  colorid TEXT COLLATE NOCASE,  -- width 10
  sizeid  TEXT COLLATE NOCASE,  -- width 10
  remarks TEXT COLLATE NOCASE,  -- width 100
  Boxno   TEXT COLLATE NOCASE,  -- width 10
  SprID   TEXT COLLATE NOCASE,  -- width 6
  CylId   TEXT COLLATE NOCASE   -- width 6
);

CREATE TABLE Other_charges (
  vno     INTEGER,
  srno    INTEGER,
  accid   TEXT COLLATE NOCASE,  -- width 6
  othtype TEXT COLLATE NOCASE,  -- width 1: A add, L less
  AddLess REAL DEFAULT 0
);

-- Product serial numbers tied to a voucher.
CREATE TABLE prodsrno (
  vno      INTEGER,
  srno     INTEGER,
  prodid   TEXT COLLATE NOCASE,  -- width 6
  serialno TEXT COLLATE NOCASE   -- width 30
);

-- Outgoing dispatches of optical orders.
CREATE TABLE sales (
  vno     INTEGER,
  Accid   TEXT COLLATE NOCASE,  -- width 6
  TrnDate TEXT,
  billno  TEXT COLLATE NOCASE,  -- width 20
  billamt REAL DEFAULT 0,
  netsale REAL DEFAULT 0,
  ordno   TEXT COLLATE NOCASE   -- width 20
);

CREATE TABLE Invsale (
  Vno    INTEGER,
  Srno   INTEGER,
  Prodid TEXT COLLATE NOCASE,  -- width 6
  Sprid  TEXT COLLATE NOCASE,  -- width 6
  Cylid  TEXT COLLATE NOCASE,  -- width 6
  Vno2   INTEGER,
  Qty    REAL DEFAULT 0,
  Rate   REAL DEFAULT 0
);

------------------------------------------------------------------------------
-- Scratch rows of entry screens (keyed by partname and trnno)
------------------------------------------------------------------------------

-- Unsaved lines of entry screens.  Each screen gives the columns its own
-- meaning; numeric columns read 0 unless set (VnoCh and VnoOrd in particular).
CREATE TABLE tempprod (
  trnno      INTEGER DEFAULT 0,
  partname   TEXT COLLATE NOCASE,  -- width 30
  srno       INTEGER DEFAULT 0,
  vno        INTEGER,
  vno1       INTEGER,
  vno2       INTEGER,
  prodid     TEXT COLLATE NOCASE,  -- width 6
  PRODUCT    TEXT COLLATE NOCASE,  -- width 50
  qty        REAL DEFAULT 0,
  rate       REAL DEFAULT 0,
  disc       REAL DEFAULT 0,
  Total      REAL DEFAULT 0,
  packid     TEXT COLLATE NOCASE,  -- width 5
  catname    TEXT COLLATE NOCASE,  -- width 40
  mqty       REAL DEFAULT 0,
  taxrate    INTEGER DEFAULT 0,
  ProdDesc   TEXT COLLATE NOCASE,  -- width 50
  Trndate    TEXT,
  VnoCh      INTEGER DEFAULT 0,
  VnoOrd     INTEGER DEFAULT 0,
  TaxCode    TEXT COLLATE NOCASE,  -- width 6
  salesid    TEXT COLLATE NOCASE,  -- width 6
  jobno      TEXT COLLATE NOCASE,  -- width 20
  chno       TEXT COLLATE NOCASE,  -- width 20
  narr       TEXT COLLATE NOCASE,  -- width 100
  vendor     TEXT COLLATE NOCASE,  -- width 50
  vid        TEXT COLLATE NOCASE,  -- width 10
  idmark     TEXT COLLATE NOCASE,  -- width 40
  costpr     REAL DEFAULT 0,
  salepr     REAL DEFAULT 0,
  stkih      REAL DEFAULT 0,
  mperdt     TEXT,                 -- date (and time)
  Taxamt     REAL DEFAULT 0,
  OtherInfo  TEXT COLLATE NOCASE,  -- width 250
  -- optical trade and client editions
  VnoOpt     INTEGER DEFAULT 0,
  Narr1      TEXT COLLATE NOCASE,  -- width 20
  Narr2      TEXT COLLATE NOCASE,  -- width 20
  Narr3      TEXT COLLATE NOCASE,  -- width 20
  ExtDesc2   TEXT COLLATE NOCASE,  -- width 50
  Qtypack    REAL DEFAULT 0,
  -- excise
  arate      REAL DEFAULT 0,
  eduty      REAL DEFAULT 0,
  dutyunit   REAL DEFAULT 0,
  cessper    REAL DEFAULT 0,
  Cvd        REAL DEFAULT 0,
  tduty      REAL DEFAULT 0,
  cessval    REAL DEFAULT 0,
  HECess     REAL DEFAULT 0,
  sRg23pgno  TEXT COLLATE NOCASE,  -- width 15
  srg23entry TEXT COLLATE NOCASE,  -- width 15
  manfid     TEXT COLLATE NOCASE,  -- width 6
  mtpt       TEXT COLLATE NOCASE,  -- width 20 (pharmacy: expiry text)
  mrmldt     TEXT,                 -- date and time
  mbill      TEXT COLLATE NOCASE,  -- width 10
  mrate      REAL DEFAULT 0,
  mqt        REAL DEFAULT 0,
  Supp_Manu  INTEGER DEFAULT 0,
  rg23pgno   TEXT COLLATE NOCASE,  -- width 15
  rg23entry  TEXT COLLATE NOCASE,  -- width 15
  vnoex      INTEGER,
  srnoex     INTEGER,
  ovno       INTEGER DEFAULT 0,
  osrno      INTEGER DEFAULT 0,
  sqty       REAL DEFAULT 0,
  sduty      REAL DEFAULT 0,
  scessval   REAL DEFAULT 0,
  -- pharmacy trade
  free       REAL DEFAULT 0,
  freeon     REAL DEFAULT 0,
  fsch       REAL DEFAULT 0,
  stax       REAL DEFAULT 0,
  prodtype   TEXT COLLATE NOCASE   -- width 1
);

-- Unsaved other charges and money lines of entry screens.  srno is a counter
-- the database fills.
CREATE TABLE tempochrg (
  srno     INTEGER PRIMARY KEY AUTOINCREMENT,
  trnno    INTEGER DEFAULT 0,
  partname TEXT COLLATE NOCASE,  -- width 30
  accid    TEXT COLLATE NOCASE,  -- width 6
  accname  TEXT COLLATE NOCASE,  -- width 50
  amt      REAL DEFAULT 0,
  amttype  TEXT COLLATE NOCASE,  -- Add or Less; money screens keep the narration here
  atbt     TEXT COLLATE NOCASE,  -- width 10
  damount  REAL DEFAULT 0,
  camount  REAL DEFAULT 0,
  chqno    TEXT COLLATE NOCASE,  -- width 20
  sno      INTEGER DEFAULT 0,
  vnostr   TEXT COLLATE NOCASE,  -- settled bills, each followed by ";"
  amtstr   TEXT COLLATE NOCASE,  -- settled amounts, each followed by ";"
  slcode   TEXT COLLATE NOCASE   -- width 10
);

-- Unsaved settlement rows.
CREATE TABLE TempAccrp (
  trnno    INTEGER DEFAULT 0,
  partname TEXT COLLATE NOCASE,  -- width 30
  vno1     INTEGER,
  srno     INTEGER,
  vno2     INTEGER,
  aamt     REAL DEFAULT 0,
  accid    TEXT COLLATE NOCASE   -- width 6
);

-- Grid buffer of the product screen: bill of materials or lens pairs.
CREATE TABLE Tempdet (
  trnno     INTEGER DEFAULT 0,
  partname  TEXT COLLATE NOCASE,  -- width 30
  prodid    TEXT COLLATE NOCASE,  -- width 6
  prodid1   TEXT COLLATE NOCASE,  -- width 6
  prodid2   TEXT COLLATE NOCASE,  -- width 6
  ppcsqty   REAL DEFAULT 0,
  prodname  TEXT COLLATE NOCASE,  -- width 30
  prodname2 TEXT COLLATE NOCASE   -- width 30
);

-- Line buffer of the opening-forms screen.
CREATE TABLE TempForm (
  trnno    INTEGER DEFAULT 0,
  partname TEXT COLLATE NOCASE,  -- width 30
  billno   TEXT COLLATE NOCASE,  -- width 20
  trndate  TEXT,
  billamt  REAL DEFAULT 0,
  form     TEXT COLLATE NOCASE,  -- width 10
  accid    TEXT COLLATE NOCASE,  -- width 6
  dueamt   REAL DEFAULT 0
);

-- Line buffer of the letter-texts screen.
CREATE TABLE tempinvtrm (
  partname TEXT COLLATE NOCASE,  -- width 30
  type     TEXT COLLATE NOCASE,  -- width 4
  subtype  INTEGER DEFAULT 0,
  termno   INTEGER DEFAULT 0,
  terms    TEXT COLLATE NOCASE   -- width 120
);

-- Lens-pair quantities of open entry screens (optical trade).  qty stays
-- empty until typed.
CREATE TABLE tempoptical (
  trnno    INTEGER DEFAULT 0,
  partname TEXT COLLATE NOCASE,  -- width 30
  prodid   TEXT COLLATE NOCASE,  -- width 6
  sprid    TEXT COLLATE NOCASE,  -- width 6
  cylid    TEXT COLLATE NOCASE,  -- width 6
  SprName  TEXT COLLATE NOCASE,  -- width 20
  Cylname  TEXT COLLATE NOCASE,  -- width 20
  qty      REAL
);

-- Line remarks of open invoices (TRELBA edition).
CREATE TABLE TempDoc (
  Vno      INTEGER,
  Srno     INTEGER,
  Prodid   TEXT COLLATE NOCASE,  -- width 6
  Prodname TEXT COLLATE NOCASE,  -- width 50
  Remarks  TEXT COLLATE NOCASE,  -- width 50
  Trnno    INTEGER DEFAULT 0,
  Partname TEXT COLLATE NOCASE   -- width 30
);

-- Cut and marka lines of open sales vouchers (MIRVEL edition).
CREATE TABLE TempProdDesc (
  Srno     INTEGER,
  Prodid   TEXT COLLATE NOCASE,  -- width 6
  Cut      REAL DEFAULT 0,
  Marka    TEXT COLLATE NOCASE,  -- width 50
  Trnno    INTEGER DEFAULT 0,
  Partname TEXT COLLATE NOCASE   -- width 30
);

CREATE TABLE TempJob (
  trnno    INTEGER DEFAULT 0,
  partname TEXT COLLATE NOCASE,  -- width 30
  vno      INTEGER,
  srno     INTEGER,
  prodid   TEXT COLLATE NOCASE,  -- width 6
  qty      REAL DEFAULT 0,
  jobno    TEXT COLLATE NOCASE   -- width 20
);

------------------------------------------------------------------------------
-- Scratch rows of prints and reports (keyed by partname)
------------------------------------------------------------------------------

-- Print rows of vouchers.  vno is the row kind: 1 item, 2 charge before tax,
-- 3 charge after tax, 5 line remark.  The settings screens also use ccode1 to
-- ccode4 and ac as an editing buffer.
CREATE TABLE temprpt (
  partname TEXT COLLATE NOCASE,  -- width 30
  vno      INTEGER DEFAULT 0,
  prodname TEXT COLLATE NOCASE,  -- width 100
  um       TEXT COLLATE NOCASE,  -- width 10
  qty      REAL DEFAULT 0,
  Qty_2    REAL DEFAULT 0,
  rate     REAL DEFAULT 0,
  disc     REAL DEFAULT 0,
  amount   REAL DEFAULT 0,
  jobno    TEXT COLLATE NOCASE,  -- width 20
  seq      INTEGER DEFAULT 0,
  ExtDesc  TEXT COLLATE NOCASE,  -- width 50
  packing  TEXT COLLATE NOCASE,  -- width 40
  amttype  TEXT COLLATE NOCASE,  -- width 20
  atbt     TEXT COLLATE NOCASE,  -- width 10
  narr     TEXT COLLATE NOCASE,  -- width 100
  Details  TEXT COLLATE NOCASE,
  ccode1   TEXT COLLATE NOCASE,  -- width 50
  ccode2   TEXT COLLATE NOCASE,  -- width 50
  ccode3   TEXT COLLATE NOCASE,  -- width 50
  ccode4   TEXT COLLATE NOCASE,  -- width 50
  ac       TEXT COLLATE NOCASE,  -- width 6
  NetWt    REAL DEFAULT 0,
  GrosWt   REAL DEFAULT 0,
  Mrp      REAL DEFAULT 0,
  Stax     REAL DEFAULT 0
);

-- Report rows of the report screens.  Number columns read 0 unless set.
CREATE TABLE TempRc (
  partname    TEXT COLLATE NOCASE,  -- width 30
  vno         INTEGER DEFAULT 0,
  srno        INTEGER DEFAULT 0,
  sno         INTEGER DEFAULT 0,
  accid       TEXT COLLATE NOCASE,  -- width 50
  acname      TEXT COLLATE NOCASE,  -- width 100
  billno      TEXT COLLATE NOCASE,  -- width 50
  vtype       TEXT COLLATE NOCASE,  -- width 20
  particulars TEXT COLLATE NOCASE,  -- width 255
  stateid     TEXT COLLATE NOCASE,  -- width 100
  statename   TEXT COLLATE NOCASE,  -- width 100
  areaid      TEXT COLLATE NOCASE,  -- width 100
  areaname    TEXT COLLATE NOCASE,  -- width 100
  address     TEXT COLLATE NOCASE,  -- width 255
  Address1    TEXT COLLATE NOCASE,  -- width 255
  packing     TEXT COLLATE NOCASE,  -- width 50
  prodname    TEXT COLLATE NOCASE,  -- width 100
  name        TEXT COLLATE NOCASE,  -- width 100
  name1       TEXT COLLATE NOCASE,  -- width 100
  companyname TEXT COLLATE NOCASE,  -- width 100
  companyname1 TEXT COLLATE NOCASE, -- width 100
  phone       TEXT COLLATE NOCASE,  -- width 50
  ordno       TEXT COLLATE NOCASE,  -- width 30
  chno        TEXT COLLATE NOCASE,  -- width 30
  grno        TEXT COLLATE NOCASE,  -- width 30 (pharmacy slips: the batch number)
  formno      TEXT COLLATE NOCASE,  -- width 30
  OtherInfo   TEXT COLLATE NOCASE,  -- width 250
  Spherical   TEXT COLLATE NOCASE,  -- width 20
  Cylinder    TEXT COLLATE NOCASE,  -- width 20
  billdate    TEXT,
  trndate     TEXT,
  sdate       TEXT,
  intdate     TEXT,
  amount      REAL DEFAULT 0,
  received    REAL DEFAULT 0,
  balance     REAL DEFAULT 0,
  day1        REAL DEFAULT 0,
  day2        REAL DEFAULT 0,
  day3        REAL DEFAULT 0,
  day4        REAL DEFAULT 0,
  day5        REAL DEFAULT 0,
  day6        REAL DEFAULT 0,
  day7        REAL DEFAULT 0,
  day8        REAL DEFAULT 0,
  day9        REAL DEFAULT 0,
  HECess      REAL DEFAULT 0,
  cessperc    REAL DEFAULT 0,
  cessvalc    REAL DEFAULT 0,
  cesspers    REAL DEFAULT 0,
  cessvals    REAL DEFAULT 0,
  -- packing print of the optical trade
  fld1        TEXT COLLATE NOCASE,  -- width 15
  fld2        TEXT COLLATE NOCASE,  -- width 15
  fld3        TEXT COLLATE NOCASE,  -- width 15
  fld4        TEXT COLLATE NOCASE,  -- width 15
  fld5        TEXT COLLATE NOCASE,  -- width 15
  fld6        TEXT COLLATE NOCASE,  -- width 15
  qt1         REAL DEFAULT 0,
  qt2         REAL DEFAULT 0,
  qt3         REAL DEFAULT 0,
  qt4         REAL DEFAULT 0,
  qt5         REAL DEFAULT 0,
  qt6         REAL DEFAULT 0
);

-- Work table of the bank reconciliation.
CREATE TABLE Temprecon (
  Partname TEXT COLLATE NOCASE,  -- width 30
  Vno      INTEGER,
  Srno     INTEGER,
  Accid    TEXT COLLATE NOCASE,  -- width 6
  trndate  TEXT,
  acname   TEXT COLLATE NOCASE,  -- width 50
  Credit   REAL DEFAULT 0,
  Debit    REAL DEFAULT 0,
  cldate   TEXT,
  chqno    TEXT COLLATE NOCASE   -- width 20
);

-- Monthly and quarterly report rows.
CREATE TABLE TempMonths (
  partname TEXT COLLATE NOCASE,  -- width 30
  acname   TEXT COLLATE NOCASE,  -- width 100
  jan REAL DEFAULT 0, feb REAL DEFAULT 0, mar REAL DEFAULT 0,
  apr REAL DEFAULT 0, may REAL DEFAULT 0, jun REAL DEFAULT 0,
  jul REAL DEFAULT 0, aug REAL DEFAULT 0, sep REAL DEFAULT 0,
  oct REAL DEFAULT 0, nov REAL DEFAULT 0, dec REAL DEFAULT 0
);

-- Summary of the sales-tax register.
CREATE TABLE Tempsummary (
  partname TEXT COLLATE NOCASE,  -- width 30
  Party    TEXT COLLATE NOCASE,  -- width 50
  Amount   REAL DEFAULT 0,
  SalesTax REAL DEFAULT 0
);

-- General report rows of the receivable statements and analyses.
CREATE TABLE TempCurrencyRep (
  Partname TEXT COLLATE NOCASE,  -- width 30
  ID2      TEXT COLLATE NOCASE,  -- width 50
  Text1    TEXT COLLATE NOCASE,  -- width 100
  Text2    TEXT COLLATE NOCASE,  -- width 100
  Text3    TEXT COLLATE NOCASE,  -- width 100
  Text4    TEXT COLLATE NOCASE,  -- width 100
  Text5    TEXT COLLATE NOCASE,  -- width 100
  Text6    TEXT COLLATE NOCASE,  -- width 100
  Text7    TEXT COLLATE NOCASE,  -- width 100
  Text8    TEXT COLLATE NOCASE,  -- width 100
  Text9    TEXT COLLATE NOCASE,  -- width 100
  Number1  REAL DEFAULT 0,
  Number2  REAL DEFAULT 0,
  Number3  REAL DEFAULT 0,
  Number4  REAL DEFAULT 0
);

-- Form-2A batches.
CREATE TABLE temppur (
  partname TEXT COLLATE NOCASE,  -- width 30
  vno2     INTEGER,
  srno     INTEGER DEFAULT 0,
  vid      TEXT COLLATE NOCASE,  -- width 6
  vendor   TEXT COLLATE NOCASE,  -- width 50
  address  TEXT COLLATE NOCASE,  -- width 150
  total    REAL DEFAULT 0,
  mbill    TEXT COLLATE NOCASE,  -- width 10
  chno     TEXT COLLATE NOCASE,  -- width 20
  trndate  TEXT,
  fromdate TEXT,
  product  TEXT COLLATE NOCASE,  -- width 100
  idmark   TEXT COLLATE NOCASE,  -- width 30
  partno   TEXT COLLATE NOCASE,  -- width 20
  mtpt     TEXT COLLATE NOCASE,  -- width 20
  jobno    INTEGER DEFAULT 0
);

-- Stock summary and under, over and negative stock.
CREATE TABLE stkdsmry (
  partname TEXT COLLATE NOCASE,  -- width 30
  prodid   TEXT COLLATE NOCASE,  -- width 6
  prodname TEXT COLLATE NOCASE,  -- width 50
  unit     TEXT COLLATE NOCASE,  -- width 10
  packid   TEXT COLLATE NOCASE,  -- width 40 (holds the packing name)
  opening  REAL DEFAULT 0,
  pqty     REAL DEFAULT 0,
  sqty     REAL DEFAULT 0,
  bal      REAL DEFAULT 0,
  minl     REAL DEFAULT 0,
  maxl     REAL DEFAULT 0
);

-- Closing-stock valuation.  price stays empty until set.
CREATE TABLE stkval (
  partname TEXT COLLATE NOCASE,  -- width 30
  prodid   TEXT COLLATE NOCASE,  -- width 6
  packid   TEXT COLLATE NOCASE,  -- width 5
  prodname TEXT COLLATE NOCASE,  -- width 50
  prodcat  TEXT COLLATE NOCASE,  -- width 1
  GrpId    TEXT COLLATE NOCASE,  -- width 5
  qty      REAL DEFAULT 0,
  price    REAL,
  amount   REAL DEFAULT 0
);

-- Lens-power stock statement: the sphere columns and the matrix of this
-- workstation's last statement.  The spheres come twenty to a block of columns:
-- each row of the matrix is one cylinder of one block, with the block's sphere
-- names in Head1 .. Head20 and their stock in Spr1 .. Spr20.
CREATE TABLE Tempspr (
  partname TEXT COLLATE NOCASE,  -- width 30
  Field1   TEXT COLLATE NOCASE,  -- width 6
  Field2   TEXT COLLATE NOCASE   -- width 20
);

CREATE TABLE Tempst (
  partname TEXT COLLATE NOCASE,  -- width 30
  Block    INTEGER DEFAULT 1,
  Cylinder TEXT COLLATE NOCASE,  -- width 20
  Spr1  REAL DEFAULT 0, Spr2  REAL DEFAULT 0, Spr3  REAL DEFAULT 0, Spr4  REAL DEFAULT 0,
  Spr5  REAL DEFAULT 0, Spr6  REAL DEFAULT 0, Spr7  REAL DEFAULT 0, Spr8  REAL DEFAULT 0,
  Spr9  REAL DEFAULT 0, Spr10 REAL DEFAULT 0, Spr11 REAL DEFAULT 0, Spr12 REAL DEFAULT 0,
  Spr13 REAL DEFAULT 0, Spr14 REAL DEFAULT 0, Spr15 REAL DEFAULT 0, Spr16 REAL DEFAULT 0,
  Spr17 REAL DEFAULT 0, Spr18 REAL DEFAULT 0, Spr19 REAL DEFAULT 0, Spr20 REAL DEFAULT 0,
  Head1  TEXT COLLATE NOCASE, Head2  TEXT COLLATE NOCASE, Head3  TEXT COLLATE NOCASE,
  Head4  TEXT COLLATE NOCASE, Head5  TEXT COLLATE NOCASE, Head6  TEXT COLLATE NOCASE,
  Head7  TEXT COLLATE NOCASE, Head8  TEXT COLLATE NOCASE, Head9  TEXT COLLATE NOCASE,
  Head10 TEXT COLLATE NOCASE, Head11 TEXT COLLATE NOCASE, Head12 TEXT COLLATE NOCASE,
  Head13 TEXT COLLATE NOCASE, Head14 TEXT COLLATE NOCASE, Head15 TEXT COLLATE NOCASE,
  Head16 TEXT COLLATE NOCASE, Head17 TEXT COLLATE NOCASE, Head18 TEXT COLLATE NOCASE,
  Head19 TEXT COLLATE NOCASE, Head20 TEXT COLLATE NOCASE   -- width 20 each
);

-- Kept for older report templates; nothing writes it.
CREATE TABLE Test (
  partname TEXT COLLATE NOCASE  -- width 30
);

------------------------------------------------------------------------------
-- Saved queries
------------------------------------------------------------------------------

-- Vouchers with a line on the cash account.
CREATE VIEW qCashBook AS
  SELECT DISTINCT ldgr.vno AS vno
  FROM ldgr
  WHERE ldgr.Accid = 'CASHAC';

-- Vouchers with a line on a bank account (group BA021 other than cash), one
-- row per voucher and bank.
CREATE VIEW qBankBook AS
  SELECT DISTINCT ldgr.vno AS vno, ldgr.Accid AS ACCID
  FROM ldgr INNER JOIN accmst ON accmst.accid = ldgr.Accid
  WHERE accmst.grpid = 'BA021' AND ldgr.Accid <> 'CASHAC';

-- Bank vouchers that carry a cheque number on any of their lines.
CREATE VIEW qChequesToDeposit AS
  SELECT DISTINCT ldgr.vno AS vno, ldgr.Accid AS ACCID
  FROM ldgr INNER JOIN accmst ON accmst.accid = ldgr.Accid
  WHERE accmst.grpid = 'BA021' AND ldgr.Accid <> 'CASHAC'
    AND EXISTS (SELECT 1 FROM ldgr AS c
                WHERE c.vno = ldgr.vno AND trim(coalesce(c.ChqNo, '')) <> '');

-- Money received into cash or a bank: the voucher and the account debited.
CREATE VIEW QcashRcpt AS
  SELECT DISTINCT ldgr.vno AS vno, ldgr.Accid AS accid
  FROM ldgr INNER JOIN accmst ON accmst.accid = ldgr.Accid
  WHERE accmst.grpid = 'BA021' AND ldgr.Damount > 0;

-- Money paid from cash or a bank: the voucher and the account credited.
CREATE VIEW QcashPaid AS
  SELECT DISTINCT ldgr.vno AS vno, ldgr.Accid AS accid
  FROM ldgr INNER JOIN accmst ON accmst.accid = ldgr.Accid
  WHERE accmst.grpid = 'BA021' AND ldgr.Camount > 0;

-- Suppliers with purchase bills whose statutory forms are still to be issued.
CREATE VIEW purch AS
  SELECT DISTINCT accmst.accid AS accid, accmst.AcName AS acname
  FROM (openf INNER JOIN masvoucher ON masvoucher.vno = openf.vno)
       INNER JOIN accmst ON accmst.accid = openf.accid
  WHERE substr(masvoucher.Vtype, 1, 4) = 'PURC' AND coalesce(openf.recd, 0) = 0;

-- Lens-power quantities received (optical trade): the pair rows of receipt
-- lines.
CREATE VIEW Invpur AS
  SELECT ProdOptical.Vno AS vno, ProdOptical.prodid AS prodid,
         ProdOptical.sprid AS sprid, ProdOptical.cylid AS cylid, ProdOptical.qty AS qty
  FROM ProdOptical
  WHERE EXISTS (SELECT 1 FROM invstk
                WHERE invstk.vno = ProdOptical.Vno AND invstk.prodid = ProdOptical.prodid
                  AND invstk.IssRec = 'R');

------------------------------------------------------------------------------
-- Indexes
------------------------------------------------------------------------------

CREATE INDEX idx_masvoucher_type_date ON masvoucher (Vtype, TrnDate);
CREATE INDEX idx_masvoucher_date      ON masvoucher (TrnDate);
CREATE INDEX idx_masvoucher_ws_trn    ON masvoucher (partname, trnno);
-- Edit marks still set (company open clears a workstation's marks without touching the rest).
CREATE INDEX idx_masvoucher_marked    ON masvoucher (partname) WHERE delmod IS NOT 0;
CREATE INDEX idx_masvoucher_accid     ON masvoucher (Accid);
CREATE INDEX idx_masvoucher_billno    ON masvoucher (BillNo);
CREATE INDEX idx_ldgr_acc_cover       ON ldgr (Accid, TrnDate, Damount, Camount);
CREATE INDEX idx_ldgr_vno             ON ldgr (vno);
CREATE INDEX idx_salepur_vno          ON salepur (vno);
CREATE INDEX idx_salepur_billno       ON salepur (billno);
CREATE INDEX idx_salepur_accid        ON salepur (Accid);
CREATE INDEX idx_invstk_vno           ON invstk (vno);
CREATE INDEX idx_invstk_vnoch         ON invstk (VnoCh);
CREATE INDEX idx_invstk_vnoord        ON invstk (VnoOrd);
CREATE INDEX idx_invstk_vnoex         ON invstk (vnoex, srnoex);
CREATE INDEX idx_purotchrg_vno        ON purotchrg (vno);
CREATE INDEX idx_salestax_vno         ON salestax (vno);
CREATE INDEX idx_openf_vno            ON openf (vno);
CREATE INDEX idx_openf_accid          ON openf (accid);
CREATE INDEX idx_accrp_vno1           ON accrp (vno1);
CREATE INDEX idx_salepurdesc_vno      ON SalepurDesc (vno);
CREATE INDEX idx_stacked_vno          ON Stacked (vno, srno);
CREATE INDEX idx_stackedph_batch      ON stackedPH (prodid, batchno, rate);
CREATE INDEX idx_prodoptical_vno      ON ProdOptical (Vno, prodid);
CREATE INDEX idx_docremarks_vno       ON DocRemarks (Vno);
CREATE INDEX idx_proddesc_vno         ON ProdDesc (vno);
CREATE INDEX idx_export_vno           ON Export (Vno);
CREATE INDEX idx_quot_vno             ON quot (vno);
CREATE INDEX idx_quotdet_vno          ON QuotDet (vno);
CREATE INDEX idx_orders_vno           ON Orders (Vno);
CREATE INDEX idx_order_detail_vno     ON Order_Detail (Vno);
CREATE INDEX idx_other_charges_vno    ON Other_charges (vno);
CREATE INDEX idx_prodsrno_vno         ON prodsrno (vno);
CREATE INDEX idx_sales_vno            ON sales (vno);
CREATE INDEX idx_invsale_vno          ON Invsale (Vno);
CREATE INDEX idx_accmst_grpid         ON accmst (grpid);
CREATE INDEX idx_prodpack_prodid      ON ProdPack (prodid, packid);
CREATE INDEX idx_proddets_prodid      ON proddets (prodid);
CREATE INDEX idx_product_details      ON Product_Details (prodid);
CREATE INDEX idx_dismst_accid         ON dismst (accid, prodid);
CREATE INDEX idx_accit_accid          ON accit (accid, prodid);
CREATE INDEX idx_series_type          ON series (sertype, ser_id);
CREATE INDEX idx_reminder_type        ON reminder (type, subtype);
CREATE INDEX idx_tempprod_ws_trn      ON tempprod (partname, trnno);
CREATE INDEX idx_tempochrg_ws_trn     ON tempochrg (partname, trnno);
CREATE INDEX idx_tempaccrp_ws_trn     ON TempAccrp (partname, trnno);
CREATE INDEX idx_tempdet_ws_trn       ON Tempdet (partname, trnno);
CREATE INDEX idx_tempform_ws_trn      ON TempForm (partname, trnno);
CREATE INDEX idx_tempinvtrm_ws        ON tempinvtrm (partname);
CREATE INDEX idx_tempoptical_ws_trn   ON tempoptical (partname, trnno);
CREATE INDEX idx_tempdoc_ws_trn       ON TempDoc (Partname, Trnno);
CREATE INDEX idx_tempproddesc_ws_trn  ON TempProdDesc (Partname, Trnno);
CREATE INDEX idx_temprpt_ws           ON temprpt (partname);
CREATE INDEX idx_temprc_ws            ON TempRc (partname);
CREATE INDEX idx_temprecon_ws         ON Temprecon (Partname);

------------------------------------------------------------------------------
-- Delivered rows
------------------------------------------------------------------------------

-- Account groups.  Only the six trading and profit-and-loss groups that the
-- final accounts read are delivered outside the balance sheet.
INSERT INTO grpmst (grpid, grpname, ALIE) VALUES
  ('BA011', 'Fixed Assets',                   'A'),
  ('BA015', 'Investments',                    'A'),
  ('BA018', 'Stock in Hand',                  'A'),
  ('BA019', 'Loans and Advances (Asset)',     'A'),
  ('BA020', 'Deposits (Asset)',               'A'),
  ('BA021', 'Cash and Bank Balances',         'A'),
  ('BA025', 'Sundry Debtors',                 'A'),
  ('BA030', 'Other Debtors',                  'A'),
  ('BA035', 'Other Current Assets',           'A'),
  ('BL011', 'Capital Account',                'L'),
  ('BL013', 'Reserves and Surplus',           'L'),
  ('BL015', 'Secured Loans',                  'L'),
  ('BL017', 'Unsecured Loans',                'L'),
  ('BL019', 'Bank Overdraft',                 'L'),
  ('BL021', 'Current Liabilities',            'L'),
  ('BL023', 'Sundry Creditors',               'L'),
  ('BL025', 'Provisions',                     'L'),
  ('BL051', 'Duties and Taxes',               'L'),
  ('BL055', 'Suspense Account',               'L'),
  ('TE01',  'Opening Stock',                  'E'),
  ('TE02',  'Purchase Accounts',              'E'),
  ('TE03',  'Direct Expenses',                'E'),
  ('TI01',  'Sales Accounts',                 'I'),
  ('PE01',  'Indirect Expenses',              'E'),
  ('PI01',  'Indirect Incomes',               'I');

-- Built-in accounts (ro = -1) and a small chart for a trading firm.
-- Sales and purchase accounts name their tax account in stcd and their rate
-- in st; VAT001 and CST001 are also the tax classes.  CSALES and CPURC are the
-- parties of cash bills.
INSERT INTO accmst (accid, AcName, CAT, grpid, stcd, frm, st, acode, ro) VALUES
  ('CASHAC', 'Cash',                              'B', 'BA021', NULL,     NULL, 0,    'CASHAC', -1),
  ('RNDOFF', 'Round Off',                         'P', 'PE01',  NULL,     NULL, 0,    'RNDOFF', -1),
  ('OPB001', 'Opening Balance Difference',        'B', 'BL055', NULL,     NULL, 0,    'OPB001', -1),
  ('VAT001', 'VAT',                               'B', 'BL051', NULL,     NULL, 0,    'VAT001', -1),
  ('CST001', 'CST',                               'B', 'BL051', NULL,     NULL, 0,    'CST001', -1),
  ('CSALES', 'Cash Sales',                        'B', 'BA025', NULL,     NULL, 0,    'CSALES', 0),
  ('CPURC',  'Cash Purchase',                     'B', 'BL023', NULL,     NULL, 0,    'CPURC',  0),
  ('SAL001', 'Sales VAT 12.5%',                   'T', 'TI01',  'VAT001', NULL, 12.5, 'SAL001', 0),
  ('SAL002', 'Sales VAT 4%',                      'T', 'TI01',  'VAT001', NULL, 4,    'SAL002', 0),
  ('SAL003', 'Sales Tax Free',                    'T', 'TI01',  'VAT001', NULL, 0,    'SAL003', 0),
  ('SAL004', 'Inter-State Sales CST 2% (Form C)', 'T', 'TI01',  'CST001', 'C',  2,    'SAL004', 0),
  ('PUR001', 'Purchases VAT 12.5%',               'T', 'TE02',  'VAT001', NULL, 12.5, 'PUR001', 0),
  ('PUR002', 'Purchases VAT 4%',                  'T', 'TE02',  'VAT001', NULL, 4,    'PUR002', 0),
  ('PUR003', 'Purchases Tax Free',                'T', 'TE02',  'VAT001', NULL, 0,    'PUR003', 0),
  ('PUR004', 'Inter-State Purchases CST 2% (Form C)', 'T', 'TE02', 'CST001', 'C', 2, 'PUR004', 0),
  ('OSTOCK', 'Opening Stock',                     'T', 'TE01',  NULL,     NULL, 0,    'OSTOCK', 0),
  ('FRTIN',  'Freight Inward',                    'T', 'TE03',  NULL,     NULL, 0,    'FRTIN',  0),
  ('WAGES',  'Wages',                             'T', 'TE03',  NULL,     NULL, 0,    'WAGES',  0),
  ('SALARY', 'Salaries',                          'P', 'PE01',  NULL,     NULL, 0,    'SALARY', 0),
  ('RENT',   'Rent',                              'P', 'PE01',  NULL,     NULL, 0,    'RENT',   0),
  ('POWER',  'Electricity Charges',               'P', 'PE01',  NULL,     NULL, 0,    'POWER',  0),
  ('PHONE',  'Telephone Charges',                 'P', 'PE01',  NULL,     NULL, 0,    'PHONE',  0),
  ('PRINTG', 'Printing and Stationery',           'P', 'PE01',  NULL,     NULL, 0,    'PRINTG', 0),
  ('FRTOUT', 'Freight Outward',                   'P', 'PE01',  NULL,     NULL, 0,    'FRTOUT', 0),
  ('PACKCH', 'Packing Charges',                   'P', 'PE01',  NULL,     NULL, 0,    'PACKCH', 0),
  ('BNKCHG', 'Bank Charges',                      'P', 'PE01',  NULL,     NULL, 0,    'BNKCHG', 0),
  ('DISALW', 'Discount Allowed',                  'P', 'PE01',  NULL,     NULL, 0,    'DISALW', 0),
  ('DISRCD', 'Discount Received',                 'P', 'PI01',  NULL,     NULL, 0,    'DISRCD', 0),
  ('INTRCD', 'Interest Received',                 'P', 'PI01',  NULL,     NULL, 0,    'INTRCD', 0),
  ('COMRCD', 'Commission Received',               'P', 'PI01',  NULL,     NULL, 0,    'COMRCD', 0),
  ('CAPITL', 'Capital Account',                   'B', 'BL011', NULL,     NULL, 0,    'CAPITL', 0),
  ('FURNIT', 'Furniture and Fixtures',            'B', 'BA011', NULL,     NULL, 0,    'FURNIT', 0),
  ('BANK01', 'Bank Current Account',              'B', 'BA021', NULL,     NULL, 0,    'BANK01', 0);

-- Document-number series of the sample company.
INSERT INTO series (sername, vchrno, ser_id, sertype, tax_rtl) VALUES
  ('Sales Invoice',  'INV0001', 'S00001', 'SALE', 1),
  ('Credit Note',    'CN0001',  'C00001', 'CN',   1),
  ('Debit Note',     'DN0001',  'D00001', 'DN',   1),
  ('Delivery Order', 'DO0001',  'D00001', 'DO',   1),
  ('Quotation',      'QT0001',  'Q00001', 'QUOT', 1),
  ('Floor Issue',    'FI0001',  'F00001', 'FI',   1),
  ('Floor Receipt',  'FR0001',  'F00001', 'FR',   1);

-- The one row of company settings.  The company's name and address come
-- from the program's company list ("Sample Trading Company").
INSERT INTO company (
  compid, phone, faxno, emailno, website, Countryname, state, itno, lstno, cstno, tinno,
  Greetings, ffryr, ftoyr, invstk, crinv, MultiTax, roundoff, packyn, vatapp,
  alloweditdays, StkCalcBasis, ProdHelp, CodeHelp, BranchYn, MultiUnitYn, Kiranayn,
  tExcApp, mExcApp, excisecat, range, division, Collect, ecno, cexrgno, plano,
  chapterno, exgoods, Expnoteno, st37, ccdetail, Multicurr, defaultcurr, BASEcurr,
  budgettype, weeklyholiday1, weeklyholiday2, CommOn, CommAgent, CommPay, CommPaid,
  CommSlab, CommRateFixed, CommRateType, CommRateAgent, CommRatePercent, Logo, gprofit)
VALUES (
  'C00001', '', '', '', '', 'India', NULL, '', '', '', '',
  ' ', '2026-04-01', '2027-03-31', 1, 1, 0, 1, 0, 1,
  0, 0, 'N', 'N', 0, 0, 0,
  0, 0, 2, '', '', '', '', '', '',
  '', '', '', '', 0, 0, '', 'INR',
  2, 'Sunday', '', '0', '0', '0', '0',
  '0', '0', '0', '0', 0, NULL, 0);

-- The first user.  The password is filled in by the tool that makes the file.
INSERT INTO users (UserId, UserName, Password, lastlogin, lastlogout, Tmplastlogout, logon)
VALUES ('admin', 'Administrator', NULL, NULL, NULL, NULL, 0);

-- Balances and stock join each line to its voucher header (lines of a deleted voucher do not
-- count); these indexes cover those joins, so one account's balance or one product's stock
-- never reads the wide table rows.
CREATE INDEX idx_ldgr_acc_vno         ON ldgr (Accid, vno, Damount, Camount);
CREATE INDEX idx_invstk_prod_stock    ON invstk (prodid, vno, IssRec, qty);  -- also every look-up by product
-- A bill's settlements, covered: what is settled against it, by whom, and how much.
CREATE INDEX idx_accrp_bill           ON accrp (vno2, vno1, aamt);
