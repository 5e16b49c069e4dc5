/*
 * Checks the property values, the variant conversions beneath them and the text formatter against
 * fixed expected results. The property tests build their objects with CreateProperty or the Make
 * helper and look at tags, emptiness, narrowing, copying and the stored bytes. The variant and
 * format tests are mostly tables of input and expected output, so a new case is usually one more
 * row.
 */
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Format.h"
#include "core/TY_Property.h"
#include "core/testsupport/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tag has to name a value class, because the pointer from CreateProperty is used unchecked. A
// failing conversion of v passes out of the helper as an exception, and for ptStream v is ignored.
QuarvoPtr<TY_Property> Make(TPropTag tag, const TY_Variant& v, quint8 ident = 1)
{
    QuarvoPtr<TY_Property> p = TY_Property::CreateProperty(tag, ident);
    p->SetVariantValue(v);
    return p;
}

TEST(PropertyTest, ValueClassesTagsXmlIdentsAndVariantKinds)
{
    const struct {
        TPropTag tag;
        const char* xml;
        const char* name;
        TVarKind kind;
    } cases[] = {
        {ptString, "ST", "TY_PropertyString", TVarKind::String},
        {ptByte, "BY", "TY_PropertyByte", TVarKind::Byte},
        {ptInt16, "IS", "TY_PropertyInt16", TVarKind::Int16},
        {ptInt32, "IL", "TY_PropertyInt32", TVarKind::Int32},
        {ptWord16, "WS", "TY_PropertyWord16", TVarKind::Word16},
        {ptWord32, "WL", "TY_PropertyWord32", TVarKind::Word32},
        {ptReal, "FL", "TY_PropertyReal", TVarKind::Double},
        {ptDateTime, "DT", "TY_PropertyDateTime", TVarKind::Date},
        {ptStream, "BS", "TY_PropertyStream", TVarKind::Byte},
        {ptMemo, "ME", "TY_PropertyMemo", TVarKind::String},
        {ptTime, "TI", "TY_PropertyTime", TVarKind::Double},
        {ptUInt64, "W6", "TY_PropertyUInt64", TVarKind::UInt64},
    };
    // One row for each value class, so a new class needs a row here. The ident 3 differs from the
    // default 0, which shows that CreateProperty really sets it.
    for (const auto& c : cases) {
        auto p = TY_Property::CreateProperty(c.tag, 3);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->GetClassXMLIdent(), c.xml);
        EXPECT_STREQ(p->PropertyClassName(), c.name);
        EXPECT_EQ(p->GetVariantValue().Kind(), c.kind) << c.name;
        EXPECT_TRUE(p->GetIsEmptyValue()) << c.name << " is empty after creation";
        EXPECT_EQ(p->Ident, 3);
    }
    // The cast produces a tag without a value class; CreateProperty must answer null instead of an
    // object.
    EXPECT_EQ(TY_Property::CreateProperty(TPropTag(13)), nullptr) << "tag 13 is no value class";
    EXPECT_EQ(TY_Property::CreateProperty(ptObject), nullptr);
}

TEST(PropertyTest, EmptinessAndNarrowConversions)
{
    // These values lie on either side of the tolerance 1e-12: 1e-13 is within it, 1e-11 is ten
    // times larger.
    EXPECT_TRUE(Make(ptReal, 1e-13)->GetIsEmptyValue());
    EXPECT_FALSE(Make(ptReal, 1e-11)->GetIsEmptyValue());
    EXPECT_TRUE(Make(ptDateTime, -1e-13)->GetIsEmptyValue());
    EXPECT_FALSE(Make(ptString, TY_Variant(" "))->GetIsEmptyValue());

    EXPECT_EQ(Make(ptByte, TY_Variant(300))->GetVariantValue().ToInt64(), 44) << "low 8 bits";
    // 70000 - 65536 = 4464, the low 16 bits read as a signed number.
    EXPECT_EQ(Make(ptInt16, TY_Variant(70000))->GetVariantValue().ToInt64(), 4464);
    // The 16 bits of -1 are all set, which reads as 65535 unsigned.
    EXPECT_EQ(Make(ptWord16, TY_Variant(-1))->GetVariantValue().ToInt64(), 65535);
    EXPECT_EQ(Make(ptWord32, TY_Variant::Int64(0x1'0000'0005))->GetVariantValue().ToInt64(), 5);
    // The largest 64-bit value must arrive from text exactly; a detour through double, with its
    // 53-bit mantissa, would round it up to 2^64.
    EXPECT_EQ(Make(ptUInt64, TY_Variant("18446744073709551615"))->GetVariantValue().ToUInt64(),
              18446744073709551615ull);

    // Starts from 5 rather than zero, so that a value wrongly reset by the failed conversion would
    // show.
    auto p = Make(ptInt32, TY_Variant(5));
    EXPECT_THROW(p->SetVariantValue(TY_Variant("abc")), EVariantConvertError);
    EXPECT_EQ(p->GetVariantValue().ToInt64(), 5) << "a failed conversion leaves the value";

    auto stream = Make(ptStream, TY_Variant(5));
    EXPECT_TRUE(stream->GetIsEmptyValue()) << "a stream never travels through a variant";
}

TEST(PropertyTest, StringParamsAndByteBoolean)
{
    auto s = TY_Property::CreateProperty(ptString);
    // The downcast is valid because CreateProperty makes a TY_PropertyString for ptString.
    auto* str = static_cast<TY_PropertyString*>(s.get());
    str->SetValue(QStringLiteral("Name=a=b"));
    EXPECT_EQ(str->ParamName(), "Name");
    EXPECT_EQ(str->ParamValue(), "a=b");
    str->SetValue(QStringLiteral("no equals"));
    EXPECT_EQ(str->ParamName(), "");
    EXPECT_EQ(str->ParamValue(), "");

    auto b = Make(ptByte, TY_Variant::Byte(7));
    auto* byte = static_cast<TY_PropertyByte*>(b.get());
    // Any nonzero byte reads as true; setting true then replaces the 7 with 1.
    EXPECT_TRUE(byte->AsBoolean());
    byte->SetAsBoolean(true);
    EXPECT_EQ(byte->GetVariantValue().ToInt64(), 1);
}

TEST(PropertyTest, CopiesAreDeepAndKeepTheIdent)
{
    auto s = Make(ptString, TY_Variant("x"), 9);
    // Make fills just the UTF-16 text, so the 8-bit text is set separately to show that Clone
    // carries both.
    static_cast<TY_PropertyString*>(s.get())->SetAnsiValue("x8");
    auto copy = s->Clone();
    EXPECT_EQ(copy->Ident, 9);
    EXPECT_EQ(copy->AsString(), "x");
    EXPECT_EQ(static_cast<TY_PropertyString*>(copy.get())->AnsiValue(), "x8");

    auto st = TY_Property::CreateProperty(ptStream);
    auto* sp = static_cast<TY_PropertyStream*>(st.get());
    sp->Prepare().WriteBuffer("abc", 3);
    auto stCopy = st->Clone();
    auto* cp = static_cast<TY_PropertyStream*>(stCopy.get());
    ASSERT_NE(cp->Data(), nullptr);
    // Different stream objects with equal bytes prove a deep copy; a shared pointer would pass the
    // content check alone.
    EXPECT_NE(cp->Data(), sp->Data());
    EXPECT_EQ(cp->Data()->Bytes(), "abc");
    // Empties the stream but keeps the object, so the source still holds a stream of size 0 when
    // it is cloned.
    sp->Prepare();
    auto emptyCopy = st->Clone();
    EXPECT_EQ(static_cast<TY_PropertyStream*>(emptyCopy.get())->Data(), nullptr)
        << "a stream of size 0 is copied as no stream";
}

TEST(PropertyTest, RecordsRoundTripUnderUTF16)
{
    TQuarvoStream stream;
    TSWriter w(stream);
    // Mixes ASCII, Latin, Cyrillic and a character outside the 16-bit range. The last takes two
    // UTF-16 units, so the text has 11 units, or 22 bytes.
    const QString text = QStringLiteral("Kies \u00FC \u0416 \U0001F600");
    Make(ptString, TY_Variant(text), 4)->TYStore(w);
    Make(ptString, TY_Variant(""), 5)->TYStore(w);
    // The first record takes 2 + 4 + 22 = 28 bytes and the empty one 2 + 4 = 6, so 34 in total.
    EXPECT_EQ(stream.Size(), 2 + 4 + text.size() * 2 + 2 + 4);
    stream.SetPosition(0);
    TSReader r(stream);
    for (const auto& [ident, expected] : {std::pair<quint8, QString>{4, text}, {5, QString()}}) {
        // The tag has to be consumed here, since TYLoad begins with the ident.
        EXPECT_EQ(r.ReadByte(), ptString);
        auto p = TY_Property::CreateProperty(ptString);
        p->TYLoad(r);
        EXPECT_EQ(p->Ident, ident);
        EXPECT_EQ(p->AsString(), expected);
    }
    // Nothing may be left over; a remainder would mean that TYStore and TYLoad disagree on a
    // length.
    EXPECT_EQ(r.Remaining(), 0);
}

TEST(VariantTest, ConversionTable)
{
    EXPECT_EQ(TY_Variant("12").ToInt64(), 12);
    EXPECT_EQ(TY_Variant("+12").ToInt64(), 12);
    // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
    EXPECT_EQ(TY_Variant("2.5").ToInt64(), 2);
    EXPECT_EQ(TY_Variant("3.5").ToInt64(), 4);
    EXPECT_EQ(TY_Variant(-2.5).ToInt64(), -2);
    EXPECT_DOUBLE_EQ(TY_Variant("-1.5E-3").ToDouble(), -0.0015);
    // Number text is strict: no blanks around it, a point as decimal sign, no hexadecimal, no inf
    // or nan, and no unfinished exponent.
    for (const char* bad : {"abc", "", " 1", "1 ", "inf", "nan", "1,5", "1e", ".", "0x10", "1.2.3"}) {
        EXPECT_THROW(TY_Variant(bad).ToDouble(), EVariantConvertError) << bad;
        EXPECT_THROW(TY_Variant(bad).ToInt64(), EVariantConvertError) << bad;
    }
    EXPECT_THROW(TY_Variant().ToInt64(), EVariantConvertError);
    EXPECT_THROW(TY_Variant(std::nan("")).ToInt64(), EVariantConvertError);
    // An empty variant has a text form, although asking it for a number raises an error.
    EXPECT_EQ(TY_Variant().ToString(), "");
    EXPECT_TRUE(TY_Variant("TRUE").ToBoolean());
    EXPECT_FALSE(TY_Variant("0").ToBoolean());
    EXPECT_TRUE(TY_Variant::Int16(-1).ToBoolean());

    const struct {
        double value;
        const char* text;
    } texts[] = {{0.1, "0.1"},
                 {1e20, "1E20"},
                 {1.5e-7, "1.5E-7"},
                 {-2.0, "-2"},
                 {123456789012345.0, "123456789012345"}};
    // The comparison is exact on purpose: the text must hold enough digits to give back the same
    // double.
    for (const auto& t : texts) {
        EXPECT_EQ(DoubleToPointText(t.value), t.text);
        double back = 0;
        ASSERT_TRUE(TryPointTextToDouble(DoubleToPointText(t.value), back)) << t.text;
        EXPECT_EQ(back, t.value);
    }
    // Day 0 is 30.12.1899, so 2.0 falls on 01.01.1900. At midnight the time part is left out.
    EXPECT_EQ(TY_Variant::Date(2.0).ToString(), "01.01.1900");
    EXPECT_EQ(TY_Variant::Date(45000.5).ToString(), "15.03.2023 12:00:00");
    // The whole part counts days back, but the fraction still counts forward: -1 is 29.12.1899 and
    // .25 adds six hours.
    EXPECT_EQ(TY_Variant::Date(-1.25).ToString(), "29.12.1899 06:00:00");
    // The calendar's ends, and a stored value beyond them (read from damaged
    // data): the number, never an overflowing day count.
    EXPECT_EQ(TY_Variant::Date(2958465.0).ToString(), "31.12.9999");
    EXPECT_EQ(TY_Variant::Date(-693593.0).ToString(), "01.01.0001");
    EXPECT_EQ(TY_Variant::Date(8.5e173).ToString(), "8.5E173");
    EXPECT_EQ(TY_Variant::Date(-3e6).ToString(), "-3000000");

    EXPECT_EQ(TY_Variant::Int32(-1), TY_Variant::Int64(-1));
    // Both hold the same 32 bits, but equality goes by numeric value, and -1 is not 4294967295.
    EXPECT_NE(TY_Variant::Int32(-1), TY_Variant::Word32(0xFFFFFFFF));
    EXPECT_EQ(TY_Variant::Byte(2), TY_Variant(2.0));
    // Text and number stay unequal even when the text would convert to that number.
    EXPECT_NE(TY_Variant("2"), TY_Variant(2));
}

TEST(FormatTest, PlaceholdersAndSafeMismatches)
{
    const TY_FormatSeparators point;
    // In "%1:s %0:s %s" the plain placeholder continues after the last index used, hence the final
    // "b". "%*d" takes its width 4 from the arguments. 1.005 gives "1.00" because the nearest
    // double lies slightly below 1.005.
    const struct {
        const char* format;
        TY_VarArgs args;
        const char* expected;
    } cases[] = {
        {"The file %s could not be opened.", {"a.sys"}, "The file a.sys could not be opened."},
        {"%d of %d", {3, 7}, "3 of 7"},
        {"%.2f m", {1.005}, "1.00 m"},
        {"%5d|%-5d|", {42, 42}, "   42|42   |"},
        {"%.3d", {7}, "007"},
        {"%x", {255}, "FF"},
        {"%1:s %0:s %s", {"a", "b"}, "b a b"},
        {"%*d", {4, 9}, "   9"},
        {"%n", {1234567.891}, "1,234,567.89"},
        {"%e", {1234.5}, "1.23450000000000E+003"},
        {"%g", {0.5}, "0.5"},
        {"100%%", {}, "100%"},
        {"%.3s", {"abcdef"}, "abc"},
        // Outside input: missing or mismatched arguments never fail.
        {"%s and %s", {"one"}, "one and %s"},
        {"%d", {"abc"}, "abc"},
        {"%f", {"x"}, "x"},
        {"%z %s", {"a"}, "%z a"},
        {"trailing %", {}, "trailing %"},
        {"%9999999999d", {1}, nullptr},
    };
    for (const auto& c : cases) {
        const QString out = QuarvoFormat(QString::fromLatin1(c.format), c.args, point);
        // A null expectation means that the call just has to return; the row with the huge width
        // uses it.
        if (c.expected) {
            EXPECT_EQ(out, c.expected) << c.format;
        }
    }
    TY_FormatSeparators german;
    german.Decimal = QLatin1Char(',');
    german.Thousand = QLatin1Char('.');
    // 2.25 is exact in binary, so this is a true tie and goes to the even digit, 2,2. The swapped
    // separators show in 1.234,50.
    EXPECT_EQ(QuarvoFormat(QStringLiteral("%.1f / %n"), {2.25, 1234.5}, german), "2,2 / 1.234,50");
}

}  // namespace
