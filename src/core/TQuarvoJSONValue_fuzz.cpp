// libFuzzer target of the JSON forms (`make fuzz`): arbitrary bytes go
// through the JSON parser, whose result must write and parse again to the
// same text, and through the class JSON form of an object with named
// members, a collection and a child. Every failure must be a false result or
// an EPlatformError.
#include "core/EQuarvoError.h"
#include "core/TQuarvoAttribute.h"
#include "core/TQuarvoJSONValue.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_Quarvo.h"

#include <cstddef>
#include <cstdint>

namespace {

// One member for each of twelve value classes. The idents here must agree with those in the
// attribute table below, which ties each to its JSON name.
class TYClass_FuzzEntry : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FuzzEntry, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyWord32>(1);
        // Read under "Name" or "Alias", written as "Alias", the last name in its list.
        InitProperty<TY_PropertyString>(2);
        InitProperty<TY_PropertyInt32>(3);
        // Listed in the attributes although GetPropertyInstance gives null for a 64-bit class.
        InitProperty<TY_PropertyUInt64>(4);
        InitProperty<TY_PropertyDateTime>(5);
        InitProperty<TY_PropertyStream>(6);
        InitProperty<TY_PropertyReal>(7);
        InitProperty<TY_PropertyTime>(8);
        InitProperty<TY_PropertyMemo>(9);
        InitProperty<TY_PropertyByte>(10);
        InitProperty<TY_PropertyInt16>(11);
        InitProperty<TY_PropertyWord16>(12);
    }
};
QUARVO_CLASS_IMPL(TYClass_FuzzEntry)
QUARVO_ATTRIBUTES(TYClass_FuzzEntry, {1, "TY_PropertyWord32", "ID"}, {2, "TY_PropertyString", "Name,Alias"},
                  {3, "TY_PropertyInt32", "Int"}, {4, "TY_PropertyUInt64", "Big"},
                  {5, "TY_PropertyDateTime", "Stamp"}, {6, "TY_PropertyStream", "Blob"},
                  {7, "TY_PropertyReal", "Depth"}, {8, "TY_PropertyTime", "Clock"},
                  {9, "TY_PropertyMemo", "Note"}, {10, "TY_PropertyByte", "Flag"},
                  {11, "TY_PropertyInt16", "Small"}, {12, "TY_PropertyWord16", "Count"});

// A collection whose item class is named twice: by the collection option set here and by the
// attribute of ident 0.
class TYClass_FuzzEntries : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FuzzEntries, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        LoadClassCollection(TYClass_FuzzEntry::QClass);
    }
};
QUARVO_CLASS_IMPL(TYClass_FuzzEntries)
QUARVO_ATTRIBUTES(TYClass_FuzzEntries, {0, "TYClass_FuzzEntry", "Entry"});

// The root object of ClassForm: a plain value, a collection and a single child, so one text can
// reach all three shapes.
class TYClass_FuzzHolder : public TY_Quarvo {
    QUARVO_CLASS(TYClass_FuzzHolder, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        InitQuarvoClass<TYClass_FuzzEntries>(2);
        InitQuarvoClass<TYClass_FuzzEntry>(3);
    }
};
QUARVO_CLASS_IMPL(TYClass_FuzzHolder)
QUARVO_ATTRIBUTES(TYClass_FuzzHolder, {1, "TY_PropertyString", "Title"},
                  {2, "TYClass_FuzzEntries", "Entries"}, {3, "TYClass_FuzzEntry", "Main"});

// Text that does not parse is a valid outcome and ends the check. Once it parses, the written form
// must parse too.
void ParseAndWrite(const QByteArray& bytes)
{
    TQuarvoJSONValue value;
    if (!TQuarvoJSONValue::Parse(bytes, value)) return;
    for (int indent : {0, 4}) {
        const QString text = value.Serialize(indent);
        TQuarvoJSONValue back;
        if (!TQuarvoJSONValue::Parse(text.toUtf8(), back)) __builtin_trap();
        // Compares the two texts, not the trees. This can be exact because member order, repeated
        // names and number texts are all kept.
        if (back.Serialize(indent) != text) __builtin_trap();
    }
}

void ClassForm(const QByteArray& bytes)
{
    auto obj = TY_Quarvo::CreateRoot<TYClass_FuzzHolder>();
    try {
        // fromUtf8 puts replacement characters in place of invalid bytes, so this form also gets
        // past encoding faults that make ParseAndWrite stop early.
        obj->LoadFromClassJSONString(QString::fromUtf8(bytes));
    } catch (const EPlatformError&) {
        // Refusing the input this way is allowed; an exception of another type leaves the function
        // and ends the run.
        return;
    }
    // Both writers run outside the try block: an object that loaded must also be writable, and
    // even an EPlatformError counts as a failure here.
    obj->SaveToClassJSONString();
    obj->SaveToJSONExportString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The initializer of a static local runs once, so the classes are registered on the first
    // input and not again for later ones.
    static const bool registered = [] {
        RegisterQuarvoClass<TYClass_FuzzEntry>(100);
        RegisterQuarvoClass<TYClass_FuzzEntries>(101);
        RegisterQuarvoClass<TYClass_FuzzHolder>(102);
        return true;
    }();
    (void)registered;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ParseAndWrite(bytes);
    ClassForm(bytes);
    return 0;
}
