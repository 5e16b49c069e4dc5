/*
 * Checks that the tables' code reaches a real dictionary through the installed registration. The
 * fixture builds one dictionary with texts, a code type and a tree, then installs the registration
 * over the fixture's lookup. The single test asks the registration directly, then through a field
 * definition and a record condition, and finally frees the holder to see the registration
 * disappear.
 */
#include "model/dictionaries/TDictionaryRegistrationServices.h"

#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/QuarvoSelections.h"
#include "data/tables/records/TY_Record.h"
#include "model/dictionaries/CodedContentTestSupport.h"

namespace {

class DictionaryRegistrationServicesTest : public DictionariesTest::TCodedContentFixture {
protected:
    DictionaryRegistrationServicesTest()
    {
        auto& dic =
            AddDictionary("SOIL", {{"G", "Kies"}, {"S", "Sand"}, {"U", "Schluff"}, {"T", "Ton"}}, ",");
        auto* t = dic.TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
        t->SetTypeID(7);
        t->SetTypeName(QStringLiteral("coarse"));
        // Only "G" gets type 7, the ID of the type parameter defined just above, so "S" can serve
        // as the counterexample.
        Code(dic, "G")->CodeTypes()->Types()->AddID(7);
        TYClass_DictionaryTreeNode* root = dic.RootNode();
        TYClass_DictionaryTreeNode* coarse = root->AddChildNode(dicttn_class, QStringLiteral("coarse"));
        // "S" hangs below "G" while "U" stands directly under the root; the INTREE condition in
        // the test depends on this shape.
        TYClass_DictionaryTreeNode* g = coarse->AddChildNode(dicttn_code, QStringLiteral("G"));
        g->AddChildNode(dicttn_code, QStringLiteral("S"));
        root->AddChildNode(dicttn_code, QStringLiteral("U"));
        Installed = InstallQuarvoDictionaryRegistration(
            Lookup, [](const QString& d) { return d == QLatin1String("SOIL"); });
    }
    // A member of the derived fixture is freed before the base fixture's parts, so the
    // registration goes before the lookup it refers to.
    std::unique_ptr<TInstalledDictionaryRegistration> Installed;
};

TEST_F(DictionaryRegistrationServicesTest, FieldsRecordsAndConditionsSeeRealDictionaries)
{
    // Stops the test on failure, because the pointer is dereferenced next.
    ASSERT_EQ(QuarvoDictionaryRegistration(), &Installed->Registration());
    const IQuarvoDictionaryRegistration& reg = *QuarvoDictionaryRegistration();
    // The lookup finds "SOIL" under "soil" as well, whereas the SEP function given by the fixture
    // compares exactly.
    EXPECT_TRUE(reg.CanUseDictionary(QStringLiteral("soil")));
    EXPECT_FALSE(reg.CanUseDictionary(QStringLiteral("NONE")));
    EXPECT_TRUE(reg.RegistrationItemIsSEP(QStringLiteral("SOIL")));
    EXPECT_EQ(reg.TRANSLATE_Content(QStringLiteral("G,S"), QStringLiteral("SOIL"), 0, TWB_WhatText::Klartext,
                                    0, false, 0),
              QStringLiteral("Kies,Sand"));
    // Recoding reads the code as it is now, with no refresh in between: "S" becomes "SA", and "G",
    // which was given no such code, stays.
    Code(*Lookup.LoadedDictionary(QStringLiteral("SOIL")), "S")->SetCodeDB(QStringLiteral("SA"));
    EXPECT_EQ(reg.EDIT_RecodeCodes(QStringLiteral("G,S"), QStringLiteral("SOIL"), 0, false),
              QStringLiteral("G,SA"));

    // A field definition's dictionary check goes through the registration.
    QuarvoPtr<TYClass_FieldDefs> fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
    TYClass_FieldDef* field = fields->AddField(QStringLiteral("PETRO"), QStringLiteral("C"), 20, 0);
    field->SetField_Dic(QStringLiteral("SOIL"));
    field->SetDictionaryInputType(TVQC_Multi);
    TTY_ValidInfo info;
    info.InFieldDictionary = QStringLiteral("SOIL");
    info.InFieldMaxLen = 20;
    QString edit;
    field->DictionaryContentValidate(QStringLiteral("G,X"), true, edit, info);
    EXPECT_FALSE(info.IsValid);
    EXPECT_EQ(info.ErrorNumber, 1857);
    // The position counts from 0: in "G,X" the unknown "X" stands at 2.
    EXPECT_EQ(info.ErrorStart, 2);
    // A fresh info, so that nothing of the failed check can carry over into this one.
    TTY_ValidInfo good;
    good.InFieldDictionary = QStringLiteral("SOIL");
    good.InFieldMaxLen = 20;
    field->DictionaryContentValidate(QStringLiteral("G,S"), true, edit, good);
    EXPECT_TRUE(good.IsValid);

    // The code types and the code tree of conditions are the dictionary's.
    ASSERT_NE(field->DICT_GetDictionary(), nullptr);
    EXPECT_TRUE(field->DICT_GetDictionary()->TYPES_CodeHasType(QStringLiteral("G"), 7));
    EXPECT_FALSE(field->DICT_GetDictionary()->TYPES_CodeHasType(QStringLiteral("S"), 7));
    QuarvoPtr<TYClass_Record> row = TY_Quarvo::CreateRoot<TYClass_Record>();
    for (const char* value : {"G", "S", "U"}) {
        row->SetValue(fields->FindFieldIndex(QStringLiteral("PETRO")), QString::fromLatin1(value));
        bool hadEmpty = false;
        // INTREE takes the named code and the codes below it, so "G" and "S" match and "U" does
        // not.
        EXPECT_EQ(EvaluateRecordSelection(QStringLiteral("$PETRO$ INTREE ('G')"), row.get(), fields.get(),
                                          false, hadEmpty, u'%', u'_'),
                  value[0] != 'U')
            << value;
    }

    Installed.reset();
    EXPECT_EQ(QuarvoDictionaryRegistration(), nullptr);
}

}  // namespace
