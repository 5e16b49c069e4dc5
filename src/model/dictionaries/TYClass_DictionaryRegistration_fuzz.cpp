// libFuzzer target of the registration files (`make fuzz`): "DICREG.SYS" in
// the current stream or the old record form, and the local ".dril" files,
// both copied in from other installations. Every failure must be an error of
// ours that leaves the registration as it was and the string setting at 3; a
// registration that loaded answers its look-ups and writes and loads again to
// the same bytes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_YQWhere.h"
#include "model/dictionaries/testsupport/DictionariesFuzzClasses.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

template <class T>
QByteArray SavedBytes(T& Object)
{
    TQuarvoStream s;
    Object.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

void Require(bool Ok)
{
    if (!Ok) std::abort();
}

void AskRegistration(TYClass_DictionaryRegistration& Reg)
{
    TYClass_DictionaryRegistrationItems* items = Reg.GetRegistrationItems();
    for (int i = 0; i < items->Count() && i < 64; ++i) {
        const TYClass_DictionaryRegistrationItem* item = items->ItemAt(i);
        const QString d = item->Descriptor();
        Require(Reg.GetRegistrationItemByDescriptor(d) != nullptr);
        (void)Reg.GetDictionaryNameIPLocalized(d);
        (void)Reg.CanUseDictionary(d);
        if (const TYClass_DRI_DBOption* o = item->DRI_DBOption())
            for (TYQ_QueryBuildSQLOptions opt : {0u, 2u, 4u})
                (void)o->YQWhere()->GetWhereClausel(opt, opt == 0);
    }
    TQuarvoTextList names;
    Reg.GetDictionaryNameDescList(names);
    Reg.SortRegistrationItems();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterDictionariesFuzzClasses();

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        auto reg = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        reg->AddRegistrationItem(QStringLiteral("KEEP"), QStringLiteral("Kept"), QString(), 0, 1, QString());
        const QByteArray before = SavedBytes(*reg);
        TQuarvoStream in(bytes);
        bool loaded = true;
        try {
            reg->LoadQuarvoClassFromStream(in);
        } catch (const EPlatformError&) {
            loaded = false;
        }
        Require(StreamStringEncoding() == sse_UTF16);
        if (!loaded) {
            Require(SavedBytes(*reg) == before);
        } else {
            const QByteArray saved = SavedBytes(*reg);
            auto again = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
            TQuarvoStream second(saved);
            again->LoadQuarvoClassFromStream(second);  // must not raise
            Require(SavedBytes(*again) == saved);
            AskRegistration(*reg);
        }
    }
    {
        auto local = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistrationItemLocal>();
        const QByteArray before = SavedBytes(*local);
        TQuarvoStream in(bytes);
        try {
            local->LoadQuarvoClassFromStream(in);
            (void)local->DRIL_LinkInfo()->GetURL(QStringLiteral("D"), QStringLiteral("a&b"));
        } catch (const EPlatformError&) {
            Require(SavedBytes(*local) == before);
        }
    }
    return 0;
}
