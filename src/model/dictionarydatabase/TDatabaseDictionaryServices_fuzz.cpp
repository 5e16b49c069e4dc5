// libFuzzer target of database dictionaries (`make fuzz`): the rows of a
// table of another installation's database and the registered condition
// that filters them. The first line is the condition after the field KIND,
// every further line one row (code, long text, norm, kind, separated by
// tabs). Every failure must be an error of ours that keeps nothing loaded;
// a dictionary that loaded holds distinct, non-blank codes, no more than
// there were rows.
#include "core/EQuarvoError.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_YQWhere.h"
#include "model/dictionaries/testsupport/DictionariesFuzzClasses.h"
#include "model/dictionarydatabase/TDatabaseDictionaryServices.h"

#include <QSet>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void RequireOrAbort(bool Ok)
{
    if (!Ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterDictionariesFuzzClasses();
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
    if (lines.size() > 2000) return 0;

    auto reg = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    TYClass_DictionaryRegistrationItem* item = reg->AddRegistrationItem(
        QStringLiteral("FUZZDB"), QStringLiteral("Fuzz"), QString(), 0, 1, QString());
    item->SetIsDatabaseDictionary(true);
    item->SetDatabaseFieldCode(QStringLiteral("CKEY"));
    item->SetDatabaseFieldLong(QStringLiteral("CTEXT"));
    item->SetDatabaseFieldNorm(QStringLiteral("CNORM"));
    if (!lines.first().isEmpty())
        item->DRI_DBOption()->YQWhere()->AddOr()->AddAnd(QStringLiteral("KIND"), lines.first(), false);

    auto rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    TYClass_FieldDefs* fields = rows->TableStructure()->GetFieldDefs();
    for (const char* name : {"CKEY", "CTEXT", "CNORM", "KIND"})
        fields->AddField(QString::fromLatin1(name), QStringLiteral("C"), 254, 0);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList values = lines[i].split(QLatin1Char('\t'));
        TYClass_Record* row = rows->AppendRecord();
        for (int f = 0; f < 4 && f < values.size(); ++f)
            row->SetValue(f, values[f].left(254));
    }

    TDatabaseDictionaryServices services(reg.get());
    TYClass_Dictionary* dic = nullptr;
    try {
        dic = services.DictionaryFromRows(*item, *rows);
    } catch (const EPlatformError&) {
        RequireOrAbort(reg->LoadedDictionary(QStringLiteral("FUZZDB")) == nullptr);
        return 0;
    }
    RequireOrAbort(dic && dic == reg->LoadedDictionary(QStringLiteral("FUZZDB")));
    const TYClass_DictionaryCodes* codes = dic->Codes();
    RequireOrAbort(codes->Count() <= rows->GetRecordCount());
    QSet<QString> seen;
    for (int i = 0; i < codes->Count(); ++i) {
        const QString code = codes->CodeAt(i)->Code();
        RequireOrAbort(!code.trimmed().isEmpty() && !seen.contains(code));
        seen.insert(code);
    }
    return 0;
}
