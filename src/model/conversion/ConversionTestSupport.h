// Test helpers of the conversion model: every class registered as the
// start-up registers it, the message texts installed, and small builders of
// transformers.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/conversion/TYClass_DictCodeTransformer.h"
#include "model/conversion/TYClass_SvzCodeTransformer.h"
#include "model/objects/Quarvo_ObjectsClasses.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace ConversionTest {

// Base of the conversion tests. The registration runs again before each test, so its routines have
// to stand being called repeatedly in one process.
class ConversionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The two Add calls come first because they only put routines into the groups; the
        // Register calls below do the registering.
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        AddQuarvoConversionClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
    }
    TestResourceTable Texts;
};

using TCodePairs = std::initializer_list<std::pair<const char*, const char*>>;

// Appends a dictionary to the transformer's own collection and returns it for further changes. All
// texts are taken as UTF-8. Without Codes the dictionary has its names but no items.
inline TYClass_DictCodeTransformDictionary* AddDictionary(TYClass_DictCodeTransformer& Transformer,
                                                          const char* Input, const char* Output,
                                                          const char* Table, TCodePairs Codes = {})
{
    auto* d = Transformer.GetDictCodeTransformDictionaries()
                  ->AddClassToCollection<TYClass_DictCodeTransformDictionary>();
    d->SetInputFieldName(QString::fromUtf8(Input));
    d->SetOutputFieldName(QString::fromUtf8(Output));
    d->SetInputTableName(QString::fromUtf8(Table));
    for (const auto& [in, out] : Codes)
        d->AddSimpleTransformItem(QString::fromUtf8(in), QString::fromUtf8(out));
    return d;
}

// Counterpart of AddDictionary for phrases; here the items are added one by one through their
// collection.
inline TYClass_SvzCodeTransformDictionary* AddPhrases(TYClass_SvzCodeTransformer& Transformer,
                                                      const char* Input, const char* Output,
                                                      const char* Dictionary, TCodePairs Items)
{
    auto* d = Transformer.GetSvzCodeTransformDictionaries()
                  ->AddClassToCollection<TYClass_SvzCodeTransformDictionary>();
    d->SetInputFieldName(QString::fromUtf8(Input));
    d->SetOutputFieldName(QString::fromUtf8(Output));
    d->SetDictionaryName(QString::fromUtf8(Dictionary));
    for (const auto& [in, out] : Items) {
        // The item enters the collection before it has any codes; they are set afterwards.
        auto* item = d->GetSvzCodeTransformItems()->AddClassToCollection<TYClass_SvzCodeTransformItem>();
        item->SetInputCode(QString::fromUtf8(in));
        item->SetOutputCode(QString::fromUtf8(out));
    }
    // Has to follow the last setter, since the alternatives are built from the codes of the items;
    // an item added later needs another rebuild.
    d->GetSvzCodeTransformItems()->RebuildAlternativTranslations();
    return d;
}

}  // namespace ConversionTest
