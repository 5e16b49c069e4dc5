// Test helpers of the model editors: every class registered as the start-up
// registers it, the program's English texts (the widget test main's), the
// user's languages and the search settings put back afterwards, and small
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
#include "model/dictionaries/DictionariesTestSupport.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <gtest/gtest.h>

#include <vector>

namespace ModelEditorsTest {

using DictionariesTest::TCodeLine;

// Base of the model editor tests. Its members are constructed before the constructor body runs, so
// Registry exists when the classes are registered, and the search settings are read before the
// body resets them to defaults. On the way out the destructor body puts the settings back first;
// the members go afterwards in reverse order, Registry last.
class TModelEditorsFixture : public ::testing::Test {
protected:
    TModelEditorsFixture()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        RegisterQuarvoCoreClasses();
        SetCurrentDataInputLanguage(ystr_automatic);
        SetDictionarySearchSettings({});
    }
    ~TModelEditorsFixture() override { SetDictionarySearchSettings(FSearch); }

    // Passes the code lines on with the second argument fixed at 1. Options is a whole option
    // word, so a caller shifts a bit number into place first, as in 1u << dico_IsSEP3.
    static QuarvoPtr<TYClass_Dictionary> Make(const std::vector<TCodeLine>& Codes, quint32 Options = 0,
                                              const QString& Delimiters = QString())
    {
        return DictionariesTest::MakeTestDictionary(Codes, 1, Options, Delimiters);
    }

    ScopedClassRegistry Registry;
    // Must stay a member initializer: read after the constructor's
    // SetDictionarySearchSettings({}), it would hold the defaults and the destructor would restore
    // those.
    TDictionarySearchSettings FSearch = DictionarySearchSettings();
    TQuarvoInstaller<TResourceLanguage, TResourceLanguage> InputLanguage{CurrentDataInputLanguage,
                                                                         SetCurrentDataInputLanguage};
};

}  // namespace ModelEditorsTest
