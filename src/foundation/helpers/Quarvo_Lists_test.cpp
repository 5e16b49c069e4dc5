#include "foundation/helpers/HelpersTestSupport.h"
#include "foundation/helpers/Quarvo_Lists.h"

namespace {

QString Joined(const QStringList& list)
{
    return QString::number(list.size()) + QLatin1Char(':') + list.join(QLatin1Char('|'));
}

QString SplitOf(const QString& text, bool trim, bool skipEmpty)
{
    QStringList list{"old"};
    SplitText(text, ';', list, trim, skipEmpty);
    return Joined(list);
}

QString FieldsOf(const QString& line, bool listMode, const TQuarvoFormatSettings& s = TQuarvoFormatSettings())
{
    TSplitFields fields;
    fields.fill(QStringLiteral("stale"));
    SplitFieldsToArray(line, '.', fields, listMode, s);
    int count = 0;
    QStringList used;
    for (const QString& f : fields) {
        if (!f.isEmpty()) ++count;
        if (!f.isEmpty() && used.size() < 4) used << f;
    }
    return QString::number(count) + QLatin1Char(':') + used.join(QLatin1Char('|'));
}

QString AfterSet(QStringList list, const QString& name, const QString& value)
{
    SetListValue(list, name, value);
    return Joined(list);
}

}  // namespace

TEST(ListHelpers, EdgeCasesUnderTwoLocales)
{
    const QStringList flags{"a=TRUE", "b=yes", "c=", "d=0"};
    QStringList many;
    for (int i = 0; i < 170; ++i)
        many << QString::number(i);
    const QString manyLine = many.join(QLatin1Char(';'));
    RunUnderBothLocales({
        {"SplitText trailing", [] { return SplitOf("a;b;", false, false); }, "3:a|b|"},
        {"SplitText skip empty", [] { return SplitOf("a;b;", false, true); }, "2:a|b"},
        {"SplitText empty clears", [] { return SplitOf("", false, false); }, "0:"},
        {"SplitText trim", [] { return SplitOf(" a ;; b", true, false); }, "3:a||b"},
        {"GetSplitPart trailing dropped", [] { return GetSplitPart("a;b;", ';', 2); }, ""},
        {"GetSplitPart", [] { return GetSplitPart(";b;c", ';', 1); }, "b"},
        {"SetListValue empty removes",
         [] {
             return AfterSet({"x=1", "y=2"}, "X", "");
         },
         "1:y=2"},
        {"SetListValue missing appends", [] { return AfterSet({"x=1"}, "z", ""); }, "2:x=1|z="},
        {"SetListValue keeps name case", [] { return AfterSet({"Name=1"}, "NAME", "2"); }, "1:Name=2"},
        {"GetListBool TRUE", [=] { return B(GetListBool(flags, "a", false)); }, "true"},
        {"GetListBool yes", [=] { return B(GetListBool(flags, "b", true)); }, "false"},
        {"GetListBool empty", [=] { return B(GetListBool(flags, "c", true)); }, "true"},
        {"GetListBoolDefTrue yes", [=] { return B(GetListBoolDefTrue(flags, "b", false)); }, "true"},
        {"GetListBoolDefTrue 0", [=] { return B(GetListBoolDefTrue(flags, "d", true)); }, "false"},
        {"IsListValueFalse missing", [=] { return B(IsListValueFalse(flags, "zz")); }, "false"},
        {"SplitFieldsToArray letter", [] { return FieldsOf("x 1 2", false); }, "0:"},
        {"SplitFieldsToArray 160", [=] { return FieldsOf(manyLine, true, GermanSettings()); }, "160:0|1|2|3"},
    });
}

TEST(ListHelpers, SplittingAndJoining)
{
    RunUnderBothLocales({
        {"numbers", [] { return FieldsOf("1.5;2E3 -4", false); }, "3:1.5|2E3|-4"},
        {"numbers lower-case exponent", [] { return FieldsOf(" 1.5e-3,,7", false); }, "2:1.5e-3|7"},
        {"list mode keeps empty",
         [] {
             TSplitFields f;
             SplitFieldsToArray("a, ,b", '.', f, true);
             return f[0] + QLatin1Char('|') + f[1] + QLatin1Char('|') + f[2];
         },
         "a||b"},
        {"InsertAtPartIndex", [] { return InsertAtPartIndex("a;b;c", "X", ';', 1); }, "a;X;c"},
        {"InsertAtPartIndex beyond", [] { return InsertAtPartIndex("a", "X", ';', 2); }, "a;;X"},
        {"SplitTextCumulative",
         [] {
             QStringList l;
             SplitTextCumulative("a.b.c", '.', l);
             return Joined(l);
         },
         "3:a|a.b|a.b.c"},
        {"JoinNonEmptyLines",
         [] {
             return JoinNonEmptyLines({"a", "", "b"}, ", ");
         },
         "a, b"},
        {"HasTextLines",
         [] {
             QStringList l;
             const bool some = HasTextLines(" \r\n a \n\nb", &l);
             return B(some) + Joined(l) + B(HasTextLines(" \r\n"));
         },
         "true2:a|bfalse"},
        {"TextToLines", [] { return Joined(TextToLines("a\r\nb\rc\n\nd\r\n")); }, "5:a|b|c||d"},
        {"TrimTrailingEmptyLines",
         [] {
             QStringList l{"a", "", " ", ""};
             TrimTrailingEmptyLines(l);
             return Joined(l);
         },
         "1:a"},
        {"SplitTabNumberedText",
         [] {
             qint32 n = 0;
             QString t;
             SplitTabNumberedText("12\tSand", n, t);
             QString r = QString::number(n) + t;
             SplitTabNumberedText("x\tSand", n, t);
             r += QString::number(n);
             SplitTabNumberedText("Sand", n, t);
             return r + QString::number(n) + t;
         },
         "12Sand-1-1Sand"},
        {"AddQuotedValues one",
         [] {
             QStringList l;
             AddQuotedValues("x = 'a, b'", l);
             return Joined(l);
         },
         "1:a, b"},
        {"AddQuotedValues list",
         [] {
             QStringList l;
             AddQuotedValues("'a', 'b', 'c'", l);
             return Joined(l);
         },
         "3:a|b|c"},
        {"GetDelimitedValue", [] { return GetDelimitedValue("a=1, B = 2 ,c=3", "b ", ','); }, " 2"},
        {"SetDelimitedValue", [] { return SetDelimitedValue("a=1,b=2", "a", "", ','); }, "b=2"},
        {"GetSeparatedValue empty", [] { return GetSeparatedValue("", "a", ','); }, ""},
    });
}

TEST(ListHelpers, NameValueListsAndSearches)
{
    QStringList list{"x=1", "NoValue", "y=2", "X=3"};
    EXPECT_EQ(GetListValue(list, "x"), "1");
    EXPECT_EQ(IndexOfListName(list, "novalue"), -1);
    DeleteListNames(list, "X");
    EXPECT_EQ(list, QStringList({"NoValue", "y=2"}));
    ListKeepValuesOnly(list);
    EXPECT_EQ(list, QStringList({"", "2"}));

    QStringList target{"A.B"};
    AddDistinctColonToPoint({"a:b", "c:d", "c.d"}, target);
    EXPECT_EQ(target, QStringList({"A.B", "c.d"}));

    const QStringList codes{"Sand [S]", "Kies [G] [12]", "Ton\t[T]", "7\tSchluff"};
    EXPECT_EQ(IndexOfTextBeforeBracket(codes, "sand", false), 0);
    EXPECT_EQ(IndexOfTextBeforeBracket(codes, "sand", true), -1);
    EXPECT_EQ(IndexOfTextBeforeBracket(codes, "Kies [G]", true), 1);
    EXPECT_EQ(IndexOfBracketedText(codes, "T"), 2);
    EXPECT_EQ(IndexOfBracketedText(codes, ""), -1);
    EXPECT_EQ(IndexOfBracketedInt(codes, 12), 1);
    EXPECT_EQ(IndexOfTabNumberedText(codes, "Schluff"), 3);
    EXPECT_EQ(IndexOfStrCaseSensitive(codes, "sand [S]"), -1);

    auto sorted = CreateSortedStringList();
    for (const char* s : {"b", "a", "B", "b", "c"})
        sorted->Add(s);
    EXPECT_EQ(sorted->Lines(), QStringList({"B", "a", "b", "c"}));
    EXPECT_EQ(sorted->IndexOf("b"), 2);
    EXPECT_EQ(sorted->IndexOf("x"), -1);
}
