/*
 * Checks how a ground description configuration turns its standards, properties, style sheet sets
 * and description types into table fields, name lists, error numbers and bytes. Each test builds a
 * small configuration in memory through the fixture, asks it one group of questions and compares
 * whole lists where order matters. The stream test passes the same content through two loads and
 * two saves, so reading and writing are held against each other. The encoding of stream strings
 * and the data input language are set outside the configuration objects, which is why some checks
 * look at them or change them around a call.
 */
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dictionaries/grounddescriptions/GroundDescriptionTestSupport.h"

namespace {

using GroundDescriptionTest::TUGLFixture;

// Keeps the order of the definitions, so comparing the result with a list checks both which fields
// exist and where they stand.
QStringList FieldNames(const TYClass_TableStructure& S)
{
    QStringList names;
    for (int i = 0; i < S.FieldDefs()->Count(); ++i)
        names << S.FieldDefs()->Field(i)->Field_Name();
    return names;
}

class UGLConfTest : public TUGLFixture {};

TEST_F(UGLConfTest, LayerTableStructureOfAConfiguration)
{
    // A configuration without standards shows which fields belong to the structure itself, before
    // any property adds its own.
    auto conf = NewConf();
    // Without standards: the layer fields and the three text fields, language 9.
    auto plain = conf->CreateLayerTableStructure(true, nullptr);
    ASSERT_TRUE(plain);
    EXPECT_EQ(FieldNames(*plain), (QStringList{"LOCID", "RECID", "LAYERID", "LAYERCNTR", "DEPTHFROM",
                                               "DEPTHTO", "DADORIVU", "GROUNDUNIT", "UNITSYMBOL"}));
    EXPECT_EQ(plain->Description()->Tab_Language(), 9);
    EXPECT_EQ(plain->Description()->Tab_Desc(), QStringLiteral("GEOLAY"));
    EXPECT_EQ(plain->Description()->Tab_Type(), 2);
    EXPECT_EQ(plain->Description()->Tab_Opt(), 1280u);
    EXPECT_TRUE(plain->Description()->IsObjectGroundDescription());
    EXPECT_EQ(plain->FieldDefs()->FindFieldDef(QStringLiteral("GROUNDUNIT"))->Field_Len(), 254);

    // Two standards with different languages, 1 and 5, show that the table takes its language from
    // the first one. Only the first has properties, one with a dictionary and one without.
    TYClass_UGL_Conf_Standard* s3 = AddStandard(*conf, 3, "DIN", 1);
    AddProperty(*s3, 12, "Colour", "COLOURS");
    AddProperty(*s3, 13, "Remark");
    AddStandard(*conf, 4, "BS", 5);
    auto full = conf->CreateLayerTableStructure(true, nullptr);
    EXPECT_EQ(full->Description()->Tab_Language(), 1) << "the first standard's language";
    // The field name is built from the standard's ID and the property's ID, each filled up to four
    // digits: 3 and 12 give "UGL_0003_0012".
    const TYClass_FieldDef* coded = full->FieldDefs()->FindFieldDef(QStringLiteral("UGL_0003_0012"));
    ASSERT_TRUE(coded);
    // A property with a dictionary becomes a coded field, with option 4 and the dictionary's name.
    // Property 13 below has no dictionary and gets option 0 and an empty name.
    EXPECT_EQ(coded->Field_Opt(), 4u);
    EXPECT_EQ(coded->Field_Dic(), QStringLiteral("COLOURS"));
    EXPECT_EQ(coded->Field_Len(), 254);
    EXPECT_EQ(coded->Field_Long(), QStringLiteral("DIN - Colour"));
    const TYClass_FieldDef* free = full->FieldDefs()->FindFieldDef(QStringLiteral("UGL_0003_0013"));
    ASSERT_TRUE(free);
    EXPECT_EQ(free->Field_Opt(), 0u);
    EXPECT_TRUE(free->Field_Dic().isEmpty());
    // With false as first argument the property fields are left out, although the standard still
    // has the property.
    EXPECT_FALSE(conf->CreateLayerTableStructure(false, nullptr)
                     ->FieldDefs()
                     ->FindFieldDef(QStringLiteral("UGL_0003_0012")));

    EXPECT_EQ(conf->GetDictionaryDescriptor(QStringLiteral("UGL_0003_0012")), QStringLiteral("COLOURS"));
    // An unknown field name is answered with an empty descriptor and no error.
    EXPECT_TRUE(conf->GetDictionaryDescriptor(QStringLiteral("NOFIELD")).isEmpty());
    QStringList coded2;
    // Only fields with a dictionary are listed, so "UGL_0003_0013" must not appear here.
    conf->GetGLQVarNames(coded2);
    EXPECT_EQ(coded2, QStringList{"UGL_0003_0012"});

    s3->SetInterbeddedDictionary(QStringLiteral("INTERB"));
    QStringList dictionaries;
    // The list starts with a 5 already in it. The call has to keep that entry, add the 1 of the
    // standard that uses dictionaries, and not add a second 5 for the other standard.
    QList<int> languages{5};
    conf->GetDictionaryList(dictionaries, &languages);
    // The dictionary for interbedded layers is listed ahead of the property's dictionary of the
    // same standard.
    EXPECT_EQ(dictionaries, (QStringList{"INTERB", "COLOURS"}));
    EXPECT_EQ(languages, (QList<int>{5, 1}));

    // This step stands last because the structures created above need the system structures that
    // it takes away.
    SetQuarvoSystemStructures(nullptr);
    EXPECT_FALSE(conf->CreateLayerTableStructure(true, nullptr)) << "no \"LOCDEPTN\", no structure";
}

// One set uses the name of a field that the layer table already has, the other a new name, so two
// sets may add just one field.
TEST_F(UGLConfTest, NamedStyleSheetSetsAddAFieldOnlyWhenItIsNew)
{
    auto conf = NewConf();
    TYClass_UGL_Conf_Standard* s = AddStandard(*conf, 1, "DIN");
    for (const char* macro : {"DADORIVU", "SHORTTEXT"}) {
        auto* set =
            s->UGL_Conf_ExtendedTransStyleSheets()->AddClassToCollection<TYClass_UGL_Conf_TransStyleSheets>();
        set->SetMacroName(QString::fromLatin1(macro));
        set->SetName(QStringLiteral("Set ") + QString::fromLatin1(macro));
    }
    auto structure = conf->CreateLayerTableStructure(false, nullptr);
    // The count is taken after the structure is created and before the sets are applied, so the
    // difference is what the sets added.
    const int before = structure->FieldDefs()->Count();
    conf->AddSpecialTranslationStyleFields(*structure->FieldDefs());
    ASSERT_EQ(structure->FieldDefs()->Count(), before + 1);
    const TYClass_FieldDef* added = structure->FieldDefs()->FindFieldDef(QStringLiteral("SHORTTEXT"));
    // The group name marks the field as filled by a style sheet, and GetIsUGLStyleSheetField must
    // recognise the field that was just added.
    EXPECT_EQ(added->Field_Grp(), QStringLiteral("%UGLStyleSheet"));
    EXPECT_EQ(added->Field_Long(), QStringLiteral("Set SHORTTEXT"));
    EXPECT_TRUE(added->GetIsUGLStyleSheetField());

    QStringList names;
    conf->AddSpecialTranslationStyleFieldNames(names);
    // Unlike the fields, the names are not filtered: the set "DADORIVU" is listed although it
    // added no field.
    EXPECT_EQ(names, (QStringList{"-}   Set DADORIVU [DADORIVU]", "-}   Set SHORTTEXT [SHORTTEXT]"}));
    QStringList styles;
    s->GetTranslationStyleNames(styles);
    // Three entries come from two named sets because the standard's own set is listed too, and it
    // comes first.
    ASSERT_EQ(styles.size(), 3);
    EXPECT_TRUE(styles.first().endsWith(QStringLiteral(" [$DADORIVU$]")));
}

// Each failing row breaks one rule and leaves the others satisfied, so the error number shows
// which check answered. The last row breaks none and must give 0.
TEST_F(UGLConfTest, DescriptionTypesAreCheckedInOrder)
{
    struct TCase {
        const char* Name;
        const char* StyleSheet;
        const char* Macro;
        int Expected;
    };
    // The second standard already holds "A" with the macro "$M1$".
    const TCase cases[] = {
        {"", "SET", "$X$", 5604},  {"B", "", "$X$", 5605},     {"B", "SET", "", 5606},
        {"a", "SET", "$X$", 5619}, {"B", "SET", "$m1$", 5628}, {"B", "SET", "$X$", 0},
    };
    for (const TCase& c : cases) {
        // A new configuration for each row keeps the description types of one row from becoming
        // duplicates in the next.
        auto conf = NewConf();
        AddDescriptionType(*AddStandard(*conf, 1, "One"), "A", "$M1$");
        // This type starts out valid and is then overwritten with the row's three values.
        TYClass_UGL_Conf_DescriptionType* type =
            AddDescriptionType(*AddStandard(*conf, 2, "Two"), "A", "$M2$");
        type->SetDescriptionTypeName(QString::fromUtf8(c.Name));
        type->SetDescriptionTypeStylesheetRef(QString::fromLatin1(c.StyleSheet));
        type->SetDescriptionTypeDataSourceMacro(QString::fromLatin1(c.Macro));
        // "A" of the other standard is no duplicate of this standard's "A".
        AddDescriptionType(*conf->Standard(1), "A", "$M3$");
        // Names are compared within one standard and without regard to case, so "a" meets the "A"
        // just added and gives 5619. Macros are compared across standards: "$m1$" meets the "$M1$"
        // of standard 1 and gives 5628.
        TTY_ValidInfo info;
        const bool valid = conf->ClassIsValid(conf.get(), info);
        EXPECT_EQ(valid, c.Expected == 0) << c.Name << "/" << c.Macro;
        EXPECT_EQ(info.ErrorNumber, c.Expected) << c.Name << "/" << c.Macro;
    }
    auto conf = NewConf();
    AddDescriptionType(*AddStandard(*conf, 1, "DIN"), "Field", "$F$");
    AddDescriptionType(*AddStandard(*conf, 2, "BS"), "Lab", "$L$");
    EXPECT_EQ(conf->CountDescriptionTypes(), 2);
    // The macro is looked up over both standards, and the full name puts the standard's name
    // before the type's: "BS" and "Lab" give "BS Lab".
    EXPECT_EQ(conf->FindDescriptionType(QStringLiteral("$L$"))->DescriptionTypeFullName(),
              QStringLiteral("BS Lab"));
    TQuarvoTextList names;
    conf->AddDescriptionTypesNames(names, true);
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[1].Text, QStringLiteral("BS Lab [GEOLAY:$L$]"));
}

// The bytes of a configuration, saved with or without header.
QByteArray Saved(TYClass_UGL_Conf& Conf)
{
    TQuarvoStream s;
    // Saving also changes the object: WithOutStreamVersion is false afterwards, as the test below
    // checks.
    Conf.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

TEST_F(UGLConfTest, HeaderlessFilesAreReadWithEightBitStringsAndSavedSoThatTheyReadBack)
{
    const TSTMIdf& idf = QuarvoStmIdf(u"QUARVO-UGLCONFIG");
    // An older file: no header, 8-bit strings. The configuration (563) with
    // its standards (562, ident 1) holding one standard (551): ID 7 (Word16,
    // ident 1) and the name "Gr\xF6\xDFe" (String, ident 2, 2-byte length).
    const QByteArray old = QByteArray::fromHex("01003302 01000000"
                                               "01013202 01000000"
                                               "01002702 02000000"
                                               "06010700"
                                               "02020500") +
                           QByteArray("Gr\xF6\xDF"
                                      "e");
    {
        TQuarvoStream check(old);
        // The rest of the test would prove nothing about headerless files if these bytes were
        // taken to have a header.
        ASSERT_FALSE(check.HasCorrectHeader(idf));
    }
    auto read = NewConf();
    TQuarvoStream in(old);
    ASSERT_NO_THROW(read->LoadQuarvoClassFromStream(in)) << "headerless";
    EXPECT_TRUE(read->WithOutStreamVersion);
    ASSERT_EQ(read->StandardCount(), 1);
    // The two bytes above 7F must arrive as one character each, which shows that the name was read
    // as 8-bit text and not as UTF-16.
    EXPECT_EQ(read->Standard(0)->Name(), QStringLiteral("Gr\u00F6\u00DFe"));
    EXPECT_EQ(read->Standard(0)->StandardID(), 7);
    // The headerless read needs 8-bit strings for its duration. Left that way, the setting would
    // spoil the next stream that is read or written.
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);

    // Its save writes the header: the strings are written as UTF-16, which a
    // headerless read would take for 8-bit text.
    TQuarvoStream first(Saved(*read));
    EXPECT_TRUE(first.HasCorrectHeader(idf));
    EXPECT_FALSE(read->WithOutStreamVersion);
    auto again = NewConf();
    ASSERT_NO_THROW(again->LoadQuarvoClassFromStream(first)) << "the saved older file reads back";
    EXPECT_FALSE(again->WithOutStreamVersion);
    EXPECT_EQ(again->Standard(0)->Name(), QStringLiteral("Gr\u00F6\u00DFe"));
    EXPECT_EQ(again->Standard(0)->StandardID(), 7);
    TQuarvoStream second(Saved(*again));
    // Equal bytes after a second load and save show that nothing is lost, added or reordered on
    // the way.
    EXPECT_EQ(second.Bytes(), first.Bytes());

    // A damaged older file raises, and the strings are UTF-16 again.
    TQuarvoStream damaged(old.left(old.size() / 2));
    // The damaged bytes go into an object that is already filled, so the checks below can tell
    // whether a failed read left its content and its flag alone.
    EXPECT_ANY_THROW(again->LoadQuarvoClassFromStream(damaged));
    EXPECT_EQ(StreamStringEncoding(), sse_UTF16);
    EXPECT_FALSE(again->WithOutStreamVersion) << "a failed read changed how the next save writes";
    EXPECT_EQ(again->Standard(0)->StandardID(), 7);

    // A newer version raises the version error and changes nothing.
    QByteArray newer = second.Bytes();
    // A good file is changed in this one byte, at offset 20, so nothing else can be the cause of
    // the error.
    newer[2 + 2 + 16] = char(2);
    TQuarvoStream newerStream(newer);
    auto kept = NewConf();
    // The standard "Kept" is there beforehand, so a load that had replaced part of the content
    // before raising would be noticed.
    AddStandard(*kept, 1, "Kept");
    try {
        kept->LoadQuarvoClassFromStream(newerStream);
        // Without this line a read that raises nothing would pass the test unnoticed.
        ADD_FAILURE() << "a newer file was read";
    } catch (const EQuarvoError& e) {
        // The number separates the refusal of the version from other errors that a damaged stream
        // may raise.
        EXPECT_EQ(e.GDError(), 1627);
    }
    EXPECT_EQ(kept->Standard(0)->Name(), QStringLiteral("Kept"));
}

TEST_F(UGLConfTest, NamesAreReadWithoutChangingTheConfiguration)
{
    auto conf = NewConf();
    TYClass_UGL_Conf_Standard* s = AddStandard(*conf, 1, "DIN");
    TYClass_UGL_Conf_GroundType* sand = AddGroundType(*s, 1, "Sand");
    // The second ground type has no plain name and only a German one, so its name can come from
    // the localized names alone.
    TYClass_UGL_Conf_GroundType* clay = AddGroundType(*s, 2, "");
    clay->Name_LocalizeStrings()->SetString(ystr_german, QStringLiteral("Ton"));
    // A reload puts the plain name into the localized names once.
    auto loaded = NewConf();
    TQuarvoStream bytes(Saved(*conf));
    loaded->LoadQuarvoClassFromStream(bytes);
    const TYClass_UGL_Conf_GroundTypes* types = loaded->Standard(0)->UGL_Conf_GroundTypes();
    EXPECT_EQ(types->GroundType(0)->Name_LocalizeStrings()->GetString(ystr_automatic),
              QStringLiteral("Sand"));
    EXPECT_EQ(sand->GroundTypeName(), QStringLiteral("Sand"));

    // The text of the whole configuration is the reference for the comparison after the names were
    // read.
    const QString before = loaded->SaveToClassXMLString();
    // With German input "Ton" is found directly, while "Sand" has no German name and falls back on
    // the automatic one.
    SetCurrentDataInputLanguage(ystr_german);
    TQuarvoTextList names;
    types->AddIPItemNames(names);
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0].Text, QStringLiteral("Sand"));
    EXPECT_EQ(names[1].Text, QStringLiteral("Ton"));
    // Each entry carries its ground type as well as the text, so a choice in a list leads back to
    // the object.
    EXPECT_EQ(names[1].Object, types->GroundType(1));
    EXPECT_EQ(loaded->SaveToClassXMLString(), before) << "reading the names wrote into the configuration";
    // Asking for a name in one language must not fill in the missing ones.
    EXPECT_TRUE(types->GroundType(1)->Name_LocalizeStrings()->GetString(ystr_english).isEmpty());
}

TEST_F(UGLConfTest, CommitAddsAHistoryEntryAndModifiedNeverAsks)
{
    auto conf = NewConf();
    EXPECT_FALSE(conf->Modified());
    conf->DoCommit();
    conf->DoCommit();
    // Two commits in a row give two entries, though nothing was changed between them.
    ASSERT_EQ(conf->VersionHistory()->HistoryItems()->Count(), 2);
    // An entry whose time was left at zero would fail here.
    EXPECT_GT(conf->VersionHistory()->HistoryItems()->Item(0)->ChangeDateTime(), 40000.0);
}

}  // namespace
