// Selection formulas parsed into bound SQL conditions; see selection.h.
#include "report/selection.h"

#include <algorithm>
#include <vector>

namespace {

// "at" is the zero-based offset of the token's first character; messages report it plus one.
struct Token {
  enum class Kind { Field, Link, Text, Number, Op, And, Or, Open, Close, End } kind;
  QString a, b;  // Field/Link: table, column; Text: the text; Number/Op: the text
  int at = 0;
};

// The whole formula is quoted in every message so the user can find the position given.
[[noreturn]] void fail(const QString& formula, const QString& why) {
  throw ReportError{QStringLiteral("The selection formula is not understood: %1\n(%2)")
                        .arg(formula, why)};
}

// Letters, digits and underscores, not starting with a digit: "temp_rc" passes, while "temp rc"
// and "1rc" fail.
bool isIdentifier(const QString& s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (!(c.isLetterOrNumber() || c == QLatin1Char('_'))) return false;
  return !s[0].isDigit();
}

// Holds a reference to the text, which must outlive the Lexer; parse keeps it alive for the whole
// call.
class Lexer {
 public:
  explicit Lexer(const QString& text) : s_(text) {}

  // The list always ends with an End token at the text's length, so the Parser can peek past the
  // last real token without running off the vector.
  std::vector<Token> tokens() {
    std::vector<Token> out;
    while (true) {
      skipBlanks();
      if (i_ >= s_.size()) break;
      out.push_back(next());
    }
    out.push_back({Token::Kind::End, {}, {}, static_cast<int>(s_.size())});
    return out;
  }

 private:
  void skipBlanks() {
    while (i_ < s_.size() && s_[i_].isSpace()) ++i_;
  }

  Token next() {
    const int start = static_cast<int>(i_);
    const QChar c = s_[i_];
    if (c == QLatin1Char('(')) return ++i_, Token{Token::Kind::Open, {}, {}, start};
    if (c == QLatin1Char(')')) return ++i_, Token{Token::Kind::Close, {}, {}, start};
    if (c == QLatin1Char('{')) return field(start);
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) return quoted(start);
    // A minus starts a number only when a digit follows directly, so "-5" is one number. A lone
    // "." starts a number and is then rejected by number().
    if (c.isDigit() || c == QLatin1Char('.') ||
        (c == QLatin1Char('-') && i_ + 1 < s_.size() && s_[i_ + 1].isDigit()))
      return number(start);
    // Two-character operators are tried first so that "<=" is not read as "<" followed by "=".
    for (const char* op : {"<>", "<=", ">=", "=", "<", ">"}) {
      const QLatin1String o(op);
      if (s_.mid(i_, o.size()) == o) {
        i_ += o.size();
        return {Token::Kind::Op, QString(o), {}, start};
      }
    }
    // Only "and" and "or" are words the formula accepts, in any letter case. Only letters are
    // scanned, so any other word, such as "not", stops with an error.
    if (c.isLetter()) {
      qsizetype j = i_;
      while (j < s_.size() && s_[j].isLetter()) ++j;
      const QString word = s_.mid(i_, j - i_).toLower();
      if (word == QLatin1String("and") || word == QLatin1String("or")) {
        i_ = j;
        return {word == QLatin1String("and") ? Token::Kind::And : Token::Kind::Or, {}, {}, start};
      }
      fail(s_, QStringLiteral("\"%1\" at position %2 is not allowed here")
                   .arg(s_.mid(i_, j - i_), QString::number(start + 1)));
    }
    fail(s_, QStringLiteral("\"%1\" at position %2 is not allowed here").arg(QString(c), QString::number(start + 1)));
  }

  // Reads up to the first "}". "{?Pm-TempRc.vno}" becomes a Link with table "TempRc" and column
  // "vno"; the prefix is matched without regard to case. The inside must split on dots into
  // exactly two identifiers.
  Token field(int start) {
    const qsizetype close = s_.indexOf(QLatin1Char('}'), i_);
    if (close < 0) fail(s_, QStringLiteral("a field opened at position %1 is not closed").arg(start + 1));
    QString inside = s_.mid(i_ + 1, close - i_ - 1).trimmed();
    i_ = close + 1;
    Token::Kind kind = Token::Kind::Field;
    if (inside.startsWith(QLatin1Char('?'))) {
      // A subreport link parameter names the parent report's field: {?Pm-TempRc.vno}.
      if (!inside.startsWith(QLatin1String("?Pm-"), Qt::CaseInsensitive))
        fail(s_, QStringLiteral("{%1} is not a link parameter of the form {?Pm-table.column}")
                     .arg(inside));
      inside = inside.mid(4);
      kind = Token::Kind::Link;
    }
    const QStringList parts = inside.split(QLatin1Char('.'));
    if (parts.size() != 2 || !isIdentifier(parts[0].trimmed()) || !isIdentifier(parts[1].trimmed()))
      fail(s_, QStringLiteral("{%1} is not a field of the form {table.column}").arg(inside));
    return {kind, parts[0].trimmed(), parts[1].trimmed(), start};
  }

  // Either quote mark opens a text, and only the same mark closes it. Doubling it inside stands
  // for one, so 'it''s' gives it's; no other escapes exist.
  Token quoted(int start) {
    const QChar quote = s_[i_++];
    QString text;
    while (true) {
      if (i_ >= s_.size()) fail(s_, QStringLiteral("the text opened at position %1 is not closed").arg(start + 1));
      if (s_[i_] == quote) {
        if (i_ + 1 < s_.size() && s_[i_ + 1] == quote) {  // a doubled quote stands for itself
          text += quote;
          i_ += 2;
          continue;
        }
        ++i_;
        break;
      }
      text += s_[i_++];
    }
    return {Token::Kind::Text, text, {}, start};
  }

  Token number(int start) {
    qsizetype j = i_ + (s_[i_] == QLatin1Char('-') ? 1 : 0);
    while (j < s_.size() && (s_[j].isDigit() || s_[j] == QLatin1Char('.'))) ++j;
    const QString text = s_.mid(i_, j - i_);
    bool ok = false;
    text.toDouble(&ok);
    if (!ok) fail(s_, QStringLiteral("\"%1\" is not a number").arg(text));
    i_ = j;
    return {Token::Kind::Number, text, {}, start};
  }

  const QString& s_;
  qsizetype i_ = 0;
};

// Recursive descent in which "or" binds looser than "and": "a=1 or b=2 and c=3" parses as "a=1 or
// (b=2 and c=3)". Chains of the same operator lean left.
class Parser {
 public:
  Parser(const QString& text, std::vector<Token> tokens) : text_(text), t_(std::move(tokens)) {}

  // The whole token list must be used up; leftover text such as a stray ")" is reported at its
  // position.
  std::unique_ptr<SelectionNode> formula() {
    auto node = orExpr();
    if (peek().kind != Token::Kind::End) unexpected();
    return node;
  }
  // Set when any operand is a link parameter, so the caller can tell that the condition needs a
  // parent row's values.
  bool usesLinks = false;

 private:
  const Token& peek() const { return t_[pos_]; }
  const Token& take() { return t_[pos_++]; }

  [[noreturn]] void unexpected() const {
    const Token& t = peek();
    if (t.kind == Token::Kind::End) fail(text_, QStringLiteral("it ends too early"));
    fail(text_, QStringLiteral("unexpected text at position %1").arg(t.at + 1));
  }

  std::unique_ptr<SelectionNode> join(SelectionNode::Kind kind, std::unique_ptr<SelectionNode> a,
                                      std::unique_ptr<SelectionNode> b) {
    auto n = std::make_unique<SelectionNode>();
    n->kind = kind;
    n->a = std::move(a);
    n->b = std::move(b);
    return n;
  }

  std::unique_ptr<SelectionNode> orExpr() {
    auto node = andExpr();
    while (peek().kind == Token::Kind::Or) {
      take();
      node = join(SelectionNode::Kind::Or, std::move(node), andExpr());
    }
    return node;
  }

  std::unique_ptr<SelectionNode> andExpr() {
    auto node = factor();
    while (peek().kind == Token::Kind::And) {
      take();
      node = join(SelectionNode::Kind::And, std::move(node), factor());
    }
    return node;
  }

  // A factor is a parenthesised formula or a single comparison of two operands. At least one side
  // of a comparison must be a field; a link may stand on the other side.
  std::unique_ptr<SelectionNode> factor() {
    if (peek().kind == Token::Kind::Open) {
      take();
      auto node = orExpr();
      if (peek().kind != Token::Kind::Close) unexpected();
      take();
      return node;
    }
    auto n = std::make_unique<SelectionNode>();
    n->left = operand();
    if (peek().kind != Token::Kind::Op) unexpected();
    n->op = take().a;
    n->right = operand();
    if (n->left.kind != SelectionOperand::Kind::Field && n->right.kind != SelectionOperand::Kind::Field)
      fail(text_, QStringLiteral("a comparison must name a field"));
    return n;
  }

  // The reference to the token stays valid across take() because the vector is never changed. The
  // token's table and column are copied for every kind but mean something only for fields and
  // links.
  SelectionOperand operand() {
    const Token& t = peek();
    SelectionOperand o;
    switch (t.kind) {
      case Token::Kind::Field: o.kind = SelectionOperand::Kind::Field; break;
      case Token::Kind::Link: o.kind = SelectionOperand::Kind::Link; usesLinks = true; break;
      case Token::Kind::Text: o.kind = SelectionOperand::Kind::Text; o.value = t.a; break;
      case Token::Kind::Number: o.kind = SelectionOperand::Kind::Number; o.value = t.a.toDouble(); break;
      default: unexpected();
    }
    o.table = t.a;
    o.column = t.b;
    take();
    return o;
  }

  const QString& text_;
  std::vector<Token> t_;
  size_t pos_ = 0;
};

void appendCondition(const SelectionNode& n, const SelectionContext& ctx, const QString& formula,
                     SqlCondition& out);

// A field becomes its column's spelling as listed in the context, double-quoted, and must belong
// to the report's table. Texts, numbers and link values become "?" placeholders, appended in the
// order the SQL is written, so parameters line up with placeholders.
void appendOperand(const SelectionOperand& o, const SelectionContext& ctx, const QString& formula,
                   SqlCondition& out) {
  switch (o.kind) {
    case SelectionOperand::Kind::Field: {
      if (o.table.compare(ctx.table, Qt::CaseInsensitive) != 0)
        fail(formula, QStringLiteral("the report reads %1, not %2").arg(ctx.table, o.table));
      const auto it = std::find_if(ctx.columns.begin(), ctx.columns.end(), [&](const QString& c) {
        return c.compare(o.column, Qt::CaseInsensitive) == 0;
      });
      if (it == ctx.columns.end())
        fail(formula, QStringLiteral("%1 has no column %2").arg(ctx.table, o.column));
      out.sql += QLatin1Char('"') + *it + QLatin1Char('"');
      return;
    }
    // With no linkValue callback, or one that returns nothing, the formula cannot be used here.
    case SelectionOperand::Kind::Link: {
      std::optional<QVariant> v;
      if (ctx.linkValue) v = ctx.linkValue(o.table, o.column);
      if (!v) fail(formula, QStringLiteral("the link {?Pm-%1.%2} has no value here").arg(o.table, o.column));
      out.sql += QLatin1Char('?');
      out.params.append(*v);
      return;
    }
    case SelectionOperand::Kind::Text:
    case SelectionOperand::Kind::Number:
      out.sql += QLatin1Char('?');
      out.params.append(o.value);
      return;
  }
}

// Each and/or pair is wrapped in parentheses, so the tree's grouping survives in SQL. For example,
// "{t.a} = 1 or {t.b} = 'x'" gives ("a" = ? or "b" = ?) with the parameters 1 and "x".
void appendCondition(const SelectionNode& n, const SelectionContext& ctx, const QString& formula,
                     SqlCondition& out) {
  if (n.kind == SelectionNode::Kind::Compare) {
    appendOperand(n.left, ctx, formula, out);
    out.sql += QLatin1Char(' ') + n.op + QLatin1Char(' ');
    appendOperand(n.right, ctx, formula, out);
    return;
  }
  out.sql += QLatin1Char('(');
  appendCondition(*n.a, ctx, formula, out);
  out.sql += n.kind == SelectionNode::Kind::And ? QLatin1String(" and ") : QLatin1String(" or ");
  appendCondition(*n.b, ctx, formula, out);
  out.sql += QLatin1Char(')');
}

}  // namespace

// Blank text leaves no tree, and its condition is empty SQL with no parameters. Otherwise a
// formula that does not parse throws here, before any SQL is built.
SelectionFormula SelectionFormula::parse(const QString& text) {
  SelectionFormula f;
  f.text_ = text;
  if (text.trimmed().isEmpty()) return f;
  Parser parser(text, Lexer(text).tokens());
  f.root_ = parser.formula();
  f.usesLinks_ = parser.usesLinks;
  return f;
}

// The parsed tree is kept, so a condition can be built again for each context, for example once
// per parent row when links take new values.
SqlCondition SelectionFormula::condition(const SelectionContext& context) const {
  SqlCondition out;
  if (root_) appendCondition(*root_, context, text_, out);
  return out;
}
