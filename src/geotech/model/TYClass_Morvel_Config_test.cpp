// The configuration file: its header and versions, the default unit system,
// the published code lists, and the shipped configuration.

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "geotech/model/MorvelConfigTestSupport.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"

#include <QFile>

using namespace MorvelTest;

namespace {

// A file that cannot be opened gives empty bytes, so the comparison in the test fails instead of
// this helper.
QByteArray ReadBytes(const QString& Name)
{
    QFile f(Name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& Name, const QByteArray& Bytes)
{
    QFile f(Name);
    // An ASSERT leaves only this helper, not the calling test, which carries on with whatever file
    // is there.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Bytes);
}

// A file header of the configuration with the version bytes.
QByteArray Header(quint8 Hi, quint8 Lo, const QByteArray& Identifier = "QUARVO-MORVELCONFIG")
{
    // Two zero bytes come first, then the identifier's length with the low byte first, the
    // identifier and the two version bytes. The default identifier has 19 characters, giving
    // length bytes 13 00 in hex and a header of 25 bytes.
    QByteArray b;
    b.append('\0').append('\0');
    b.append(char(Identifier.size() & 0xFF)).append(char(Identifier.size() >> 8));
    b.append(Identifier);
    b.append(char(Hi)).append(char(Lo));
    return b;
}

// A configuration root holding only ConfigFileVersion as an 8-bit text.
QByteArray Version2Stream(const QByteArray& Latin1Text)
{
    QByteArray b = Header(2, 0);
    b.append(char(1)).append(char(0));                         // object record, ident 0
    // Low byte first as well: 793 is 0x0319, written as 19 03.
    b.append(char(793 & 0xFF)).append(char(793 >> 8));         // class ID
    b.append(char(1)).append('\0').append('\0').append('\0');  // one item
    // Ident 7 is ConfigFileVersion in the configuration's item list.
    b.append(char(2)).append(char(7));                         // a string under ident 7
    // The length's high byte is fixed at zero, so the text must stay below 256 bytes.
    b.append(char(Latin1Text.size())).append('\0').append(Latin1Text);
    return b;
}

int AnalysisCount(const TYClass_Morvel_Config& Config)
{
    return Config.Morvel_Analyses()->Count();
}

}  // namespace

using MorvelConfigFile = MorvelFixture;

TEST_F(MorvelConfigFile, ASavedFileHasItsHeaderAndLoadsTheSameTree)
{
    Config->SaveQuarvoClassToFile(File("MorvelConfig.set"));
    const QByteArray bytes = ReadBytes(File("MorvelConfig.set"));
    // Ties the hand-built header to what the program really writes; the tests that compose files
    // from Header rely on this match.
    EXPECT_TRUE(bytes.startsWith(Header(3, 3)));

    auto loaded = TY_Quarvo::CreateRoot<TYClass_Morvel_Config>();
    // With an empty unit system name the search is skipped and the built-in default applies.
    loaded->LoadConfigFile(File("MorvelConfig.set"), QString());
    // The test stops here if the count is wrong, because the next check reads index 1.
    ASSERT_EQ(AnalysisCount(*loaded), 2);
    EXPECT_EQ(loaded->Morvel_Analyses()->AnalyseAt(1)->Name(),
              u"Settlement (Boussinesq stress, constrained modulus)");
    EXPECT_EQ(loaded->InputProperties()->Count(), Config->InputProperties()->Count());
    EXPECT_EQ(loaded->DictionaryGroundBehaviour()->Description()->Descriptor(), u"$GEGBEHA");
    EXPECT_EQ(loaded->DictionaryGroundType()->Description()->Descriptor(), u"$GEGTYPE");
    EXPECT_EQ(loaded->DictionaryGroundBehaviour()->Description()->ClassLanguage(), 9);
    // Saved again, the file is byte for byte the same.
    loaded->SaveQuarvoClassToFile(File("again.set"));
    const QByteArray again = ReadBytes(File("again.set"));
    qsizetype at = 0;
    // Stops at the first differing byte or at the end of the shorter file. Only when it reaches
    // the full length are the files equal; otherwise the message shows the bytes around the
    // difference from both files.
    while (at < again.size() && at < bytes.size() && again[at] == bytes[at])
        ++at;
    EXPECT_EQ(again.size(), bytes.size());
    EXPECT_EQ(at, bytes.size()) << again.mid(at - 40, 120).toHex().toStdString() << "\n"
                                << bytes.mid(at - 40, 120).toHex().toStdString();
}

// What a bad file does: the configuration keeps what it had (here: nothing).
TEST_F(MorvelConfigFile, ABadFileLoadsNothingAndSaysWhy)
{
    Config->SaveQuarvoClassToFile(File("good.set"));
    const QByteArray good = ReadBytes(File("good.set"));
    // The content without its header, so that a case can put a different header in front of a body
    // that is otherwise good.
    const QByteArray body = good.mid(Header(3, 3).size());
    struct Case {
        const char* Name;
        QByteArray Bytes;
        quint16 Message;  // 0: any error
    };
    // Each header case breaks one thing. The first has a valid version but a foreign identifier,
    // the third the right identifier but version 4.0, which is above the 3.3 that the program
    // writes. The last keeps a valid header and loses half the file, so the error depends on where
    // the cut falls.
    const Case cases[] = {
        {"another header", Header(3, 3, "QUARVO-GRAINCONFIG") + body, 4356},
        {"no header at all", body, 4356},
        {"a newer version", Header(4, 0) + body, 1627},
        {"cut in half", good.left(good.size() / 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteBytes(File("bad.set"), c.Bytes);
        auto config = TY_Quarvo::CreateRoot<TYClass_Morvel_Config>();
        try {
            config->LoadConfigFile(File("bad.set"), QStringLiteral("SI"));
            ADD_FAILURE() << "loaded";
        } catch (const EQuarvoError& e) {
            // Comparing only the first 20 characters keeps text further on in the message, such as
            // filled-in values, out of the check.
            if (c.Message)
                EXPECT_TRUE(e.Message().startsWith(GetResString(c.Message).left(20)))
                    << e.Message().toStdString();
        } catch (const std::exception&) {
            // An exception of another type is accepted only for the case that names no message.
            EXPECT_EQ(c.Message, 0);
        }
        // Holds for the cut file too: although its header is accepted, no half-read analyses or
        // properties remain.
        EXPECT_EQ(AnalysisCount(*config), 0);
        EXPECT_EQ(config->InputProperties()->Count(), 0);
        // The load raises before the unit system is chosen, so the value set at creation is still
        // there.
        EXPECT_EQ(config->DefaultUnitSystemGUID, MorvelGUID::DefaultUnitSystem);
    }
}

TEST_F(MorvelConfigFile, AMissingFileIsAnEmptyConfiguration)
{
    auto config = TY_Quarvo::CreateRoot<TYClass_Morvel_Config>();
    // A unit system name is given, yet it has no effect, because the missing file ends the call
    // first.
    config->LoadConfigFile(File("none.set"), QStringLiteral("SI"));
    EXPECT_EQ(AnalysisCount(*config), 0);
    EXPECT_EQ(config->Morvel_FoundationClasses()->Count(), 0);
    // Written out instead of using the constant, so a changed constant is noticed here.
    EXPECT_EQ(config->DefaultUnitSystemGUID, u"{023F5472-502D-4222-B303-084E59527B23}");
    TQuarvoTextList active;
    config->Morvel_Analyses()->GetActiveAnalysis(active, ganltp_basic);
    EXPECT_TRUE(active.isEmpty());
}

TEST_F(MorvelConfigFile, TheIniNamesTheDefaultUnitSystemInAnyLetterCase)
{
    // A second unit system is needed because the built-in one is also the fallback and could not
    // show that a name was really found.
    TYClass_Morvel_UnitSystem* other = Config->Morvel_UnitConfig()->MorvelUnitSystems()->AddUnitSystem();
    other->SetGUID(QStringLiteral("{99999999-0000-0000-0000-000000000001}"));
    other->SetName(QStringLiteral("Metric kN"));
    Config->SaveQuarvoClassToFile(File("c.set"));
    // Only the two "Metric kN" rows prove a match regardless of letter case. The row "si" gives
    // the same GUID as the unknown and the empty name, so on its own it could not tell a match
    // from the fallback.
    const std::pair<const char*, QString> cases[] = {
        {"metric KN", other->GUID()},          {"Metric kN", other->GUID()},
        {"si", MorvelGUID::DefaultUnitSystem}, {"nothing of that name", MorvelGUID::DefaultUnitSystem},
        {"", MorvelGUID::DefaultUnitSystem},
    };
    for (const auto& [name, guid] : cases) {
        SCOPED_TRACE(name);
        auto config = TY_Quarvo::CreateRoot<TYClass_Morvel_Config>();
        // The old value must disappear in every row, which shows that the load resets it even when
        // no name matches.
        config->DefaultUnitSystemGUID = QStringLiteral("stale");
        config->LoadConfigFile(File("c.set"), QString::fromLatin1(name));
        EXPECT_EQ(config->DefaultUnitSystemGUID, guid);
    }
    EXPECT_EQ(Config->UnitSystemName(other->GUID()), u"Metric kN");
    EXPECT_EQ(Config->UnitSystemName(QStringLiteral("{00000000-0000-0000-0000-000000000000}")), QString());
}

TEST_F(MorvelConfigFile, AVersionTwoFileHasEightBitTextsAndTheNextFileUnicode)
{
    WriteBytes(File("old.set"), Version2Stream("M\xFCller 2"));
    auto old = TY_Quarvo::CreateRoot<TYClass_Morvel_Config>();
    old->LoadConfigFile(File("old.set"), QString());
    // The single byte FC in the file has to come out as the character U+00FC.
    EXPECT_EQ(old->ConfigFileVersion(), QString::fromUtf8("M\u00FCller 2"));
    // The 8-bit setting applies only during the load; if it stayed, the next file's texts would be
    // misread.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);

    // The Greek capital omega has no place in Latin-1, so it comes back intact only if the new
    // file is both written and read as Unicode.
    Config->SetConfigFileVersion(QString::fromUtf8("\u03A9 3"));
    Config->SaveQuarvoClassToFile(File("new.set"));
    auto next = TY_Quarvo::CreateRoot<TYClass_Morvel_Config>();
    next->LoadConfigFile(File("new.set"), QString());
    EXPECT_EQ(next->ConfigFileVersion(), QString::fromUtf8("\u03A9 3"));

    // A failing old file leaves Unicode in place too.
    WriteBytes(File("broken.set"), Version2Stream("abc").left(Header(2, 0).size() + 9));
    auto broken = TY_Quarvo::CreateRoot<TYClass_Morvel_Config>();
    // The cut leaves the header and 9 bytes of the body: 8 for the object record, class ID and
    // item count, then the type byte of the string item. Its ident and text are missing, so the
    // load fails while the 8-bit setting is in force.
    EXPECT_ANY_THROW(broken->LoadConfigFile(File("broken.set"), QString()));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
}

TEST_F(MorvelConfigFile, TheCodeListsArePublishedOnceEach)
{
    auto registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    Config->PrepareDictionaries(registration.get());
    // The second call is the point of the test: it must replace the copies of the first one, not
    // add to them.
    Config->PrepareDictionaries(registration.get());
    int behaviours = 0, types = 0;
    for (int i = 0; i < registration->LoadedDictionaryCount(); ++i) {
        const QString d = registration->LoadedDictionaryAt(i)->Description()->Descriptor();
        // A comparison adds 1 when true, so each counter ends at the number of dictionaries with
        // that descriptor.
        behaviours += d == u"$GEGBEHA";
        types += d == u"$GEGTYPE";
    }
    EXPECT_EQ(behaviours, 1);
    EXPECT_EQ(types, 1);
    // Stops the test before the pointer is used below.
    ASSERT_TRUE(registration->LoadedDictionary(QStringLiteral("$GEGBEHA")));
    // Looks a code up in the published copy, which shows that the entries were copied along with
    // the description.
    EXPECT_EQ(registration->LoadedDictionary(QStringLiteral("$GEGBEHA"))
                  ->SEARCH_DefaultLong(QStringLiteral("c"), false),
              u"Cohesive");
    EXPECT_EQ(registration->LoadedDictionary(QStringLiteral("$GEGTYPE"))
                  ->SEARCH_DefaultLong(QStringLiteral("S"), false),
              u"Sand");
}

// The shipped configuration: both analyses with their norms, and every
// reference in it names something the configuration has.
TEST_F(MorvelConfigFile, TheShippedConfigurationResolvesEveryReference)
{
    // Saved before the empty configuration takes the place of this one, since the file is all that
    // carries the content over.
    Config->SaveQuarvoClassToFile(File("MorvelConfig.set"));
    auto loaded = TY_Quarvo::CreateRoot<TYClass_Morvel_Config>();
    // Installed before the load, the same order as in CreateQuarvoMorvelConfig, so that look-ups
    // made during loading reach this configuration.
    Install(std::move(loaded));
    Config->LoadConfigFile(File("MorvelConfig.set"), QStringLiteral("SI"));

    TQuarvoTextList active;
    Config->Morvel_Analyses()->GetActiveAnalysis(active, ganltp_basic);
    ASSERT_EQ(active.size(), 2);
    EXPECT_EQ(active[0].Text, u"Bearing resistance (EN 1997-1 Annex D)");
    EXPECT_EQ(active[1].Text, u"Settlement (Boussinesq stress, constrained modulus)");
    // Counted along the way so that empty lists cannot let the test pass without checking
    // anything.
    int refs = 0, types = 0, behaviours = 0;
    for (int a = 0; a < Config->Morvel_Analyses()->Count(); ++a) {
        const TYClass_Morvel_Analyse* analyse = Config->Morvel_Analyses()->AnalyseAt(a);
        EXPECT_TRUE(analyse->FinalExecuteApplication().endsWith(u"/quarvo-geotech-kernel"));
        ASSERT_EQ(analyse->Models()->Count(), 1);
        const TYClass_Morvel_Analyse_Model* model = analyse->Models()->ModelAt(0);
        EXPECT_EQ(model->ModelName(), u"Verification");
        const TYClass_Morvel_Analyse_Norms* norms = model->Morvel_Norms();
        ASSERT_EQ(norms->Count(), 2);
        EXPECT_EQ(norms->NormAt(0)->Name(), u"characteristic");
        EXPECT_EQ(norms->NormAt(1)->Name(), u"DA2");
        // Equality with a single GUID means that the characteristic norm is the only active
        // default; a second one would add a comma and its GUID.
        EXPECT_EQ(norms->GetDefaultNorms(), norms->NormAt(0)->GUID());
        // Checks each reference of a list and adds to the shared count; the GUID is printed for
        // one that finds no property.
        auto walk = [&](const TYClass_InputPropertyRefs* r) {
            for (int i = 0; i < r->Count(); ++i, ++refs)
                EXPECT_TRUE(r->RefAt(i)->GetMorvelInputProperty()) << r->RefAt(i)->GUID().toStdString();
        };
        for (int n = 0; n < norms->Count(); ++n) {
            const TYClass_Morvel_Analyse_Norm* norm = norms->NormAt(n);
            walk(norm->AnalysisParameters());
            walk(norm->GroundModel()->GMInputPropertyRefs());
            const TYClass_Morvel_Analyse_GM_GBehaviours* bs = norm->GroundModel()->GroundBehaviours();
            for (int b = 0; b < bs->Count(); ++b, ++behaviours) {
                // The question mark is treated here as the name of a behaviour that was not found.
                EXPECT_NE(bs->BehaviourAt(b)->GetUserClassName(), u"?");
                walk(bs->BehaviourAt(b)->InputPropertyRefs());
            }
            for (int t = 0; t < norm->Foundations()->Count(); ++t, ++types) {
                const TYClass_Morvel_Analyse_FD_Type* type = norm->Foundations()->TypeAt(t);
                // Null would mean that the type's GUID is in none of the foundation classes.
                EXPECT_TRUE(type->GetFoundationType());
                walk(type->FoundationPropertyRefs());
                walk(type->FoundationSectionPropertyRefs());
            }
        }
    }
    EXPECT_GT(refs, 40);
    // Two analyses with one model and two norms each make 4 norms, so the totals come to an
    // average of 3 foundation types and 2 behaviours per norm. A definition added to the shipped
    // configuration changes these numbers.
    EXPECT_EQ(types, 12);
    EXPECT_EQ(behaviours, 8);
    // Every numeric definition's unit is one of the configuration's units.
    for (int i = 0; i < Config->InputProperties()->Count(); ++i) {
        const TYClass_InputProperty* p = Config->InputProperties()->PropertyAt(i);
        // The unit is looked up in the configuration's own unit list; a failure prints the macro
        // name of the property concerned.
        EXPECT_TRUE(
            Config->Morvel_UnitConfig()->MorvelUnits()->FindUnit(p->NumericDefinitions()->PropertyUnitGUID()))
            << p->MacroName().toStdString();
    }
    EXPECT_TRUE(Config->InputProperties()->FindProperty(MorvelGUID::GroundUnitBottom));
    EXPECT_EQ(Config->DefaultUnitSystemGUID, MorvelGUID::DefaultUnitSystem);
}
