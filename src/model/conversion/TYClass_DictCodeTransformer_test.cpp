// The dictionary-code transformers: the converter's code lookup, the partial
// replacement, the lookups of the collections and the ";" code lists.
#include "model/conversion/TYClass_DictCodeTransformer.h"

#include "model/conversion/ConversionTestSupport.h"
#include "model/conversion/TYClass_ObjectConvertConfig.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "model/conversion/TY_QuarvoObjectConverter.h"

using namespace ConversionTest;

namespace {

// Adds no state or set-up of its own; the name only groups the tests below into one suite.
class DictCodeTransformer : public ConversionFixture {};

// One row of the lookup table: the two arguments of TranformCode, then the three results expected
// from the long form. Output also has to match what the short form returns.
struct TLookup {
    QString Dictionary, Code;
    QString Output, Alternative;
    bool Tags;
};

}  // namespace

TEST_F(DictCodeTransformer, EveryClassIsBoundToItsID)
{
    // The table also binds the Svz, configuration and converter classes. The ids follow no count
    // that could be continued: the collection of transformers has 841 while its item class has
    // 568, so a new class needs its own row here.
    ExpectClassBindings({{564, &TYClass_DictCodeTransformItem::QClass},
                         {565, &TYClass_DictCodeTransformItems::QClass},
                         {566, &TYClass_DictCodeTransformDictionary::QClass},
                         {567, &TYClass_DictCodeTransformDictionaries::QClass},
                         {568, &TYClass_DictCodeTransformer::QClass},
                         {841, &TYClass_DictCodeTransformers::QClass},
                         {824, &TYClass_SvzCodeTransformItem::QClass},
                         {825, &TYClass_SvzCodeTransformItems::QClass},
                         {826, &TYClass_SvzCodeTransformDictionary::QClass},
                         {827, &TYClass_SvzCodeTransformDictionaries::QClass},
                         {828, &TYClass_SvzCodeTransformer::QClass},
                         {829, &TYClass_ObjectConvertOptions::QClass},
                         {830, &TYClass_ObjectConversion::QClass},
                         {831, &TYClass_ObjectConversions::QClass},
                         {832, &TYClass_ObjectConvertConfig::QClass},
                         {1237, &TYClass_QuarvoObjectConverter::QClass}});
}

TEST_F(DictCodeTransformer, TheLookupTakesTheFirstItemOfTheDictionariesOfThatSourceField)
{
    auto t = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformer>();
    // "A" is listed twice with different outputs, so only the list order can decide between "M"
    // and "X". "un" and "U" share one output, which is allowed because the search looks at input
    // codes alone.
    AddDictionary(*t, "KOORDFIN", "KFIND", "S3STAMM", {{"un", "UN"}, {"U", "UN"}, {"A", "M"}, {"A", "X"}});
    // A second dictionary for the same source field. The search has to go on into it when the
    // first one lacks the code, as with "L".
    TYClass_DictCodeTransformDictionary* second =
        AddDictionary(*t, "KOORDFIN", "KFIND2", "S3STAMM", {{"L", "D"}});
    TYClass_DictCodeTransformItem* alt =
        second->AddSimpleTransformItem(QStringLiteral("Q"), QStringLiteral("QQ"));
    alt->SetAlternativField(QStringLiteral("BEM"));
    alt->SetUseDescriptionTag(true);
    AddDictionary(*t, "OTHER", "O", "S3STAMM", {{"L", "nope"}});
    const TLookup cases[] = {
        {"KOORDFIN", "un", "UN", "", false},  {"KOORDFIN", "U", "UN", "", false},
        {"KOORDFIN", "u", "u", "", false},  // case counts: no item, the code itself
        {"KOORDFIN", "A", "M", "", false},  // the first of two items with the same code
        {"KOORDFIN", "L", "D", "", false},  // found in the second dictionary of the field
        {"KOORDFIN", "Q", "QQ", "BEM", true}, {"KOORDFIN", "Z", "Z", "", false},
        {"koordfin", "A", "A", "", false},  // the field name is compared exactly
    };
    for (const TLookup& c : cases) {
        SCOPED_TRACE(c.Dictionary.toStdString() + " " + c.Code.toStdString());
        // Both start with values that a row without a tag or alternative field does not expect.
        // Such a row passes only if the lookup overwrites them, even when no item matches: "Z" has
        // to turn true into false and "was" into an empty text.
        bool tags = true;
        QString alternative = QStringLiteral("was");
        QString output;
        t->TranformCode(c.Dictionary, c.Code, tags, alternative, output);
        EXPECT_EQ(output, c.Output);
        EXPECT_EQ(alternative, c.Alternative);
        EXPECT_EQ(tags, c.Tags);
        // The short form has to agree with the long one, also in handing back the code itself when
        // nothing matches.
        EXPECT_EQ(t->TranformCode(c.Dictionary, c.Code), c.Output);
    }
    // An empty code: the output is empty and the other results stay as set.
    bool tags = true;
    QString alternative = QStringLiteral("was");
    // Starts non-empty, so the empty result proves that the output is assigned even where the
    // other two results are left alone.
    QString output = QStringLiteral("x");
    t->TranformCode(QStringLiteral("KOORDFIN"), QString(), tags, alternative, output);
    EXPECT_EQ(output, QString());
    EXPECT_EQ(alternative, QStringLiteral("was"));
    EXPECT_TRUE(tags);
}

TEST_F(DictCodeTransformer, CodeConversionsNeverMatchAnEmptyCode)
{
    auto t = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformer>();
    // The item with the empty input code comes first on purpose. Every text contains the empty
    // text, so a plain search would stop at this item and never reach "S".
    TYClass_DictCodeTransformDictionary* d =
        AddDictionary(*t, "F", "G", "T", {{"", "X"}, {"S", "T"}, {"U", "V"}});
    // Parts is the result of ConvertCodeParts, Whole that of ConvertCode. For "GS,SU" the item "S"
    // comes before "U" in the list, so both "S" are replaced and the "U" stays. No input code
    // equals the whole text, so ConvertCode gives an empty text here, where TranformCode would
    // return the code itself.
    const struct {
        const char* Text;
        const char* Parts;
        const char* Whole;
    } cases[] = {
        {"GS,SU", "GT,TU", ""},  // only the first occurring item, but every occurrence of it
        {"U", "V", "V"},        {"S", "T", "T"}, {"ABC", "", ""}, {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(d->ConvertCodeParts(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Parts));
        EXPECT_EQ(d->ConvertCode(QString::fromUtf8(c.Text)), QString::fromUtf8(c.Whole));
    }
    // The old entry has to be gone after the call. The item with the empty input code is listed
    // all the same, which keeps the lists parallel: index 0 pairs "" with "X", index 1 "S" with
    // "T".
    QStringList in, out;
    in << QStringLiteral("stale");
    d->GetLists(in, out);
    EXPECT_EQ(in, (QStringList{"", "S", "U"}));
    EXPECT_EQ(out, (QStringList{"X", "T", "V"}));
}

TEST_F(DictCodeTransformer, CollectionsFindDestinationsSourceTablesAndTransformers)
{
    auto t = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformer>();
    AddDictionary(*t, "SHSTMLOC.ORT", "ORTSBEZ", "S3STAMM");
    // Serves two checks: the lower-case table name is found only by lookups that ignore case, and
    // a source field without a dot names no source table, so it adds nothing to the source table
    // list.
    AddDictionary(*t, "NAME", "ANAME", "s3stamm");
    // The second field from SHSTMLOC into S3STAMM. The pair of tables would appear twice if the
    // source table list did not drop repeats.
    AddDictionary(*t, "SHSTMLOC.TK", "TK25", "S3STAMM");
    AddDictionary(*t, "SSGSVGEO.ART", "BART", "S3PROBEN");
    const TYClass_DictCodeTransformDictionaries* d = t->GetDictCodeTransformDictionaries();
    EXPECT_TRUE(d->HasDestination(QStringLiteral("S3STAMM")));
    EXPECT_FALSE(d->HasDestination(QStringLiteral("S3Stamm"))) << "case counts";
    QStringList fields{QStringLiteral("stale")};
    d->DestinationSrcFieldList(QStringLiteral("S3STAMM"), fields);
    EXPECT_EQ(fields, (QStringList{"SHSTMLOC.ORT", "NAME", "SHSTMLOC.TK"}));
    QStringList tables;
    d->GetSourceTabList(tables);
    // The part before the dot is joined to the destination table with "|": "SSGSVGEO.ART" into
    // S3PROBEN gives "SSGSVGEO|S3PROBEN".
    EXPECT_EQ(tables, (QStringList{"SHSTMLOC|S3STAMM", "SSGSVGEO|S3PROBEN"}));
    // The arguments are source field, destination field and table, in that order. The match
    // succeeds although the dictionary stores its table as "s3stamm".
    EXPECT_EQ(t->GetDictionary(QStringLiteral("name"), QStringLiteral("aname"), QStringLiteral("S3STAMM")),
              d->DictionaryAt(1));
    // Both field names exist, but in different dictionaries. One dictionary has to match all three
    // arguments, so the result is null.
    EXPECT_EQ(t->GetDictionary(QStringLiteral("NAME"), QStringLiteral("ORTSBEZ"), QStringLiteral("S3STAMM")),
              nullptr);

    auto further = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformers>();
    auto* a = further->AddClassToCollection<TYClass_DictCodeTransformer>();
    a->SetDstTabName(QStringLiteral("S3PROBEN"));
    auto* b = further->AddClassToCollection<TYClass_DictCodeTransformer>();
    b->SetDstTabName(QStringLiteral("s3proben"));
    // Both transformers match when case is ignored, so the first one added is returned.
    EXPECT_EQ(further->GetDictTransformer(QStringLiteral("S3Proben")), a);
    EXPECT_EQ(further->GetDictTransformer(QStringLiteral("S3SNDREG")), nullptr);
    // A transformer of the further table conversions has the tabbed frame.
    EXPECT_EQ(&a->GetFrameClass(nullptr), &TYFrame_DictCodeTransformerTabs::QClass);
    // This transformer is a root and belongs to no collection of further conversions, so it keeps
    // its own class as the frame key.
    EXPECT_EQ(&t->GetFrameClass(nullptr), &TYClass_DictCodeTransformer::QClass);
    // Without a name the transformer shows a fixed title; the next lines show that a name takes
    // its place.
    EXPECT_EQ(t->GetUserClassName(), QStringLiteral("General data transformation"));
    a->SetName(QStringLiteral("Proben"));
    EXPECT_EQ(a->GetUserClassName(), QStringLiteral("Proben"));
    EXPECT_EQ(d->DictionaryAt(0)->GetDictCodeTransformItems()->GetUserClassName(),
              QStringLiteral("Code list"));
}

TEST_F(DictCodeTransformer, TheCodeListLinesGiveOneItemEach)
{
    // A line holds input code, output code, alternative field and tag. In " B ;x ;ALT;1" the input
    // code loses its blanks, while the output code keeps the one at its end. Only "1" is shown to
    // set the tag, "yes" leaves it false, and a fifth field is ignored.
    const struct {
        const char* Line;
        const char* Input;
        const char* Output;
        const char* Alternative;
        bool Tag;
    } cases[] = {
        {"A", "A", "", "", false},
        {" B ;x ;ALT;1", "B", "x ", "ALT", true},
        {"C;y;;1", "C", "y", "", false},  // a tag without an alternative field is not read
        {"D;z;ALT;yes", "D", "z", "ALT", false},
        {"", "", "", "", false},  // an empty line is an item too
        {"E;;;0;extra", "E", "", "", false},
    };
    auto items = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformItems>();
    // An item present before the import, so that appending can be told from replacing. It moves
    // the item of case i to index i + 1.
    items->AddClassToCollection<TYClass_DictCodeTransformItem>()->SetInputCode(QStringLiteral("kept"));
    QStringList lines;
    for (const auto& c : cases)
        lines << QString::fromUtf8(c.Line);
    items->AddFromCsv(lines);
    // An assertion that ends the test, because the loop below would otherwise ask for items beyond
    // the end of the list.
    ASSERT_EQ(items->Count(), 1 + int(std::size(cases))) << "the list is not cleared first";
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Line);
        const TYClass_DictCodeTransformItem* item = items->ItemAt(int(i) + 1);
        EXPECT_EQ(item->InputCode(), QString::fromUtf8(cases[i].Input));
        EXPECT_EQ(item->OutputCode(), QString::fromUtf8(cases[i].Output));
        EXPECT_EQ(item->AlternativField(), QString::fromUtf8(cases[i].Alternative));
        EXPECT_EQ(item->UseDescriptionTag(), cases[i].Tag);
    }
    // Written and read back: all four fields, the blanks around the input
    // code and a tag without an alternative field aside.
    QStringList written;
    items->SetToCsv(written);
    // Index 0 is the item "kept" and index 1 the line "A", so the lines for "B" and "C" are at 2
    // and 3. "C" was read from a line ending in "1", but its tag was dropped on reading and is
    // written as "0".
    EXPECT_EQ(written.at(2), QStringLiteral("B;x ;ALT;1"));
    EXPECT_EQ(written.at(3), QStringLiteral("C;y;;0"));
    auto again = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformItems>();
    again->AddFromCsv(written);
    // The comparison is with the imported items, not with the original lines, so blanks and tags
    // dropped by the first reading do not count as differences.
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(items.get()));
}

TEST_F(DictCodeTransformer, AnExportThatWouldSplitAFieldRefusesNamingTheItem)
{
    // The ";" would split the field, and either line break character alone would split the line.
    for (const char* bad : {"A;B", "A\nB", "A\rB"}) {
        SCOPED_TRACE(bad);
        auto items = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformItems>();
        // A valid item stands before the bad one. The list must still come back unchanged, so
        // lines of earlier items may not reach the caller before every item has passed the check.
        auto* ok = items->AddClassToCollection<TYClass_DictCodeTransformItem>();
        ok->SetInputCode(QStringLiteral("X"));
        auto* item = items->AddClassToCollection<TYClass_DictCodeTransformItem>();
        item->SetInputCode(QStringLiteral("K"));
        // The bad text sits in the alternative field, yet the message names the item by its input
        // code. The check therefore has to cover more than the two codes.
        item->SetAlternativField(QString::fromUtf8(bad));
        QStringList list{QStringLiteral("before")};
        EXPECT_EQ(QuarvoErrorLinesOf([&] { items->SetToCsv(list); }),
                  QStringList{QStringLiteral(
                      "The code list cannot be written: the item K -->  holds a \";\" or a line break.")});
        EXPECT_EQ(list, QStringList{QStringLiteral("before")}) << "nothing is written";
    }
}

TEST_F(DictCodeTransformer, AStreamRoundTripKeepsEverything)
{
    auto t = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformer>();
    t->SetName(QStringLiteral("Grundwasser"));
    t->SetDstTabName(QStringLiteral("S3GRUNDW"));
    t->SetSrcTabName(QStringLiteral("SSGWASSER"));
    // The umlaut here and those in the remarks show that text outside ASCII survives the stream.
    TYClass_DictCodeTransformDictionary* d = AddDictionary(*t, "WART", "GWART", "S3GRUNDW", {{"a", "ä"}});
    d->SetNeedDestEmpty(true);
    d->SetAppendContent(true);
    d->SetDefaultValue(QStringLiteral("UN"));
    d->SetRemarks(QStringLiteral("Größe"));
    d->SetLinkedAction(QStringLiteral("GWMESS=1"));
    // The bytes are read into a new object, so nothing can be carried over from the first one in
    // memory.
    auto loaded = QuarvoLoadedFromBytes<TYClass_DictCodeTransformer>(QuarvoStreamBytes(*t));
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(t.get()));
    // Read through the accessors as well, so that the result does not rest on the comparison
    // alone.
    EXPECT_EQ(loaded->GetDictCodeTransformDictionaries()->DictionaryAt(0)->LinkedAction(),
              QStringLiteral("GWMESS=1"));
}
