// Test helpers of the layer operations: small dictionaries with signs and
// number parameters found through the installed registration, layer
// structures with and without components, and rows by field name.
#pragma once

#include "data/tables/TYClass_FieldDef.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/objects/ObjectsTestSupport.h"
#include "model/objects/TWBO_GAnteile.h"

#include <memory>
#include <vector>

namespace LayersTest {

// A code with its sign: intensity, sign numbers, bar width, formula.
struct TSignCode {
    // The one member without a default, so a line may be as short as a code alone; it then has
    // intensity 10, bar width 100 and no sign numbers.
    const char* Code;
    const char* Long = "";
    const char* Norm = "";
    int Intensity = 10;
    int Sign1 = 0;
    int Sign2 = 0;
    int BarWide = 100;
    const char* PercentFormula = "";
    int SymbolLogGroup = 0;
};

// Dictionaries added by a test are owned here and reached through one lookup, which is installed
// before the test body runs. They can therefore be added at any point of a test.
class LayersFixture : public ObjectsTest::ObjectsFixture {
protected:
    void SetUp() override
    {
        ObjectsFixture::SetUp();
        FRegistration = InstallQuarvoDictionaryRegistration(FLookup);
    }
    // Ends the registration while the lookup and the dictionaries behind it still exist.
    void TearDown() override { FRegistration.reset(); }

    // A dictionary of default language 0 with the codes, found under its descriptor.
    TYClass_Dictionary& AddDictionary(const char* Descriptor, const std::vector<TSignCode>& Codes,
                                      const char* Delimiters = ",;()-", bool TwoDelimiters = true)
    {
        QuarvoPtr<TYClass_Dictionary> dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dic->Description()->SetDescriptor(QString::fromLatin1(Descriptor));
        dic->Description()->SetOption(dico_TwoDelimiters, TwoDelimiters);
        dic->Description()->SetDelimiters(QString::fromLatin1(Delimiters));
        for (const TSignCode& line : Codes) {
            auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(QString::fromUtf8(line.Code));
            code->SetDefaultLong(QString::fromUtf8(line.Long));
            code->SetDefaultNormText(QString::fromUtf8(line.Norm));
            // The casts narrow the int values of the line: group, intensity and bar width must lie
            // within 0 to 255, the two sign numbers within 0 to 65535. A bar width of 256 would
            // arrive as 0.
            code->SetSymbolLogGroup(quint8(line.SymbolLogGroup));
            TYClass_DictionaryCodeSign* sign = code->DefaultCodeDef()->Sign();
            sign->SetIntensity(quint8(line.Intensity));
            sign->SetSign1(quint16(line.Sign1));
            sign->SetSign2(quint16(line.Sign2));
            sign->SetBarWide(quint8(line.BarWide));
            sign->SetPercentFormula(QString::fromUtf8(line.PercentFormula));
        }
        // Runs once after the last code has been added, so that it covers them all.
        dic->REFRESH_CodesRuntimes();
        FDictionaries.push_back(std::move(dic));
        // The pointer is taken from the stored element, as dic is empty after the move. Later
        // additions may move the smart pointers within the vector but not the dictionaries, so
        // this pointer and the returned reference stay valid until the fixture is destroyed.
        FLookup.Add(FDictionaries.back().get());
        return *FDictionaries.back();
    }
    // "$TRNUMB1" .. "$TRNUMB9": n * 10 per cent, norm extension "(n)".
    static void AllowNumbers(TYClass_Dictionary& Dic, int Factor = 10)
    {
        // With the default factor, n = 3 gives the parameter "$TRNUMB3" the content "30" and the
        // norm text "(3)"; with factor 5 the content is "15" and the norm text stays "(3)".
        for (int n = 1; n <= 9; ++n) {
            auto* p = Dic.Params()->AddClassToCollection<TYClass_DictionaryParam>();
            p->SetParamName(QStringLiteral("$TRNUMB%1").arg(n));
            auto* def = p->ParamDefs()->LanguageCodeDefNeeded(0);
            def->SetContent(QString::number(n * Factor));
            def->SetNorm(QStringLiteral("(%1)").arg(n));
        }
        // Comes after the loop because it has to find all nine parameters in place.
        Dic.PARAMS_PrepareAllowedNumbers();
    }
    static TYClass_DictionaryCode* Code(TYClass_Dictionary& Dic, const char* Code)
    {
        return Dic.Codes()->SEARCH_SearchCode(QString::fromUtf8(Code), false);
    }

    // A layer structure of the type: the key fields, then the given ones.
    TYClass_TableStructure* LayerStructure(const char* Desc, quint16 Type, bool Components,
                                           std::initializer_list<ObjectsTest::TFieldLine> Fields)
    {
        // Core adds exactly the fields passed in, so the list itself has to begin with the key
        // fields.
        TYClass_TableStructure* s = Core(Desc, Type, Fields);
        s->GetDescription()->SetLayerHasComponents(Components);
        return s;
    }
    static TYClass_FieldDef* Field(TYClass_TableStructure& S, const char* Name)
    {
        return S.GetFieldDefs()->FindFieldDef(QString::fromLatin1(Name));
    }
    static void SetDictionary(TYClass_TableStructure& S, const char* Field, const char* Dic,
                              int SignLevel = 1)
    {
        TYClass_FieldDef* f = S.GetFieldDefs()->FindFieldDef(QString::fromLatin1(Field));
        f->SetField_Dic(QString::fromLatin1(Dic));
        // The option index is one above the level: level 1 sets option 2, level 2 sets option 3. A
        // level of 0 or less links the dictionary but sets no option.
        if (SignLevel > 0) f->SetItemOption(TYClass_FieldDef::QIdent::Field_Opt, SignLevel + 1, true);
    }
    // A row with values by field name.
    static TYClass_Record* Row(TYClass_Table& Table,
                               std::initializer_list<std::pair<const char*, const char*>> Values)
    {
        TYClass_Record* row = Table.AppendObjectRecord(false);
        // Each value goes to the field of its name, so the order of the pairs does not matter, and
        // fields that are not listed are not set here.
        for (const auto& [name, value] : Values)
            row->SetValue(Table.FindFieldIndex(QString::fromLatin1(name)), QString::fromUtf8(value));
        return row;
    }
    static QString Value(const TYClass_Record* R, const TYClass_Table& T, const char* Field)
    {
        // The marker for a null row lets a failed comparison show a missing row apart from an
        // empty value.
        return R ? R->GetValue(T.FindFieldIndex(QString::fromLatin1(Field))) : QStringLiteral("<none>");
    }

    TestResourceTable Texts;

private:
    TDictionaryListLookup FLookup;
    std::vector<QuarvoPtr<TYClass_Dictionary>> FDictionaries;
    // Declared after the lookup and the dictionaries, so that it is destroyed before them even if
    // TearDown has not run.
    std::unique_ptr<TInstalledDictionaryRegistration> FRegistration;
};

}  // namespace LayersTest
