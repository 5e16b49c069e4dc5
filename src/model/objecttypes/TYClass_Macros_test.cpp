/*
 * Sends one sample object through streams from class to class, to show that classes which declare
 * no items of their own lose nothing. A source with a declared layout is saved and read into the
 * macro classes; these are nested in one another, saved and loaded again, and then read back
 * through the declared layout, where the values can be checked by name. LoadAs is the bridge for
 * each such step: it saves an object of one class and loads the same bytes into an object of
 * another.
 */
#include "model/objecttypes/TYClass_Macros.h"

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/testsupport/CoreTestSupport.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <gtest/gtest.h>

namespace {

// What another installation may have stored: values of several kinds and a
// child of a known class, in a layout this program does not declare.
#define TestStoredMacro_ITEMS(X)                                                                             \
    X(VALUE, 1, TY_PropertyString, String, Text, SetText, "Text")                                            \
    X(VALUE, 4, TY_PropertyInt32, Int32, Number, SetNumber, "Number")                                        \
    X(CHILD, 7, TestStoredPart, Part, "Part")                                                                \
    X(VALUE, 9, TY_PropertyByte, Boolean, Flag, SetFlag, "Flag")

#define TestStoredPart_ITEMS(X) X(VALUE, 2, TY_PropertyString, String, Note, SetNote, "Note")

class TestStoredPart : public TY_Quarvo {
    QUARVO_CLASS(TestStoredPart, TY_Quarvo)
    QUARVO_ITEMS(TestStoredPart)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
class TestStoredMacro : public TY_Quarvo {
    QUARVO_CLASS(TestStoredMacro, TY_Quarvo)
    QUARVO_ITEMS(TestStoredMacro)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitItems(QItems);
    }
};
QUARVO_CLASS_IMPL(TestStoredPart)
QUARVO_ITEMS_IMPL(TestStoredPart)
QUARVO_CLASS_IMPL(TestStoredMacro)
QUARVO_ITEMS_IMPL(TestStoredMacro)

template <class T>
QuarvoPtr<T> LoadAs(TY_Quarvo& Source)
{
    TQuarvoStream s;
    Source.SaveQuarvoClassToStream(s);
    // Writing leaves the position behind the last byte, so without going back to 0 the load would
    // start at the end of the data.
    s.SetPosition(0);
    QuarvoPtr<T> copy = TY_Quarvo::CreateRoot<T>();
    copy->LoadQuarvoClassFromStream(s);
    return copy;
}

TEST(StoredMacroClasses, KeepEveryStoredItemAndWriteItBackUnchanged)
{
    ScopedClassRegistry registry;
    RegisterQuarvoCoreClasses();
    RegisterQuarvoObjectTypesClasses();
    // The part's class has to be known before the first load: TYClass_KeptItems looks up the class
    // ID of a stored child and leaves the child out if the registry has no entry for it.
    RegisterQuarvoClass<TestStoredPart>(60020);
    RegisterQuarvoClass<TestStoredMacro>(60021);
    auto stored = TY_Quarvo::CreateRoot<TestStoredMacro>();
    stored->SetText(QStringLiteral("unknown content"));
    stored->SetNumber(-42);
    stored->SetFlag(true);
    stored->Part()->SetNote(QStringLiteral("inside"));

    // Each class as the one a stream holds, then nested in one another.
    auto parameter = LoadAs<TYClass_MacroParameter>(*stored);
    auto parameters = LoadAs<TYClass_MacroParameters>(*stored);
    auto macro = LoadAs<TYClass_Macro>(*stored);
    // An item dropped by the load, such as the child part, would make the two counts differ.
    EXPECT_EQ(macro->Count(), stored->Count());
    // Ownership moves into the macro: release() empties parameters and the new pointer goes to
    // Insert. The parent link is set by hand on the inserted object. From here on the nested
    // object is reached through its container.
    macro->Insert(QuarvoPtr<TY_Quarvo>(parameters.release()))->ParentQuarvo = macro.get();
    auto macros = TY_Quarvo::CreateRoot<TYClass_Macros>();
    macros->Insert(QuarvoPtr<TY_Quarvo>(macro.release()))->ParentQuarvo = macros.get();

    auto reloaded = LoadAs<TYClass_Macros>(*macros);
    EXPECT_TRUE(reloaded->Compare_ClassIdenticalWith(macros.get()));
    ASSERT_EQ(reloaded->Count(), 1);
    auto* keptMacro = QuarvoCast<TYClass_Macro>(reloaded->AtQuarvo(0));
    ASSERT_NE(keptMacro, nullptr);
    // Read back by the layout that wrote it, every value is there.
    for (TY_Quarvo* kept : {static_cast<TY_Quarvo*>(parameter.get()), static_cast<TY_Quarvo*>(keptMacro)}) {
        // One of the two objects was loaded once, the other was also saved as part of a larger
        // tree. The second holds the nested parameters as well, an additional child the declared
        // layout has no entry for, and its declared values must still be found.
        auto back = LoadAs<TestStoredMacro>(*kept);
        EXPECT_EQ(back->Text(), QStringLiteral("unknown content"));
        EXPECT_EQ(back->Number(), -42);
        EXPECT_TRUE(back->Flag());
        EXPECT_EQ(back->Part()->Note(), QStringLiteral("inside"));
    }
    // The parameters were inserted after the loaded items, so with the order kept they are the
    // last child. The cast also checks that the child came back as its own class.
    auto* nested = QuarvoCast<TYClass_MacroParameters>(keptMacro->AtQuarvo(keptMacro->Count() - 1));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(LoadAs<TestStoredMacro>(*nested)->Part()->Note(), QStringLiteral("inside"));
}

}  // namespace
