// Test helpers of the dictionaries: every class registered as the start-up
// registers it, message texts, the user's languages put back afterwards, and
// dictionaries made from a few lines.
#pragma once

#include "core/TQuarvoInstaller.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <gtest/gtest.h>
#include <vector>

namespace DictionariesTest {

struct TCodeLine {
    const char* Code;
    const char* Long = "";
    const char* Norm = "";
};

inline TYClass_DictionaryCode* AddTestCode(TYClass_Dictionary& Dic, const TCodeLine& Line)
{
    auto* code = Dic.Codes()->AddClassToCollection<TYClass_DictionaryCode>();
    code->SetCode(QString::fromUtf8(Line.Code));
    code->SetDefaultLong(QString::fromUtf8(Line.Long));
    code->SetDefaultNormText(QString::fromUtf8(Line.Norm));
    return code;
}

// A dictionary "TEST" of the language with the codes, each with a default
// definition of its long and norm text (the delimiters the description's
// own unless given).
inline QuarvoPtr<TYClass_Dictionary> MakeTestDictionary(const std::vector<TCodeLine>& Codes,
                                                        quint16 Language = 1, quint32 Options = 0,
                                                        const QString& Delimiters = QString())
{
    QuarvoPtr<TYClass_Dictionary> dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->Description()->SetDescriptor(QStringLiteral("TEST"));
    dic->Description()->SetDisplayName(QStringLiteral("Test"));
    dic->Description()->SetClassLanguage(Language);
    dic->Description()->SetOptions(Options);
    if (!Delimiters.isEmpty()) dic->Description()->SetDelimiters(Delimiters);
    for (const TCodeLine& line : Codes)
        AddTestCode(*dic, line);
    dic->REFRESH_CodesRuntimes();
    return dic;
}

class TDictionaryFixture : public ::testing::Test {
protected:
    TDictionaryFixture()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        RegisterQuarvoCoreClasses();
        SetCurrentResourceLanguage(ystr_german);
        SetCurrentDataInputLanguage(ystr_automatic);
    }

    // A dictionary of the default language (German norm 1 unless given) with
    // the codes, each with a default definition of its long and norm text.
    static QuarvoPtr<TYClass_Dictionary> Make(const std::vector<TCodeLine>& Codes, quint16 Language = 1,
                                              quint32 Options = 0)
    {
        return MakeTestDictionary(Codes, Language, Options);
    }
    static TYClass_DictionaryCode* AddCode(TYClass_Dictionary& Dic, const TCodeLine& Line)
    {
        return AddTestCode(Dic, Line);
    }
    static QStringList CodeTexts(const TYClass_DictionaryCodes& Codes)
    {
        QStringList out;
        for (int i = 0; i < Codes.Count(); ++i)
            out << Codes.CodeAt(i)->Code();
        return out;
    }

    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    TQuarvoInstaller<TResourceLanguage, TResourceLanguage> UILanguage{CurrentResourceLanguage,
                                                                      SetCurrentResourceLanguage};
    TQuarvoInstaller<TResourceLanguage, TResourceLanguage> InputLanguage{CurrentDataInputLanguage,
                                                                         SetCurrentDataInputLanguage};
};

}  // namespace DictionariesTest
