/*
 * Tests the loading of stored masks and mask registrations by building streams byte by byte and
 * comparing the loaded objects with the values written. MaskItems holds the entries,
 * MaskEntryBytes writes one of them in the layout of a given Hi version, and MaskBytes wraps them
 * in a root and one page; MaskRegBytes builds the registration. The tests address entries by their
 * index in MaskItems, so its order is part of the expectations. Further tests cut the streams
 * short, put foreign objects into lists and compare the builders' output with hex files.
 */
#include "core/legacy/LTO_Masks.h"

#include "core/TY_ObjectStream.h"
#include "core/TY_Resources.h"
#include "core/legacy/LTO_LocTypes.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "core/testsupport/LegacyFileTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// ---- Fixture pieces, from the stored layouts ------------------------------------------

struct MaskItem {
    quint8 EType;
    qint16 Left, Top, Width, Height;
    quint8 VType = 0;
    QByteArray Validator = {};  // the object bytes, for VType 1 to 6
};

// Bytes of one entry as version hi stores it. The later fields are not simply appended: memo and
// joins (Hi 4) sit between the case byte and the alignment, which both date from Hi 2. After the
// last fixed byte Hi 1 adds nothing, Hi 2 and 3 add 2, 3, 0 and the colour, and Hi 4 adds 2, 1, 1,
// 3, 0 and the colour. That is why hi > 1 is tested twice; merging the two would misplace the memo
// bytes.
QByteArray MaskEntryBytes(const MaskItem& m, quint8 hi)
{
    TLegacyBytes b;
    b.id(2020).i16(m.Left).i16(m.Top).i16(m.Width).i16(m.Height).u8(m.EType);
    b.text("Cap" + QByteArray::number(m.EType)).text(m.EType == 3 ? "FLD" : "").u8(m.VType).raw(m.Validator);
    b.text("short").text("long").u8(1).u8(0);
    if (hi > 1) b.u8(2);                      // upper case
    if (hi > 3) b.u8(1).u8(1);                // memo, joined fields
    if (hi > 1) b.u8(3).u8(0).i32(0x00FF00);  // align, border, colour
    return b.bytes();
}

// The entries of the single page. Indexes 3 to 9 are the seven edits, one per validator kind used.
// An item inserted in front shifts the Entry(n) lookups, and a changed one alters the bytes that
// the hex files must match.
const std::vector<MaskItem>& MaskItems()
{
    static const std::vector<MaskItem> items{
        {0, 11, 20, 100, 15},  // 0 text
        {1, 11, 40, 100, 15},  // 1 static
        {2, 5, 5, 200, 100},   // 2 frame
        {3, 120, 40, 60, 15, 1, TLegacyBytes().id(1554).text("99.99").bytes()},
        {3, 120, 60, 60, 15, 2, TLegacyBytes().id(1556).i32(-5).i32(50).bytes()},
        {3, 120, 80, 60, 15, 3, TLegacyBytes().id(1557).strColl({"b", "a"}).bytes()},
        {3, 120, 100, 60, 15, 4, TLegacyBytes().id(1555).u8(1).u8(3).u8(0).u8(2).u8(1).bytes()},
        {3, 120, 120, 60, 15, 5, TLegacyBytes().id(1558).i32(24).bytes()},
        {3, 120, 140, 60, 15, 6, TLegacyBytes().id(1558).i32(0).bytes()},
        {3, 120, 160, 60, 15, 8},  // 9 date: no validator follows
        {4, 10, 180, 90, 15},      // 10 variable text
        {5, 10, 200, 90, 15},      // 11 radio
        {6, 300, 250, 75, 25},     // 12 button
    };
    return items;
}

QByteArray MaskBytes(quint8 hi, bool isScaled = false)
{
    TLegacyBytes b;
    b.root(2022, "Quarvo20-MASK", hi, 0).descr9("MBOHR").text("Bohrung").i32(4);
    // Hi 1 and 2 store neither a size nor a scaling flag, so isScaled has no effect on their
    // bytes.
    if (hi > 2) b.i32(640).i32(480).u8(isScaled ? 1 : 0);
    // The lists have no end mark: the count written here must equal the number of entries the loop
    // appends, or the loader stops early or runs on.
    b.text("Caption").coll(1).id(2021).text("Seite 1").i16(-1).coll(qint32(MaskItems().size()));
    for (const MaskItem& m : MaskItems())
        b.raw(MaskEntryBytes(m, hi));
    return b.bytes();
}

// Mask types of a class the loader does not name (a named entry here), with
// a Cyrillic display name, and two mask lists.
QByteArray MaskRegBytes()
{
    TLegacyBytes b;
    b.root(2083, "Quarvo20-MSKREG", 1, 0);
    b.id(2073).descr9("MTYP").text("\xCC\xE0\xF1\xEA\xE8").i32(2);
    // The first list gets its names out of order, M2 before M1, and the second is empty.
    b.coll(2).id(2082).descr9("BOHR").strColl({"M2", "M1"}).id(2082).descr9("PEGEL").strColl({});
    return b.bytes();
}

class LegacyMaskTest : public TLegacyFileTest {
protected:
    LegacyMaskTest() : TLegacyFileTest({u"Quarvo20-MASK", u"Quarvo20-MSKREG"}) {}
};

// Loads the same page once per stored layout. Hi 3 runs twice because its flag decides: without it
// the load scales the coordinates, with it they stay as stored. Hi 1 and 2 have no flag and are
// scaled.
TEST_F(LegacyMaskTest, VersionsDecideLayoutConversionAndScaling)
{
    struct Case {
        quint8 Hi;
        bool StoredScaled;
        bool Scaled;  // entries scaled by the load
    };
    const Case cases[] = {
        {1, false, true}, {2, false, true}, {3, false, true}, {3, true, false}, {4, true, false}};
    for (const Case& c : cases) {
        const std::string name = "Hi " + std::to_string(c.Hi) + (c.StoredScaled ? " scaled" : "");
        const QString path = Write(QStringLiteral("m.msk"), MaskBytes(c.Hi, c.StoredScaled));
        const auto mask = LoadLegacyStreamFileAs<TMasken>(QStringLiteral("Quarvo20-MASK"), path, 1630);
        // Fatal, because the checks below dereference the mask. It ends the whole test, so the
        // remaining cases do not run.
        ASSERT_TRUE(mask) << name;
        EXPECT_EQ(LegacyLoadedVersion(u"Quarvo20-MASK").Hi, c.Hi) << name;
        EXPECT_EQ(mask->Descriptor, "MBOHR") << name;
        EXPECT_EQ(mask->DisplayName, "Bohrung") << name;
        EXPECT_EQ(mask->MaskOptions, 4) << name;
        EXPECT_EQ(mask->Caption, "Caption") << name;
        EXPECT_EQ(mask->MaskLanguage, -1) << name;
        // True also where the stream holds 0 or no flag, since the load has then done the scaling
        // itself.
        EXPECT_TRUE(mask->IsScaled) << name;
        // From Hi 3 on the size comes from the stream and is not scaled along with the entries.
        // For Hi 1 and 2 the load has to find a size itself; 506 by 281 belongs to this set of
        // items.
        EXPECT_EQ(mask->Width, c.Hi > 2 ? 640 : 506) << name;
        EXPECT_EQ(mask->Height, c.Hi > 2 ? 480 : 281) << name;
        ASSERT_EQ(mask->PageCount(), 1) << name;
        const TMaske& page = *mask->Page(0);
        EXPECT_EQ(page.Name, "Seite 1") << name;
        EXPECT_EQ(page.DummyIntB16, -1) << name;
        ASSERT_EQ(page.EntryCount(), qsizetype(MaskItems().size())) << name;

        // Position: Left, Top, Width, Height in the stream; which are scaled
        // depends on the kind.
        const auto s = [&](qint16 v) { return c.Scaled ? qint16(std::lround(v * 0.8)) : v; };
        // The expected value is 0.8 of the stored one, rounded to the nearest integer: 11 gives
        // 8.8 and so 9, 40 gives 32. For a mask stored as scaled, s returns its argument
        // unchanged.
        const TMEntry& label = *page.Entry(0);
        const TMEntry& stat = *page.Entry(1);
        const TMEntry& frame = *page.Entry(2);
        const TMEntry& button = *page.Entry(12);
        // The height of a static stays 15, while its position and width are scaled.
        EXPECT_EQ((std::vector<int>{stat.Left, stat.Top, stat.Width, stat.Height}),
                  (std::vector<int>{s(11), s(40), s(100), 15}))
            << name;
        // Written out as numbers, so that these two results do not depend on the formula in s.
        if (c.Scaled) {
            EXPECT_EQ((std::vector<int>{stat.Left, stat.Width}), (std::vector<int>{9, 80})) << name;
        }
        EXPECT_EQ((std::vector<int>{label.Left, label.Top, label.Width, label.Height}),
                  (std::vector<int>{s(11), s(20), s(100), 15}))
            << name;
        // A frame is scaled in all four values, height included: 5, 5, 200, 100 become 4, 4, 160,
        // 80.
        EXPECT_EQ((std::vector<int>{frame.Left, frame.Top, frame.Width, frame.Height}),
                  (std::vector<int>{s(5), s(5), s(200), s(100)}))
            << name;
        EXPECT_EQ((std::vector<int>{page.Entry(11)->Left, page.Entry(11)->Width, page.Entry(11)->Height}),
                  (std::vector<int>{s(10), s(90), 15}))
            << name;
        // A button keeps its stored position and size, even in a mask that the load scales.
        EXPECT_EQ((std::vector<int>{button.Left, button.Top, button.Width, button.Height}),
                  (std::vector<int>{300, 250, 75, 25}))
            << name;

        // Hi 1: the text becomes a borderless static at the same index.
        EXPECT_EQ(label.Params.EType, c.Hi == 1 ? MEStatic : METext) << name;
        EXPECT_EQ(label.Params.EText, "Cap0") << name;
        EXPECT_EQ(page.CountEntryType(METext), c.Hi == 1 ? 0 : 1) << name;
        // Two statics for Hi 1: the converted text at index 0 and the stored static at index 1.
        EXPECT_EQ(page.CountEntryType(MEStatic), c.Hi == 1 ? 2 : 1) << name;
        EXPECT_EQ(page.CountEntryType(MEEdit), 7) << name;
        // The conversion drops the help text: the bytes hold "short" for this entry too, yet
        // ShortHlp is empty afterwards.
        if (c.Hi == 1) {
            EXPECT_EQ(label.Border, 0) << name;
            EXPECT_EQ(label.Align, 1) << name;
            EXPECT_TRUE(label.Params.ShortHlp.isEmpty()) << name;
            EXPECT_EQ(label.Params.VType, VNoV) << name;
        }

        // Case, alignment, border and colour from Hi 2; memo and joins from Hi 4.
        const TMEntry& edit = *page.Entry(3);
        EXPECT_EQ(edit.Params.DataFld, "FLD") << name;
        EXPECT_EQ(edit.Params.ShortHlp, "short") << name;
        EXPECT_EQ(edit.Params.LongHlp, "long") << name;
        EXPECT_EQ(edit.Params.Pflicht, 1) << name;
        EXPECT_EQ(edit.Params.Disabled, 0) << name;
        EXPECT_EQ(edit.Params.CharCase, c.Hi > 1 ? 2 : 0) << name;
        EXPECT_EQ(edit.Params.AsMemo, c.Hi > 3) << name;
        EXPECT_EQ(edit.Params.JoinFields, c.Hi > 3) << name;
        // Hi 1 has no bytes for these fields, so the values are those the load leaves: alignment 1
        // and colour 0.
        EXPECT_EQ(edit.Align, c.Hi > 1 ? 3 : 1) << name;
        EXPECT_EQ(edit.Color, c.Hi > 1 ? 0x00FF00 : 0) << name;
        EXPECT_EQ(edit.Border, 0) << name;
        // The border missing in Hi 1 depends on the kind: 1 for a static or a frame, 0 for an
        // edit. From Hi 2 on the stored 0 applies to them alike.
        EXPECT_EQ(stat.Border, c.Hi > 1 ? 0 : 1) << name;
        EXPECT_EQ(frame.Border, c.Hi > 1 ? 0 : 1) << name;

        // The validators by kind.
        const auto* picture = dynamic_cast<const TVAL_PictureValid*>(page.Entry(3)->Params.VObj.get());
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->Picture, "99.99") << name;
        const auto* range = dynamic_cast<const TVAL_RangeValid*>(page.Entry(4)->Params.VObj.get());
        ASSERT_TRUE(range) << name;
        EXPECT_EQ(range->Min, -5) << name;
        EXPECT_EQ(range->Max, 50) << name;
        const auto* lookUp = dynamic_cast<const TVAL_LookUpValid*>(page.Entry(5)->Params.VObj.get());
        ASSERT_TRUE(lookUp) << name;
        // The fixture passes "b" before "a"; the list is expected in sorted order.
        EXPECT_EQ(lookUp->LookUpStr, (QStringList{"a", "b"})) << name;
        const auto* real = dynamic_cast<const TVAL_RealValid*>(page.Entry(6)->Params.VObj.get());
        ASSERT_TRUE(real) << name;
        // Five single bytes in stored order, 1, 3, 0, 2, 1. The distinct neighbours reveal a
        // swapped pair.
        EXPECT_EQ((std::vector<int>{real->VorMin, real->VorMax, real->NachMin, real->NachMax, real->Signed}),
                  (std::vector<int>{1, 3, 0, 2, 1}))
            << name;
        const auto* dict = dynamic_cast<const TVAL_DictValid*>(page.Entry(7)->Params.VObj.get());
        ASSERT_TRUE(dict) << name;
        EXPECT_EQ(dict->Options, 24) << name;
        const auto* combo = dynamic_cast<const TVAL_DictValid*>(page.Entry(8)->Params.VObj.get());
        ASSERT_TRUE(combo) << name;
        // Stored as 0: for VType 6 the load sets bit 2 in the options of a dictionary validator,
        // which then selects the input type.
        EXPECT_EQ(combo->Options, 2) << name;
        EXPECT_EQ(combo->GetDictionaryInputType(), TVKK_NoEditK) << name;
        EXPECT_EQ(page.Entry(9)->Params.VType, VPxDate) << name;
        EXPECT_FALSE(page.Entry(9)->Params.VObj) << name;
        // The help text follows the place of the validator in the stream, so reading it correctly
        // shows that no object was looked for after VType 8.
        EXPECT_EQ(page.Entry(9)->Params.ShortHlp, "short") << name;
    }
}

// Reads single entries, without root or page, to check how VType and the option bits give the
// input type. VType 6 adds bit 2 first: 0 becomes 2, 1 becomes 3, 4 becomes 6, and -1 has the bit
// already. VType 5 leaves the options alone, as with 25. An options value of -1 means no
// dictionary for both kinds, and so does a stored object ID of 0, which leaves no validator at
// all.
TEST_F(LegacyMaskTest, DictionaryInputTypeFollowsTheOptionBits)
{
    struct Case {
        quint8 VType;
        QByteArray Validator;
        TVAL_InpFldType Expected;  // TV_NoDict with no dictionary validator
        qint32 Options;            // after the load
    };
    const auto dict = [](qint32 options) { return TLegacyBytes().id(1558).i32(options).bytes(); };
    const Case cases[] = {
        {6, dict(0), TVKK_NoEditK, 2},
        {6, dict(1), TVKK_EditK, 3},
        {6, dict(4), TVKK_NoEditC, 6},
        {6, dict(-1), TV_NoDict, -1},
        {5, dict(25), TVQK_Multi, 25},
        {5, dict(24), TVQK_SingleNorm, 24},
        {5, dict(8), TVQK_Single, 8},
        {5, dict(1), TVQC_Multi, 1},
        {5, dict(0), TVQC_Single, 0},
        {5, dict(-1), TV_NoDict, -1},
        {2, dict(0), TVQC_Single, 0},  // kept as read, whatever the kind says
        {6, TLegacyBytes().id(0).bytes(), TV_NoDict, 0},
    };
    // A bare entry carries no version, so the one its layout depends on must be set by hand. It
    // has to match the 4 passed to MaskEntryBytes.
    QuarvoStmIdf(u"Quarvo20-MASK").STM_LVHi = 4;
    const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
    for (const Case& c : cases) {
        const MaskItem item{3, 0, 0, 10, 10, c.VType, c.Validator};
        const QByteArray bytes = MaskEntryBytes(item, 4);
        TQuarvoStream s(bytes);
        std::unique_ptr<TSObject> obj;
        try {
            // A failed read is reported with its bytes, and the loop goes on to the next case.
            obj = s.Get();
        } catch (const EQuarvoError& e) {
            ADD_FAILURE() << e.Message().toStdString() << " " << bytes.toHex().constData();
            continue;
        }
        // The entry must use up its bytes exactly; a field skipped or read twice would show here
        // even if the options came out right.
        EXPECT_EQ(s.Position(), bytes.size());
        ASSERT_TRUE(obj && obj->InheritsFrom(TMEntry::SClass));
        const auto& entry = static_cast<const TMEntry&>(*obj);
        const auto* v = dynamic_cast<const TVAL_DictValid*>(entry.Params.VObj.get());
        EXPECT_EQ(v ? v->GetDictionaryInputType() : TV_NoDict, c.Expected)
            << int(c.VType) << " " << c.Options;
        EXPECT_EQ(v ? v->Options : 0, c.Options) << int(c.VType);
    }

    // VType 6 over another validator leaves it as read.
    const MaskItem item{3, 0, 0, 10, 10, 6, TLegacyBytes().id(1556).i32(0).i32(7).bytes()};
    TQuarvoStream s(MaskEntryBytes(item, 4));
    const std::unique_ptr<TSObject> obj = s.Get();
    // The object's class follows from the stored ID 1556, not from VType 6, so a range validator
    // arrives and its limits stay 0 and 7.
    const auto* range = dynamic_cast<const TVAL_RangeValid*>(static_cast<TMEntry&>(*obj).Params.VObj.get());
    ASSERT_TRUE(range);
    EXPECT_EQ(range->Min, 0);
    EXPECT_EQ(range->Max, 7);
}

// The caller's UTF-16 setting differs from the single-byte texts in the file, so the load has to
// switch the encoding for itself and put the caller's back.
TEST_F(LegacyMaskTest, RegistrationReadsListsAndMaskTypesOfTheStoredClass)
{
    const TStreamStringEncodingGuard caller(sse_UTF16);
    const QString path = Write(QStringLiteral("MSKREG.SYS"), MaskRegBytes());
    const auto reg = LoadLegacyStreamFileAs<TLTO_MaskReg>(QStringLiteral("Quarvo20-MSKREG"), path, 1630);
    ASSERT_TRUE(reg);
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    const auto* types = dynamic_cast<const TLTO_GenericDes*>(reg->LTP_MaskTypes.get());
    // The entry stored under ID 2073 must still arrive as a TLTO_GenericDes, with its descriptor
    // and display name readable.
    ASSERT_TRUE(types);
    EXPECT_EQ(types->Descriptor, "MTYP");
    EXPECT_EQ(types->DisplayName, QString::fromUtf8("Маски"));  // guessed as 1251
    ASSERT_EQ(reg->MaskListCount(), 2);
    EXPECT_EQ(reg->MaskList(0)->Gen_Desc, "BOHR");
    EXPECT_EQ(reg->MaskList(0)->Masken, (QStringList{"M1", "M2"}));
    EXPECT_EQ(reg->MaskList(1)->Gen_Desc, "PEGEL");
    EXPECT_TRUE(reg->MaskList(1)->Masken.isEmpty());
}

// Tries each proper prefix of a good stream, from no bytes to one byte short; the full length is
// left out because it would load. No cut may return a partly filled object, and the encoding must
// be restored when the exception leaves the loader.
TEST_F(LegacyMaskTest, DamagedMasksFailWholeAndRestoreTheSetting)
{
    const QByteArray good = MaskBytes(4);
    for (qsizetype cut = 0; cut < good.size(); ++cut) {
        const TStreamStringEncodingGuard guard(sse_Cyrillic);
        TQuarvoStream s(good.left(cut));
        try {
            s.Get();
            ADD_FAILURE() << "cut at " << cut << " loaded";
        } catch (const EQuarvoError& e) {
            // The error may hold several messages; the last must be the text of resource 1631.
            EXPECT_EQ(e.Errors().last(), GetResString(1631)) << cut;
        }
        EXPECT_EQ(StreamStringEncoding(), sse_Cyrillic) << cut;
    }
    const QByteArray regGood = MaskRegBytes();
    for (qsizetype cut = 0; cut < regGood.size(); ++cut) {
        const TStreamStringEncodingGuard guard(sse_Cyrillic);
        TQuarvoStream s(regGood.left(cut));
        EXPECT_THROW(s.Get(), EQuarvoError) << cut;
        EXPECT_EQ(StreamStringEncoding(), sse_Cyrillic) << cut;
    }

    // A foreign class where a page, an entry or a mask list belongs.
    const QByteArray sep = TLegacyBytes().id(2004).raw("\1\2\3\4\5").bytes();
    // The second stream starts at the page itself, without a root, so the entry list is tested on
    // its own.
    const QByteArray foreign[] = {
        TLegacyBytes()
            .root(2022, "Quarvo20-MASK", 4, 0)
            .descr9("M")
            .text("")
            .i32(0)
            .i32(1)
            .i32(1)
            .u8(1)
            .text("")
            .coll(1)
            .raw(sep)
            .bytes(),
        TLegacyBytes().id(2021).text("").i16(0).coll(1).raw(sep).bytes(),
        TLegacyBytes().root(2083, "Quarvo20-MSKREG", 1, 0).id(0).coll(1).raw(sep).bytes(),
    };
    for (const QByteArray& bytes : foreign) {
        TQuarvoStream s(bytes);
        EXPECT_THROW(s.Get(), EQuarvoError) << bytes.toHex().constData();
    }
}

// Ties the hex files to the builders. A change to MaskItems or to the entry layout affects the
// five mask files, a change to MaskRegBytes the sixth. Both sides are compared as hex, and a
// failure prints the full expected content.
TEST_F(LegacyMaskTest, FixtureFilesAreWhatTheBuilderMakes)
{
    const std::pair<const char*, QByteArray> cases[] = {
        {"legacy_mask_hi1.hex", MaskBytes(1)},        {"legacy_mask_hi2.hex", MaskBytes(2)},
        {"legacy_mask_hi3.hex", MaskBytes(3, false)}, {"legacy_mask_hi3_scaled.hex", MaskBytes(3, true)},
        {"legacy_mask_hi4.hex", MaskBytes(4, true)},  {"legacy_mskreg.hex", MaskRegBytes()},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(ReadLegacyHexFixture(QStringLiteral(QUARVO_TESTDATA "/") + QLatin1StringView(name)).toHex(),
                  bytes.toHex())
            << name << " should hold " << bytes.toHex().constData();
}

}  // namespace
