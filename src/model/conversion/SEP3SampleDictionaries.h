// Small SEP3 dictionaries for the converter's fuzz target and benchmark:
// main components that take the secondary parts as attributes and form
// transitions with each other, and the layer types "lg" (a lens of kind A)
// and "ln" (of no kind) that open sub-layers.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/conversion/Quarvo_ConversionClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <initializer_list>
#include <tuple>

namespace SEP3Sample {

// Every class a conversion of layer texts meets, registered as the start-up does.
inline void RegisterClasses()
{
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    AddQuarvoConversionClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
}

// Codes from Main get type 1 and codes from Parts type 2. A main code also lists type 2 among its
// attributes, which is what lets the parts hang below it; a part gets neither transitions nor
// attributes.
inline QuarvoPtr<TYClass_Dictionary> MakeDictionary(const char* Descriptor,
                                                    std::initializer_list<const char*> Main,
                                                    std::initializer_list<const char*> Parts)
{
    auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->Description()->SetDescriptor(QString::fromLatin1(Descriptor));
    dic->Description()->SetClassLanguage(1);
    dic->Description()->SetDelimiters(QStringLiteral(",;()-"));
    // These ids are the ones the add function hands to the codes below, so the two places must
    // change together.
    for (const auto& [id, name, option] :
         {std::tuple{1u, "PetH_", SEP3Type::OptionMainComponent}, std::tuple{2u, "Neben_", 0u}}) {
        auto* t = dic->TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
        t->SetTypeID(id);
        t->SetTypeName(QString::fromLatin1(name));
        t->SetTypeOption(option);
    }
    // The code's own text serves as its long and its norm text too, so a message or a written text
    // shows the same letters as the input.
    auto add = [&](const char* C, quint32 Type) {
        auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        code->SetCode(QString::fromLatin1(C));
        code->SetDefaultLong(QString::fromLatin1(C));
        code->SetDefaultNormText(QString::fromLatin1(C));
        auto* types = code->CodeTypes();
        types->Types()->AddID(Type);
        if (Type == 1) {
            types->Transitions()->AddID(10);
            types->Attributes()->AddID(2);
        }
    };
    for (const char* c : Main)
        add(c, 1);
    for (const char* c : Parts)
        add(c, 2);
    // Runs after the last code has its types. MakeLayerTypes changes types afterwards and
    // therefore has to run it again.
    dic->REFRESH_CodesRuntimes();
    return dic;
}

// Starts from MakeDictionary, so both codes are first of type 1 like a main component, and then
// adds the layer types on top. The result is the S3SART dictionary with four type entries: 1, 2,
// the layer type and 87.
inline QuarvoPtr<TYClass_Dictionary> MakeLayerTypes()
{
    auto sart = MakeDictionary("S3SART", {"lg", "ln"}, {});
    for (const auto& [id, name] : {std::pair{SEP3Type::LayerType, "Sart_"}, std::pair{87u, "Sart_A"}}) {
        auto* t = sart->TypeParams()->AddClassToCollection<TYClass_DictionaryTypeParam>();
        t->SetTypeID(id);
        t->SetTypeName(QString::fromLatin1(name));
    }
    // The search result is used without a test because both codes were put into the dictionary a
    // few lines above; a code added to this loop must also stand in the list given to
    // MakeDictionary.
    for (const char* c : {"lg", "ln"})
        sart->Codes()
            ->SEARCH_SearchCode(QString::fromLatin1(c), false)
            ->CodeTypes()
            ->Types()
            ->AddID(SEP3Type::LayerType);
    // Only "lg" gets type 87, named "Sart_A" above; "ln" stays without it, so that both ways of
    // handling a layer type can be reached.
    sart->Codes()->SEARCH_SearchCode(QStringLiteral("lg"), false)->CodeTypes()->Types()->AddID(87);
    sart->REFRESH_CodesRuntimes();
    return sart;
}

}  // namespace SEP3Sample
