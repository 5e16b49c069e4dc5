// libFuzzer target of the class XML form (`make fuzz`): arbitrary bytes are
// loaded as class XML into an object with every value class, a fixed child,
// a collection of any class and a variant child. Every failure must be an
// EPlatformError; what loaded must save, and what saved must load again.
#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"

#include <cstddef>
#include <cstdint>

namespace {

class TYClass_FuzzItem : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FuzzItem, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitProperty<TY_PropertyInt32>(2);
    }
};
QUARVO_CLASS_IMPL(TYClass_FuzzItem)

class TYClass_FuzzItems : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FuzzItems, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        LoadClassCollection(TY_Quarvo::QClass);
    }
};
QUARVO_CLASS_IMPL(TYClass_FuzzItems)

class TYClass_FuzzStrings : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FuzzStrings, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitPropertyCollection(ptString);
    }
};
QUARVO_CLASS_IMPL(TYClass_FuzzStrings)

class TYClass_FuzzAll : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FuzzAll, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        for (quint8 tag = ptString; tag <= ptUInt64; ++tag)
            if (TY_Property::IsPropertyTag(tag)) InitProperty(TPropTag(tag), tag);
        InitProperty<TY_PropertyString>(150);
        InitQuarvoClass<TYClass_FuzzItem>(20);
        InitQuarvoClass<TYClass_FuzzItems>(21);
        InitVariantQuarvoClass(22);
        InitQuarvoClass<TYClass_FuzzStrings>(23);
    }
};
QUARVO_CLASS_IMPL(TYClass_FuzzAll)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterQuarvoClass<TYClass_FuzzAll>(100);
        RegisterQuarvoClass<TYClass_FuzzItem>(101);
        RegisterQuarvoClass<TYClass_FuzzItems>(102);
        RegisterQuarvoClass<TYClass_FuzzStrings>(103);
        return true;
    }();
    (void)registered;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto obj = TY_Quarvo::CreateRoot<TYClass_FuzzAll>();
    try {
        obj->LoadFromClassXMLVariant(bytes);
    } catch (const EPlatformError&) {
        return 0;
    }
    QString saved;
    try {
        saved = obj->SaveToClassXMLString();
    } catch (const EPlatformError&) {
        return 0;  // values that XML cannot carry (control characters) refuse to save
    }
    auto again = TY_Quarvo::CreateRoot<TYClass_FuzzAll>();
    again->LoadFromClassXMLString(saved);  // must not raise
    return 0;
}
