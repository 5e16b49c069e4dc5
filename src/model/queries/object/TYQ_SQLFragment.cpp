/*
 * Builds SQL text that keeps its values apart, and checks the names, IDs and conditions that go
 * into it. A fragment is a list of pieces, text or value; SQL() and Values() walk the same list
 * and number the values alike, so that names and values match. YQ_BindCondition first has a reader
 * parse the whole condition and note where its values stand, then copies the text between them
 * into the target. The bool checks hold the rules, and the raising ones wrap them and add the
 * refused text to the error.
 */
#include "model/queries/object/TYQ_SQLFragment.h"

#include "core/EQuarvoError.h"
#include "foundation/helpers/Quarvo_Numbers.h"

#include <QLocale>
#include <QRegularExpression>

// ---- Fragment ---------------------------------------------------------------------------------

TYQ_SQLFragment& TYQ_SQLFragment::Append(const QString& Text)
{
    // An empty text adds no piece, so IsEmpty() stays true. Texts that meet are merged, so two
    // text pieces do not stand side by side and MapText sees the whole run between two values,
    // even when a name was appended in parts.
    if (Text.isEmpty()) return *this;
    if (!FPieces.empty() && !FPieces.back().IsValue)
        FPieces.back().Text += Text;
    else
        FPieces.push_back({Text, false, {}});
    return *this;
}

TYQ_SQLFragment& TYQ_SQLFragment::Append(const TYQ_SQLFragment& Other)
{
    for (const TPiece& p : Other.FPieces) {
        // Value pieces are copied whole with their display text; texts go through Append, so the
        // first one joins the text this fragment ends with.
        if (p.IsValue)
            FPieces.push_back(p);
        else
            Append(p.Text);
    }
    return *this;
}

TYQ_SQLFragment& TYQ_SQLFragment::AppendValue(const QVariant& Value, const QString& Display)
{
    FPieces.push_back({Display.isEmpty() ? DefaultLiteral(Value) : Display, true, Value});
    return *this;
}

void TYQ_SQLFragment::Enclose()
{
    // A value in front must not take on text, so it gets a piece of its own before it. An empty
    // fragment becomes "()".
    if (!FPieces.empty() && !FPieces.front().IsValue)
        FPieces.front().Text.prepend(QLatin1Char('('));
    else
        FPieces.insert(FPieces.begin(), TPiece{QStringLiteral("("), false, {}});
    Append(QStringLiteral(")"));
}

void TYQ_SQLFragment::MapText(const std::function<QString(const QString&)>& Map)
{
    for (TPiece& p : FPieces)
        if (!p.IsValue) p.Text = Map(p.Text);
}

QString TYQ_SQLFragment::ParamName(int Index)
{
    return QStringLiteral(":qp") + QString::number(Index);
}

QString TYQ_SQLFragment::SQL() const
{
    QString s;
    int n = 0;
    // Only values advance n: the pieces "A = ", 1, " AND B = ", 2 give "A = :qp0 AND B = :qp1".
    // Values() must count the same way.
    for (const TPiece& p : FPieces)
        s += p.IsValue ? ParamName(n++) : p.Text;
    return s;
}

QList<QPair<QString, QVariant>> TYQ_SQLFragment::Values() const
{
    QList<QPair<QString, QVariant>> values;
    for (const TPiece& p : FPieces)
        if (p.IsValue) values.append({ParamName(int(values.size())), p.Value});
    return values;
}

QString TYQ_SQLFragment::Display(const std::function<QString(const QVariant&)>& Literal) const
{
    QString s;
    // A given Literal overrides the display text stored with the value; without one the stored
    // text is used.
    for (const TPiece& p : FPieces)
        s += (p.IsValue && Literal) ? Literal(p.Value) : p.Text;
    return s;
}

QString TYQ_SQLFragment::DefaultLiteral(const QVariant& Value)
{
    switch (Value.typeId()) {
    case QMetaType::Double: return FloatToStrGeneralPoint(Value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return QString::number(Value.toLongLong());
    // Types not listed above are written as quoted text through toString(), so an invalid variant
    // comes out as two quotes.
    default: {
        QString t = Value.toString();
        t.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + t + QLatin1Char('\'');
    }
    }
}

// ---- Identifiers and IDs ----------------------------------------------------------------------

namespace {

// The database layer's identifier rule: a letter, "_", "$" or "%", then also digits.
bool YQIsIdentifierPart(QStringView Part)
{
    // "LOC." or "A..B" split at the points leaves an empty part, and refusing it here refuses the
    // whole name.
    if (Part.isEmpty()) return false;
    for (qsizetype i = 0; i < Part.size(); ++i) {
        const char16_t c = Part[i].unicode();
        const bool letter =
            (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u'$' || c == u'%';
        const bool digit = c >= u'0' && c <= u'9';
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

// MinParts is 2 for a field and 1 for a table. There is no upper limit, so an owner name may stand
// in front, as in DBO.LOCREG.DEPTH.
bool YQIsDottedName(const QString& Name, int MinParts)
{
    const QStringList parts = Name.split(QLatin1Char('.'));
    if (parts.size() < MinParts) return false;
    for (const QString& p : parts)
        if (!YQIsIdentifierPart(p)) return false;
    return true;
}

// A field function: a function name, then in parentheses only names,
// numbers, blanks, commas and arithmetic, around one qualified field.
bool YQIsFieldFunction(const QString& Text)
{
    // Quotes and ";" are not in the bracketed set, so F('a', LOC.X) fails here. The set does
    // contain parentheses, so the pattern cannot tell whether they pair up; the count below does
    // that.
    static const QRegularExpression shape(
        QStringLiteral("^\\s*[A-Za-z_][A-Za-z0-9_]*\\s*\\([A-Za-z0-9_$%.,+\\-*/\\s()]*\\)\\s*$"));
    if (!shape.match(Text).hasMatch()) return false;
    int depth = 0;
    for (QChar c : Text) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')') && --depth < 0)
            return false;
    }
    if (depth != 0) return false;
    // At least one dotted name must occur: SUM(X) fails, ROUND(BH.DEPTH, 2) passes. A number such
    // as 2.5 does not count, as both parts must begin with a letter or one of the signs.
    static const QRegularExpression ref(
        QStringLiteral("[A-Za-z_$%][A-Za-z0-9_$%]*(\\.[A-Za-z_$%][A-Za-z0-9_$%]*)+"));
    return ref.match(Text).hasMatch();
}

[[noreturn]] void YQRaiseWithLine(quint16 Ident, const QString& Line)
{
    EQuarvoError e = EQuarvoError::CreateRes(Ident);
    e.AddError(Line);
    throw e;
}

// An empty text passes, so the callers also test the length.
bool YQIsIDChars(const QString& ID, bool AllowUnderscore)
{
    for (QChar ch : ID) {
        const char16_t c = ch.unicode();
        const bool ok = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                        c == u'?' || (AllowUnderscore && c == u'_');
        if (!ok) return false;
    }
    return true;
}

}  // namespace

bool YQ_IsValidFieldName(const QString& FieldName)
{
    // A "(" anywhere selects the function rule; any other text needs at least table and field.
    if (FieldName.contains(QLatin1Char('('))) return YQIsFieldFunction(FieldName);
    return YQIsDottedName(FieldName, 2);
}

void YQ_CheckFieldName(const QString& FieldName)
{
    if (!YQ_IsValidFieldName(FieldName)) YQRaiseWithLine(6931, FieldName);
}

bool YQ_IsValidTableName(const QString& TableName)
{
    return YQIsDottedName(TableName, 1);
}

void YQ_CheckTableName(const QString& TableName)
{
    if (!YQ_IsValidTableName(TableName)) YQRaiseWithLine(6931, TableName);
}

bool YQ_IsValidObjectID(const QString& ObjectID)
{
    return ObjectID.size() == 16 && YQIsIDChars(ObjectID, true);
}

void YQ_CheckObjectID(const QString& ObjectID)
{
    if (!YQ_IsValidObjectID(ObjectID)) throw EQuarvoError::CreateResFmt(5931, {ObjectID});
}

bool YQ_IsValidProjectID(const QString& ProjectID)
{
    return ProjectID.size() == 6 && YQIsIDChars(ProjectID, false);
}

void YQ_CheckProjectID(const QString& ProjectID)
{
    if (!YQ_IsValidProjectID(ProjectID)) throw EQuarvoError::CreateResFmt(5931, {ProjectID});
}

bool YQ_IsAllowedFinalOperator(const QString& Operator)
{
    static const QStringList allowed = {
        QStringLiteral("="),  QStringLiteral("<>"),    QStringLiteral("<"),    QStringLiteral(">"),
        QStringLiteral("<="), QStringLiteral(">="),    QStringLiteral("LIKE"), QStringLiteral("NOT LIKE"),
        QStringLiteral("IN"), QStringLiteral("NOT IN")};
    // Only the copy used for the check is normalised: "NOT  LIKE" and "LIKE " both pass. "!=" is
    // not in the list, although the condition reader accepts it.
    const QString op = Operator.simplified().toUpper();
    return allowed.contains(op);
}

// ---- Numbers and conditions -------------------------------------------------------------------

bool YQ_ReadNumber(const QString& Text, double& Value)
{
    // The pattern lets a trailing point as in "5." through, which the condition reader refuses.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    const QString t = Text.trimmed();
    if (!number.match(t).hasMatch()) return false;
    bool ok = false;
    // Turning the comma into a point and reading in the C locale makes "12,5" 12.5 whatever locale
    // the user has. Value is meaningful only when the answer is true.
    Value = QLocale::c().toDouble(QString(t).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    return ok;
}

namespace {

// A recursive-descent reader over the condition text; it remembers where each
// value stands, so that the bound form keeps every other character as written.
class TYQConditionReader {
public:
    TYQConditionReader(const QString& Text, bool AllowMarker) : FText(Text), FAllowMarker(AllowMarker) {}

    // Tries the forms in turn. Each accepted form must end in AtEnd(), so a remainder refuses the
    // whole text: "= 'a' OR 1=1" reads the 'a' and fails at OR.
    bool Read()
    {
        if (Word(u"IS")) {
            // The result is ignored because the word is optional; Word() moves on only when it
            // matches.
            Word(u"NOT");
            return Word(u"NULL") && AtEnd();
        }
        Word(u"NOT");
        if (Word(u"LIKE")) return Value(true, false) && AtEnd();
        if (Word(u"IN")) {
            if (!Symbol(u"(")) return false;
            do {
                // The comma separates the list here, so it cannot be a decimal sign: "1,2" is two
                // values, not 1.2.
                if (!Value(false, false)) return false;
            } while (Symbol(u","));
            return Symbol(u")") && AtEnd();
        }
        if (Word(u"BETWEEN")) return Value(false, true) && Word(u"AND") && Value(false, true) && AtEnd();
        // The two-character operators come first. If "<" were tried before "<>", it would match
        // and leave ">" where a value is expected.
        for (const char16_t* op : {u"<>", u"!=", u"<=", u">=", u"=", u"<", u">"})
            if (Symbol(op)) return Value(false, true) && AtEnd();
        return false;
    }

    // Start and Length cover the value as written, quotes included, while Value holds it unquoted.
    // A marker has an empty Value. The list may be partly filled after a failed Read(), so use it
    // only after a true answer.
    struct TValue {
        qsizetype Start;
        qsizetype Length;
        QVariant Value;
        bool Marker;
    };
    std::vector<TValue> Values;

private:
    void SkipBlanks()
    {
        while (FPos < FText.size() && FText[FPos].isSpace())
            ++FPos;
    }
    bool AtEnd()
    {
        SkipBlanks();
        return FPos == FText.size();
    }
    bool Word(QStringView W)
    {
        SkipBlanks();
        // The whole run of letters is compared, so INTREE is not taken for IN. FPos stays put on a
        // mismatch, which lets Read() try the next word.
        qsizetype end = FPos;
        while (end < FText.size() && FText[end].isLetter())
            ++end;
        if (QStringView(FText).mid(FPos, end - FPos).compare(W, Qt::CaseInsensitive) != 0) return false;
        FPos = end;
        return true;
    }
    bool Symbol(QStringView S)
    {
        SkipBlanks();
        if (!QStringView(FText).mid(FPos).startsWith(S)) return false;
        FPos += S.size();
        return true;
    }
    // TextOnly shuts out numbers, but not the marker, which is tested before it. CommaDecimal
    // allows a comma as the decimal sign.
    bool Value(bool TextOnly, bool CommaDecimal)
    {
        SkipBlanks();
        const qsizetype start = FPos;
        if (FPos >= FText.size()) return false;
        if (FText[FPos] == QLatin1Char('\'')) {
            QString v;
            ++FPos;
            for (;;) {
                if (FPos >= FText.size()) return false;
                if (FText[FPos] == QLatin1Char('\'')) {
                    // A doubled quote stands for one and does not end the text: 'O''Brien' gives
                    // O'Brien.
                    if (FPos + 1 < FText.size() && FText[FPos + 1] == QLatin1Char('\'')) {
                        v += QLatin1Char('\'');
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                v += FText[FPos++];
            }
            Values.push_back({start, FPos - start, v, false});
            return true;
        }
        if (QStringView(FText).mid(FPos).startsWith(u":?")) {
            if (!FAllowMarker) return false;
            FPos += 2;
            Values.push_back({start, 2, {}, true});
            return true;
        }
        if (TextOnly) return false;
        // \G ties the match to FPos. Without it the search would run ahead and find the 1 in
        // "LOC.Y1".
        static const QRegularExpression withComma(
            QStringLiteral("\\G[+-]?(\\d+([.,]\\d+)?|[.,]\\d+)([eE][+-]?\\d+)?"));
        static const QRegularExpression pointOnly(
            QStringLiteral("\\G[+-]?(\\d+(\\.\\d+)?|\\.\\d+)([eE][+-]?\\d+)?"));
        const QRegularExpressionMatch m = (CommaDecimal ? withComma : pointOnly).match(FText, FPos);
        if (!m.hasMatch()) return false;
        const QString lit = m.captured(0);
        FPos += lit.size();
        // A number runs up to a blank, a bracket or a comma.
        if (FPos < FText.size() && (FText[FPos].isLetterOrNumber() || FText[FPos] == QLatin1Char('.') ||
                                    FText[FPos] == QLatin1Char('\'')))
            return false;
        const QString point = QString(lit).replace(QLatin1Char(','), QLatin1Char('.'));
        // The spelling decides the type: 3 is bound as an integer, 3.0 and 3E0 as reals.
        const bool integral = !point.contains(QLatin1Char('.')) && !point.contains(QLatin1Char('e')) &&
                              !point.contains(QLatin1Char('E'));
        bool ok = false;
        QVariant v;
        if (integral) {
            const qlonglong i = point.toLongLong(&ok);
            if (ok) v = i;
        }
        // Reached by reals and also by whole numbers too large for qlonglong, such as
        // 9223372036854775808, which become reals.
        if (!ok) {
            const double d = QLocale::c().toDouble(point, &ok);
            if (!ok) return false;
            v = d;
        }
        Values.push_back({start, lit.size(), v, false});
        return true;
    }

    // Held by reference, so the condition text must outlive the reader.
    const QString& FText;
    bool FAllowMarker;
    qsizetype FPos = 0;
};

}  // namespace

bool YQ_BindCondition(const QString& Condition, bool AllowMarker, TYQ_SQLFragment& Target)
{
    TYQConditionReader reader(Condition, AllowMarker);
    if (!reader.Read()) return false;
    // Marks the end of what has been copied. For "IN ('A','B')" the values start at 4 and 8, each
    // 3 long, which gives "IN (", A, ",", B, ")".
    qsizetype at = 0;
    for (const auto& v : reader.Values) {
        Target.Append(Condition.mid(at, v.Start - at));
        const QString written = Condition.mid(v.Start, v.Length);
        if (v.Marker)
            Target.Append(written);
        else if (v.Value.typeId() == QMetaType::QString)
            Target.AppendValue(v.Value, written);
        else
            Target.AppendValue(v.Value, QString(written).replace(QLatin1Char(','), QLatin1Char('.')));
        at = v.Start + v.Length;
    }
    // The closing bracket of a list, or the whole text when there is no value, as with IS NULL.
    Target.Append(Condition.mid(at));
    return true;
}

void YQ_BindConditionChecked(const QString& FieldName, const QString& Condition, TYQ_SQLFragment& Target)
{
    // The marker is not allowed here, so a ":?" still standing in the condition raises 6927 too.
    if (!YQ_BindCondition(Condition, false, Target))
        YQRaiseWithLine(6927, FieldName + QLatin1Char(' ') + Condition);
}
