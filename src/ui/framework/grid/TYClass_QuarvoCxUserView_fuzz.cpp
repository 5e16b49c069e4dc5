// libFuzzer target of the stored views of a record grid (`make fuzz`): the
// bytes come from the user's settings store. They go through the user view's
// load into a fresh object (a failure must be an error of ours); a loaded view
// must write and load again to the same bytes, and every stored filter must
// read as our own form or be refused, never crash.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "ui/framework/grid/TYClass_QuarvoCxUserView.h"

#include <cstddef>
#include <cstdint>

namespace {

QByteArray SavedUserView(TYClass_QuarvoCxUserView& AView)
{
    TQuarvoStream s;
    AView.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

void ReadFilters(const TYClass_QuarvoCxView* AView)
{
    TQuarvoCxFilterConditions conditions;
    if (AView->Filter() && ReadQuarvoCxFilterForm(AView->Filter()->FilterHex(), conditions)) {
        // What we read we write the same way.
        TQuarvoCxFilterConditions again;
        if (!ReadQuarvoCxFilterForm(QuarvoCxFilterForm(conditions), again) && !conditions.isEmpty())
            __builtin_trap();
    }
    for (int i = 0; AView->MRUFilters() && i < AView->MRUFilters()->Count(); ++i)
        if (const TYClass_QuarvoCxFilter* filter = AView->MRUFilters()->Filter(i))
            (void)ReadQuarvoCxFilterForm(filter->FilterHex(), conditions);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoGridClasses();
        return true;
    }();
    (void)registered;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The text itself as a stored filter.
    TQuarvoCxFilterConditions conditions;
    (void)ReadQuarvoCxFilterForm(QString::fromUtf8(bytes), conditions);
    auto userView = TY_Quarvo::CreateRoot<TYClass_QuarvoCxUserView>();
    TQuarvoStream in(bytes);
    try {
        userView->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        return 0;
    }
    for (int i = 0; userView->Views() && i < userView->Views()->Count(); ++i)
        if (const TYClass_QuarvoCxView* view = userView->Views()->View(i)) ReadFilters(view);
    (void)userView->ViewNeeded();
    const QByteArray saved = SavedUserView(*userView);
    auto again = TY_Quarvo::CreateRoot<TYClass_QuarvoCxUserView>();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    if (SavedUserView(*again) != saved) __builtin_trap();
    return 0;
}
