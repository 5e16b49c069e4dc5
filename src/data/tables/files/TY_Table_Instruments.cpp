// Laboratory lists and instrument export files of TYClass_Table.
#include "data/tables/table/TY_Table.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/files/IQuarvoImportDataSourceLDM.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <algorithm>
#include <map>

namespace {

// Parameter names sorted without duplicates, case ignored; the first
// spelling met stays.
class TParameterNames {
public:
    void Add(const QString& Name)
    {
        if (Name.isEmpty()) return;
        const auto at = LowerBound(Name);
        if (at != FNames.end() && at->compare(Name, Qt::CaseInsensitive) == 0) return;
        FNames.insert(at, Name);
    }
    // -1 when absent.
    int IndexOf(const QString& Name) const
    {
        const auto at = LowerBound(Name);
        if (at == FNames.end() || at->compare(Name, Qt::CaseInsensitive) != 0) return -1;
        return int(at - FNames.begin());
    }
    const QStringList& Names() const { return FNames; }

private:
    QStringList::const_iterator LowerBound(const QString& Name) const
    {
        return std::lower_bound(FNames.begin(), FNames.end(), Name, [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    }
    QStringList FNames;
};

}  // namespace

// ---- Laboratory lists -------------------------------------------------------------------------------

bool TYClass_Table::TransformLDMTable(const TYClass_Table* ASourceTable,
                                      const IQuarvoImportDataSourceLDM* AOptions)
{
    TYClass_FieldDefs* fields = FieldDefs();
    fields->FreeAll();
    ClearRecords();
    if (!ASourceTable || !AOptions) return false;
    const QStringList groupFields = AOptions->GroupFields();
    if (groupFields.isEmpty()) return false;
    const TYClass_FieldDefs* source = ASourceTable->FieldDefs();
    const int nameIndex = source->FindFieldIndex(AOptions->ParameterNameField());
    const int valueIndex = source->FindFieldIndex(AOptions->ValueField());
    if (nameIndex < 0 || valueIndex < 0) return false;

    std::vector<int> groupIndexes;
    for (const QString& name : groupFields) {
        const int index = source->FindFieldIndex(name);
        if (index < 0) return false;
        groupIndexes.push_back(index);
        fields->AddClassCopyToCollection(source->AtQuarvo(index));
    }
    const int n = int(groupIndexes.size());

    TParameterNames parameters;
    for (int r = 0; r < ASourceTable->GetRecordCount(); ++r)
        parameters.Add(Trim(ASourceTable->GetRecord(r)->GetValue(nameIndex)));
    for (const QString& name : parameters.Names())
        fields->AddTextFieldDef(name, 255);

    QuarvoPtr<TYClass_FieldDefs> commentDefs = CreateRoot<TYClass_FieldDefs>();
    std::vector<int> commentIndexes;
    for (int i = 0; i < source->Count(); ++i) {
        if (i == nameIndex || i == valueIndex) continue;
        const QString name = source->GetFieldName(i);
        const bool isGroup = std::any_of(groupFields.begin(), groupFields.end(), [&](const QString& g) {
            return g.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (isGroup) continue;
        commentDefs->AddClassCopyToCollection(source->AtQuarvo(i));
        commentIndexes.push_back(i);
    }
    SetTableClassData(std::move(commentDefs));

    // The sample key is the list of group values: joined without a separator,
    // samples (1, 23) and (12, 3) would fall together.
    std::map<QStringList, TYClass_Record*> samples;
    for (int r = 0; r < ASourceTable->GetRecordCount(); ++r) {
        const TYClass_Record* row = ASourceTable->GetRecord(r);
        const int a = parameters.IndexOf(Trim(row->GetValue(nameIndex)));
        if (a < 0) continue;
        const QString value = Trim(row->GetValue(valueIndex));
        if (value.isEmpty()) continue;
        QStringList key;
        for (int g : groupIndexes)
            key << row->GetValue(g);
        TYClass_Record*& target = samples[key];
        if (!target) {
            target = AppendRecord();
            for (int g = 0; g < n; ++g)
                target->SetValue(g, key[g]);
        }
        target->SetValue(n + a, value);
        if (!commentIndexes.empty()) {
            QStringList comment;
            for (int c : commentIndexes)
                comment << source->GetFieldName(c) + QLatin1Char(':') + row->GetValue(c);
            target->GetValueExtWrite(n + a)->SetMesComment(comment.join(QStringLiteral("\r\n")));
        }
    }
    return GetRecordCount() > 0;
}

// ---- Octoware export files --------------------------------------------------------------------------

bool TYClass_Table::TransformOctowareTable(const QString& AFileName)
{
    TYClass_FieldDefs* fields = FieldDefs();
    fields->FreeAll();
    ClearRecords();

    QuarvoPtr<TYClass_Table> lines = CreateRoot<TYClass_Table>();
    lines->ReadFromASCII(AFileName, QLatin1Char('\\'), false);

    const QString oct = QStringLiteral("OCT>");
    const QString est = QStringLiteral("EST>");
    const QString ppa = QStringLiteral("PPA>");
    TParameterNames parameters;
    for (int r = 0; r < lines->GetRecordCount(); ++r) {
        const QString tag = lines->GetRecord(r)->GetValue(0);
        if (tag.startsWith(ppa)) parameters.Add(Trim(TextAfter(tag, QLatin1Char('>'), false)));
    }
    fields->AddField(QStringLiteral("ID"), QStringLiteral("C"), 0, 0);
    fields->AddField(GetResString(6211), QStringLiteral("C"), 100, 0);
    fields->AddField(QStringLiteral("SMPNAME"), QStringLiteral("C"), 50, 0);
    fields->AddField(QStringLiteral("SMPDATE"), QStringLiteral("D"), 10, 0);
    fields->AddField(QStringLiteral("SMPTIME"), QStringLiteral("C"), 5, 0);
    const int first = fields->Count();
    for (const QString& name : parameters.Names())
        fields->AddTextFieldDef(name, 255);

    TYClass_Record* current = nullptr;
    for (int r = 0; r < lines->GetRecordCount(); ++r) {
        const TYClass_Record* line = lines->GetRecord(r);
        const QString tag = line->GetValue(0);
        if (tag.startsWith(oct)) {
            current = AppendRecord();
            current->SetValue(0, TextAfter(tag, QLatin1Char('>'), false));
            const QString stamp = line->GetValue(1);
            const qsizetype blank = stamp.indexOf(QLatin1Char(' '));
            current->SetValue(3, blank < 0 ? stamp : stamp.left(blank));
            current->SetValue(4, blank < 0 ? QString() : stamp.mid(blank + 1));
            current->SetValue(2, line->GetValue(6));
        } else if (!current) {
            continue;
        } else if (tag.startsWith(est)) {
            current->SetValue(1, TextAfter(tag, QLatin1Char('>'), false));
        } else if (tag.startsWith(ppa)) {
            const int a = parameters.IndexOf(Trim(TextAfter(tag, QLatin1Char('>'), false)));
            if (a >= 0) current->SetValue(first + a, Trim(line->GetValue(2)) + Trim(line->GetValue(3)));
        }
    }
    return GetRecordCount() > 0;
}
