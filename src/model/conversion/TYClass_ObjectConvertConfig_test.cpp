// The object-conversion files: the stored form and its round trip, version-1
// files with 8-bit texts, refused headers, the object-type lines, the
// built-in defaults and the children the editing tree shows.
#include "model/conversion/TYClass_ObjectConvertConfig.h"

#include "core/QuarvoCodePages.h"
#include "core/testsupport/LegacyStreamWriter.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "model/conversion/ConversionTestSupport.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace ConversionTest;

namespace {

// Fixture shared by the tests below. Each test gets its own instance and so its own empty
// temporary folder, which keeps files saved by one test out of the next.
class ObjectConvertConfig : public ConversionFixture {
protected:
    // A configuration with two conversions and something in every part.
    QuarvoPtr<TYClass_ObjectConvertConfig> Filled()
    {
        // Each call builds a new tree with equal contents and hands it to the caller. A test can
        // therefore change one copy and still compare with a second call, as the test of the
        // defaults does.
        auto config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
        auto* c = config->GetObjectConversions()->AddClassToCollection<TYClass_ObjectConversion>();
        c->SetName(QStringLiteral("Bohrungen Süd"));
        // Two types on separate lines. The second conversion below repeats the first type in lower
        // case, so a lookup of SSGKRZV1 has two candidates.
        c->SetObjectTypes(QStringLiteral("SSGKRZV1\r\nSSGSTDV1"));
        c->GetObjectConvertOptions()->SetMainRockCorrection(true);
        // Both flags are set to the opposite of their defaults (correction is off and sampling on
        // in a new object), so a value lost on the way through a file shows up as a difference.
        c->GetObjectConvertOptions()->SetSampling(false);
        c->GetObjectConvertOptions()->SetReportPath(QStringLiteral("C:\\Berichte\\Übersicht"));
        AddDictionary(*c->GetGenCodeTransformer(), "KOORDFIN", "KFIND", "S3STAMM", {{"ö", "Ö"}});
        // One plain phrase and one regular expression: the second turns "5m" into "5 m", with $1
        // standing for the captured digit.
        AddPhrases(*c->GetSvzCodeTransformer(), "PHRASE", "CODE", "S3PETRO",
                   {{"schluffig", "u"}, {"RE:(\\d)m", "$1 m"}});
        auto* further = c->GetDictTransformers()->AddClassToCollection<TYClass_DictCodeTransformer>();
        further->SetDstTabName(QStringLiteral("S3PROBEN"));
        AddDictionary(*further, "SSGSVGEO.ART", "PART", "S3PROBEN", {{"Grö", "G"}});
        auto* d = config->GetObjectConversions()->AddClassToCollection<TYClass_ObjectConversion>();
        d->SetName(QStringLiteral("Zweite"));
        d->SetObjectTypes(QStringLiteral("ssgkrzv1"));
        return config;
    }
    QString File(const char* Name) const { return FDir.filePath(QString::fromLatin1(Name)); }
    void Write(const QString& Name, const QByteArray& Bytes) const
    {
        QFile f(Name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
    }
    QTemporaryDir FDir;
};

}  // namespace

TEST_F(ObjectConvertConfig, AWrittenFileReloadsEqual)
{
    auto config = Filled();
    const QString file = File("KELDSEP3.CNV");
    config->SaveStandard(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Four bytes stand before the identifier, and the identifier is 25 characters long, so the
    // version byte is at offset 4 + 25 = 29.
    EXPECT_EQ(bytes.mid(4, 25), QByteArray("Quarvo20-ObjectConversion"));
    EXPECT_EQ(bytes.mid(29, 2), QByteArray("\x02\x02", 2));
    auto loaded = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    loaded->LoadStandard(file);
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(config.get()));
    // Sampling is on by default, so a false here can only have come out of the file.
    EXPECT_FALSE(loaded->GetObjectConversions()->ConversionAt(0)->GetObjectConvertOptions()->Sampling());
}

TEST_F(ObjectConvertConfig, AVersionOneFileKeepsItsUmlauts)
{
    auto config = Filled();
    // The current bytes are rewritten in the old form, so both versions describe the same tree and
    // the loaded one can be compared with the original.
    const QByteArray version1 = TLegacyStreamWriter(QuarvoStreamBytes(*config)).Written(char(1), char(0));
    // The literal is split after \xFC because a hex escape takes in every hex digit that follows:
    // with the "d" directly behind it the compiler would read \xFCd. The byte FC is the "ü" in an
    // 8-bit text.
    ASSERT_TRUE(version1.contains("Bohrungen S\xFC"
                                  "d"))
        << "8-bit texts";
    auto loaded = QuarvoLoadedFromBytes<TYClass_ObjectConvertConfig>(version1);
    // The text mode is not a property of one stream object. If loading a version-1 file left it
    // switched, streams read or written later would treat their texts as 8-bit.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16) << "the wide mode comes back";
    EXPECT_TRUE(loaded->Compare_ClassIdenticalWith(config.get()));
    EXPECT_EQ(loaded->GetObjectConversions()->ConversionAt(0)->Name(), QStringLiteral("Bohrungen Süd"));
    // Written again, it is a version-2 file with the same characters.
    auto again = QuarvoLoadedFromBytes<TYClass_ObjectConvertConfig>(QuarvoStreamBytes(*loaded));
    EXPECT_TRUE(again->Compare_ClassIdenticalWith(config.get()));

    // A truncated version-1 file raises; the wide mode comes back as well.
    for (qsizetype cut : {qsizetype(40), version1.size() - 3}) {
        // One cut keeps just 40 bytes, the other drops only the last three, so the load breaks off
        // once near its start and once near its end.
        SCOPED_TRACE(cut);
        auto broken = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
        TQuarvoStream s(version1.left(cut));
        // The exception type is left open, since only the failure itself and the restored text
        // mode matter here.
        EXPECT_ANY_THROW(broken->LoadQuarvoClassFromStream(s));
        EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    }
}

TEST_F(ObjectConvertConfig, AnotherIdentifierOrANewerVersionLoadsNothing)
{
    const QByteArray good = QuarvoStreamBytes(*Filled());
    QByteArray other = good;
    // Offset 4 is the first character of the identifier; the length in front of it stays correct,
    // so only the name differs.
    other[4] = 'X';
    QByteArray newer = good;
    // Offset 29 is the version byte, raised from 2 to 3.
    newer[29] = 3;
    const struct {
        const char* Name;
        QByteArray Bytes;
        quint16 Error;
    } cases[] = {{"another identifier", other, 1633}, {"a newer version", newer, 1627}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
        // The target is not empty: this conversion must survive the refused load, which shows that
        // the header is checked before existing contents are dropped.
        config->GetObjectConversions()->AddClassToCollection<TYClass_ObjectConversion>()->SetName(
            QStringLiteral("kept"));
        TQuarvoStream s(c.Bytes);
        try {
            config->LoadQuarvoClassFromStream(s);
            // Reached only if the load did not throw. An exception of another type is not caught
            // below and fails the test too.
            ADD_FAILURE() << "loaded";
        } catch (const EQuarvoError& e) {
            EXPECT_EQ(e.GDError(), c.Error);
        }
        // An assertion rather than an expectation, because the next line reads the first element.
        ASSERT_EQ(config->GetObjectConversions()->Count(), 1);
        EXPECT_EQ(config->GetObjectConversions()->ConversionAt(0)->Name(), QStringLiteral("kept"));
    }
    auto config = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    // The list must hold exactly this one line, with the full path in it.
    EXPECT_EQ(QuarvoErrorLinesOf([&] { config->LoadStandard(File("missing.CNV")); }),
              QStringList{QStringLiteral("The file %1 could not be opened.").arg(File("missing.CNV"))});
}

TEST_F(ObjectConvertConfig, ObjectTypesAreWholeLinesComparedWithoutCase)
{
    // The rows fix the rule: CR, LF and CRLF each end a line, case is ignored, blanks count, and a
    // part of a line is no match. An empty type matches an empty line, and an empty text counts as
    // having one.
    const struct {
        const char* Lines;
        const char* Type;
        bool Has;
    } cases[] = {
        {"SSGKRZV1\r\nSSGSTDV1", "SSGSTDV1", true},
        {"SSGKRZV1\rSSGSTDV1", "ssgstdv1", true},
        {"SSGKRZV1\nSSGSTDV1", "SSGKRZV1", true},
        {"SSGKRZV1 \nSSGSTDV1", "SSGKRZV1", false},
        {" SSGKRZV1", "SSGKRZV1", false},
        {"SSGKRZV1", "SSGKRZ", false},
        {"", "", true},
        {"A\n\nB", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lines);
        auto conversion = TY_Quarvo::CreateRoot<TYClass_ObjectConversion>();
        conversion->SetObjectTypes(QString::fromUtf8(c.Lines));
        EXPECT_EQ(conversion->HasObjectType(QString::fromUtf8(c.Type)), c.Has);
    }
    auto config = Filled();
    TYClass_ObjectConversions* all = config->GetObjectConversions();
    // Both conversions list this type, the second as "ssgkrzv1", so the result depends on the list
    // order and not on the spelling.
    EXPECT_EQ(config->GetObjectConversion(QStringLiteral("SSGKRZV1")), all->ConversionAt(0))
        << "the first in list order";
    EXPECT_EQ(config->GetObjectConversion(QStringLiteral("KELDSEP3")), nullptr);
}

TEST_F(ObjectConvertConfig, OptionsHaveTheirDefaults)
{
    // The expectations hold for a newly created object that nothing has loaded or set.
    auto options = TY_Quarvo::CreateRoot<TYClass_ObjectConvertOptions>();
    EXPECT_FALSE(options->HandleIncompleteTexts());
    EXPECT_FALSE(options->MainRockCorrection());
    EXPECT_TRUE(options->ExtractErrata());
    EXPECT_TRUE(options->ExtractSublayers());
    EXPECT_TRUE(options->Casing());
    EXPECT_TRUE(options->Sampling());
    EXPECT_TRUE(options->DataSequences());
    EXPECT_EQ(options->ReportPath(), QString());
    // A stored false stays false.
    options->SetExtractErrata(false);
    // The default of this flag is true, so the check would fail if loading put the default back
    // over a stored false.
    EXPECT_FALSE(
        QuarvoLoadedFromBytes<TYClass_ObjectConvertOptions>(QuarvoStreamBytes(*options))->ExtractErrata());
    EXPECT_EQ(options->GetUserClassName(), QStringLiteral("Options"));
}

TEST_F(ObjectConvertConfig, TheDefaultsNeedTheTransferList)
{
    // The folder ends in a slash because file names are simply appended to it below.
    const QString folder = FDir.path() + QLatin1Char('/');
    auto empty = TY_Quarvo::CreateRoot<TYClass_ObjectConversion>();
    // The folder holds no transfer list yet, and without it neither of the two transformers gets a
    // dictionary.
    empty->Initialize(folder);
    EXPECT_EQ(empty->GetGenCodeTransformer()->GetDictCodeTransformDictionaries()->Count(), 0);
    EXPECT_EQ(empty->GetSvzCodeTransformer()->GetSvzCodeTransformDictionaries()->Count(), 0);

    auto list = TY_Quarvo::CreateRoot<TYClass_DictCodeTransformer>();
    AddDictionary(*list, "UPPER", "LOWER", "S3PETRO", {{"G", "g"}});
    // The list holds a single dictionary, which is the one expected in the layer transformer. The
    // 22 general ones cannot come from it, so they are built in.
    list->SaveQuarvoClassToFile(folder + QString::fromLatin1(kSvzTransferListFile));
    auto conversion = TY_Quarvo::CreateRoot<TYClass_ObjectConversion>();
    conversion->Initialize(folder);
    EXPECT_EQ(conversion->GetSvzCodeTransformer()->GetSvzCodeTransformDictionaries()->Count(), 1);
    TYClass_DictCodeTransformer* general = conversion->GetGenCodeTransformer();
    const TYClass_DictCodeTransformDictionaries* d = general->GetDictCodeTransformDictionaries();
    ASSERT_EQ(d->Count(), 22);
    QStringList fields;
    d->DestinationSrcFieldList(QStringLiteral("S3STAMM"), fields);
    // As many fields as there are dictionaries means that none of them writes into another table.
    EXPECT_EQ(fields.size(), 22) << "all write into S3STAMM";
    EXPECT_EQ(fields.first(), QStringLiteral("BRGTYP"));
    EXPECT_EQ(fields.last(), QStringLiteral("TK25"));
    // KOORDFIN shows that case matters: "un" and "U" both become "UN", while "u" has no entry and
    // comes back unchanged.
    const struct {
        const char* Field;
        const char* Code;
        const char* Output;
    } codes[] = {{"KOORDFIN", "un", "UN"}, {"KOORDFIN", "U", "UN"},   {"KOORDFIN", "u", "u"},
                 {"KOORDSYS", "2", "UTM"}, {"HOEHENFIN", "K", "K25"}, {"BOHRVERF", "TP", "PS"},
                 {"BRGZWECK", "F", "SWF"}, {"BRGART", "NV", "AAGV"},  {"DATENSICHERH", "1", "F"}};
    for (const auto& c : codes)
        EXPECT_EQ(general->TranformCode(QString::fromLatin1(c.Field), QString::fromLatin1(c.Code)),
                  QString::fromLatin1(c.Output))
            << c.Field << " " << c.Code;
    const TYClass_DictCodeTransformDictionary* zweck =
        general->GetDictionary(QStringLiteral("BRGZWECK"), QStringLiteral("BZW"), QStringLiteral("S3STAMM"));
    ASSERT_NE(zweck, nullptr);
    EXPECT_EQ(zweck->DefaultValue(), QStringLiteral("UN"));
    EXPECT_EQ(zweck->GetDictCodeTransformItems()->Count(), 13);
    // These two are addressed by position, so the order of the built-in dictionaries is fixed by
    // this test as well as their contents.
    EXPECT_EQ(d->DictionaryAt(19)->DefaultValue(), QStringLiteral("AA"));
    EXPECT_EQ(d->DictionaryAt(20)->DefaultValue(), QStringLiteral("V"));

    // A configuration takes the standard file when it exists, else one new conversion.
    auto fresh = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    // ZORDSEP3.CNV does not exist at this point, so the configuration starts with one conversion
    // that has the built-in dictionaries.
    fresh->Initialize(folder + QStringLiteral("ZORDSEP3.CNV"), folder);
    ASSERT_EQ(fresh->GetObjectConversions()->Count(), 1);
    EXPECT_EQ(fresh->GetObjectConversions()
                  ->ConversionAt(0)
                  ->GetGenCodeTransformer()
                  ->GetDictCodeTransformDictionaries()
                  ->Count(),
              22);
    // From here on the file exists, and the same call must load it instead of building the
    // defaults.
    Filled()->SaveStandard(folder + QStringLiteral("ZORDSEP3.CNV"));
    auto standard = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    standard->Initialize(folder + QStringLiteral("ZORDSEP3.CNV"), folder);
    EXPECT_TRUE(standard->Compare_ClassIdenticalWith(Filled().get()));
}

TEST_F(ObjectConvertConfig, TheEditingTreeShowsTheChildrenOfTheConversionType)
{
    auto config = Filled();
    TYClass_ObjectConversion* c = config->GetObjectConversions()->ConversionAt(0);
    // The type has not been set yet, so this is what a new configuration shows: the options, but
    // not the further table conversions.
    EXPECT_EQ(c->TreeChildren(), (QList<TY_Quarvo*>{c->GetObjectConvertOptions(), c->GetGenCodeTransformer(),
                                                    c->GetSvzCodeTransformer()}));
    // Only the configuration is changed. The conversion has to look up the type at its owner each
    // time its children are asked for.
    config->ConversionType = cotOther;
    EXPECT_EQ(c->TreeChildren(), (QList<TY_Quarvo*>{c->GetGenCodeTransformer(), c->GetSvzCodeTransformer(),
                                                    c->GetDictTransformers()}));
    auto alone = TY_Quarvo::CreateRoot<TYClass_ObjectConversion>();
    // A conversion without a configuration above it has no type to go by and shows no children.
    EXPECT_TRUE(alone->TreeChildren().isEmpty());
    // The nodes of a tree that shows the configuration.
    for (TObjConvType type : {cotSep3, cotOther}) {
        SCOPED_TRACE(int(type));
        RecordingTreeHandler tree;  // outlives the objects it shows
        auto shown = Filled();
        // Set before the tree is built, since the type decides which child nodes appear.
        shown->ConversionType = type;
        shown->TreeViewUI_AddRootClassTree(&tree);
        TYClass_ObjectConversion* first = shown->GetObjectConversions()->ConversionAt(0);
        ASSERT_TRUE(first->TreeViewUI_HasConnection());
        EXPECT_EQ(tree.ChildCaptions(first->TreeViewUI_TreeNode()),
                  type == cotSep3
                      ? (QStringList{"Options", "General data transformation", "Transform layer data"})
                      : (QStringList{"General data transformation", "Transform layer data",
                                     "further table conversions"}));
    }
    // Either file stores all six items; a copy keeps the type shown.
    auto copy = TY_Quarvo::CreateRoot<TYClass_ObjectConvertConfig>();
    // The copied type is cotOther and not the one a new configuration starts with, so it must have
    // come from the source.
    copy->AssignClass(config.get());
    EXPECT_EQ(copy->ConversionType, cotOther);
    // The configuration is still cotOther, whose tree hides the options, yet they are stored and
    // loaded along with the table conversions.
    auto loaded = QuarvoLoadedFromBytes<TYClass_ObjectConvertConfig>(QuarvoStreamBytes(*config));
    TYClass_ObjectConversion* l = loaded->GetObjectConversions()->ConversionAt(0);
    EXPECT_TRUE(l->GetObjectConvertOptions()->MainRockCorrection());
    EXPECT_EQ(l->GetDictTransformers()->Count(), 1);
    EXPECT_EQ(loaded->GetUserClassName(), QStringLiteral("Conversion settings"));
    EXPECT_EQ(loaded->GetHelpClassID(0), 7178);
}
