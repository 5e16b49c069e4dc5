// libFuzzer target of the dictionary files "<descriptor>.YSD" (`make fuzz`):
// they come from other installations and update packages, in the current
// stream, the class XML form or the old format. Arbitrary bytes go through
// both loads of a dictionary that holds one code; every failure must be an
// error of ours, leave that dictionary as it was and the string setting at
// 3. A dictionary that loaded answers its look-ups and writes and loads again
// to the same bytes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_QuarvoTree.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TDictionaryCodeTextList.h"
#include "model/dictionaries/TDictionaryQueryHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/testsupport/DictionariesFuzzClasses.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QuarvoPtr<TYClass_Dictionary> OneCode()
{
    auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
    code->SetCode(QStringLiteral("KEEP"));
    code->SetDefaultLong(QStringLiteral("kept"));
    dic->REFRESH_CodesRuntimes();
    return dic;
}

QByteArray Saved(TYClass_Dictionary& Dic)
{
    TQuarvoStream s;
    Dic.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

void AskEverything(TYClass_Dictionary& Dic)
{
    const TYClass_DictionaryCodes* codes = Dic.Codes();
    for (int i = 0; codes && i < codes->Count() && i < 64; ++i) {
        const QString code = codes->CodeAt(i)->Code();
        QString marker = QStringLiteral("?");
        TDictionaryQueryRestriction r;
        r.ClassNodes = QStringLiteral("U\t") + code;
        (void)Dic.SEARCH_CODEExt(code, marker, &r);
        (void)Dic.SEARCH_DefaultLong(code, true);
        QList<TYClass_Dictionary::TConcatCode> parts;
        Dic.SEARCH_ConcatCodes(code.left(12), nullptr, parts);
    }
    TDictionaryQueryHelper helper;
    Dic.SEARCH_FillQueryHelper(helper);
    TDictionaryCodeTextList list;
    Dic.GetDefaultLongs(list, DictionaryBuildListOption(dicblo_OrderByTreeStructure), ystr_english, nullptr);
    auto tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    TDictionaryQueryRestriction category;
    category.InputCategory = QStringLiteral("X");
    Dic.TREE_GenTree(*tree, &category, ystr_german);
    bool empty = false;
    (void)Dic.SEARCH_UniqueDinCodes(empty);
    (void)Dic.PARAMS_GetBreakProzent();
}

void Check(bool Ok)
{
    if (!Ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterDictionariesFuzzClasses();

    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (bool asXML : {false, true}) {
        auto dic = OneCode();
        const QByteArray before = Saved(*dic);
        TQuarvoStream in(bytes);
        try {
            if (asXML)
                dic->LoadFromClassXMLStream(in);
            else
                dic->LoadQuarvoClassFromStream(in);
        } catch (const EPlatformError&) {
            Check(StreamStringEncoding() == sse_UTF16);
            Check(Saved(*dic) == before);
            continue;
        }
        Check(StreamStringEncoding() == sse_UTF16);
        AskEverything(*dic);
        const QByteArray saved = Saved(*dic);
        auto again = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        TQuarvoStream second(saved);
        again->LoadQuarvoClassFromStream(second);  // must not raise
        Check(Saved(*again) == saved);
    }
    return 0;
}
