// How the layer operations of the domain object find a dictionary: the
// loaded one of the global registration, never loading.
#pragma once

#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_Dictionary.h"

class TLayerRegisteredDictionaries : public IDictionaryLookup {
public:
    TYClass_Dictionary* LoadedDictionary(const QString& Descriptor) const override
    {
        if (Descriptor.isEmpty()) return nullptr;
        const IQuarvoDictionaryRegistration* registration = QuarvoDictionaryRegistration();
        IQuarvoDictionary* dictionary = registration ? registration->GetDictionaryByDescriptor(Descriptor) : nullptr;
        return dynamic_cast<TYClass_Dictionary*>(dictionary);
    }
};
