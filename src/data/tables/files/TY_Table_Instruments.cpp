// Laboratory lists and instrument export files of TYClass_Table.
#include "data/tables/table/TY_Table.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/files/IQuarvoImportDataSourceLDM.h"
#include "data/tables/files/Quarvo_DelimitedText.h"
#include "foundation/helpers/Quarvo_Text.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

// The distinct parameter names of a list, sorted and merged ignoring case;
// the first spelling met names the column. Collected in one pass and sorted
// once, so that a list of many parameters takes N log N, never N squared.
class TParameterNames {
public:
    void Add(const QString& Name)
    {
        if (Name.isEmpty() || FColumnOf.contains(Name)) return;
        FColumnOf.insert(Name, -1);
        FSpellings.push_back(Name);
    }
    // Sorts the names met; after it IndexOf answers.
    void Finish()
    {
        // Stable: of the spellings of one name the first met comes first.
        std::stable_sort(FSpellings.begin(), FSpellings.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        for (const QString& spelling : FSpellings) {
            if (FNames.isEmpty() || FNames.back().compare(spelling, Qt::CaseInsensitive) != 0)
                FNames.append(spelling);
            FColumnOf[spelling] = int(FNames.size() - 1);
        }
        FSpellings.clear();
    }
    // The column of a name met by Add; -1 for any other.
    int IndexOf(const QString& Name) const { return FColumnOf.value(Name, -1); }
    const QStringList& Names() const { return FNames; }

private:
    QHash<QString, int> FColumnOf;  // every spelling met
    std::vector<QString> FSpellings;
    QStringList FNames;
};

// A record's field indexes are 16-bit: a table of more fields would lose the
// values beyond. Raises 4244 with the number of fields the table would need
// before anything is made.
void CheckPivotFieldCount(qsizetype Fields)
{
    if (Fields <= MaxRecordFields) return;
    EQuarvoError e = EQuarvoError::CreateResFmt(4244, {qint32(MaxRecordFields)});
    e.AddError(GetResString(2242) + QLatin1Char(' ') + QString::number(Fields));
    throw e;
}

}  // namespace

// ---- Laboratory lists -------------------------------------------------------------------------------

bool TYClass_Table::TransformLDMTable(const TYClass_Table* ASourceTable,
                                      const IQuarvoImportDataSourceLDM* AOptions)
{
    // What the settings name is found first, so that a pivot too wide for a
    // record is refused before the table changes.
    const QStringList groupFields = AOptions ? AOptions->GroupFields() : QStringList();
    const TYClass_FieldDefs* source = ASourceTable && AOptions ? ASourceTable->FieldDefs() : nullptr;
    const int nameIndex = source ? source->FindFieldIndex(AOptions->ParameterNameField()) : -1;
    const int valueIndex = source ? source->FindFieldIndex(AOptions->ValueField()) : -1;
    std::vector<int> groupIndexes;
    for (const QString& name : groupFields) {
        const int index = source ? source->FindFieldIndex(name) : -1;
        if (index < 0) break;
        groupIndexes.push_back(index);
    }
    const bool complete = source && !groupFields.isEmpty() && nameIndex >= 0 && valueIndex >= 0 &&
                          groupIndexes.size() == size_t(groupFields.size());
    TParameterNames parameters;
    if (complete) {
        for (int r = 0; r < ASourceTable->GetRecordCount(); ++r)
            parameters.Add(Trim(ASourceTable->GetRecord(r)->GetValue(nameIndex)));
        parameters.Finish();
        CheckPivotFieldCount(qsizetype(groupIndexes.size()) + parameters.Names().size());
    }

    TYClass_FieldDefs* fields = FieldDefs();
    fields->FreeAll();
    ClearRecords();
    if (!source || groupFields.isEmpty() || nameIndex < 0 || valueIndex < 0) return false;
    for (int index : groupIndexes)
        fields->AddClassCopyToCollection(source->AtQuarvo(index));
    if (!complete) return false;  // the group fields before the missing one stay
    const int n = int(groupIndexes.size());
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
    QHash<QStringList, TYClass_Record*> samples;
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
        if (commentIndexes.empty()) continue;
        QStringList comment;
        for (int c : commentIndexes)
            comment << source->GetFieldName(c) + QLatin1Char(':') + row->GetValue(c);
        if (TMEMClass_MesValueExtension* ext = target->GetValueExtWrite(n + a))
            ext->SetMesComment(comment.join(QStringLiteral("\r\n")));
    }
    return GetRecordCount() > 0;
}

// ---- Octoware export files --------------------------------------------------------------------------

bool TYClass_Table::TransformOctowareTable(const QString& AFileName)
{
    // The lines are read and their parameters counted before the table
    // changes: a file that cannot be read, or whose pivot is too wide for a
    // record, leaves the table as it was. Each line is split once into its
    // parts (trimmed, as the delimited-text reader gives them).
    const QStringList text = LoadDelimitedTextFile(AFileName, QLatin1Char('\\'));
    std::vector<QStringList> lines;
    lines.reserve(size_t(text.size()));
    for (const QString& line : text)
        lines.push_back(SplitDelimitedLine(line, QLatin1Char('\\')));
    const auto part = [&](size_t Line, qsizetype Part) { return lines[Line].value(Part); };

    const QString oct = QStringLiteral("OCT>");
    const QString est = QStringLiteral("EST>");
    const QString ppa = QStringLiteral("PPA>");
    TParameterNames parameters;
    for (size_t r = 0; r < lines.size(); ++r) {
        const QString tag = part(r, 0);
        if (tag.startsWith(ppa)) parameters.Add(Trim(TextAfter(tag, QLatin1Char('>'), false)));
    }
    parameters.Finish();
    constexpr int sampleFields = 5;
    CheckPivotFieldCount(sampleFields + parameters.Names().size());

    TYClass_FieldDefs* fields = FieldDefs();
    fields->FreeAll();
    ClearRecords();
    fields->AddField(QStringLiteral("ID"), QStringLiteral("C"), 0, 0);
    fields->AddField(GetResString(6211), QStringLiteral("C"), 100, 0);
    fields->AddField(QStringLiteral("SMPNAME"), QStringLiteral("C"), 50, 0);
    fields->AddField(QStringLiteral("SMPDATE"), QStringLiteral("D"), 10, 0);
    fields->AddField(QStringLiteral("SMPTIME"), QStringLiteral("C"), 5, 0);
    const int first = fields->Count();
    for (const QString& name : parameters.Names())
        fields->AddTextFieldDef(name, 255);

    TYClass_Record* current = nullptr;
    for (size_t r = 0; r < lines.size(); ++r) {
        const QString tag = part(r, 0);
        if (tag.startsWith(oct)) {
            current = AppendRecord();
            current->SetValue(0, TextAfter(tag, QLatin1Char('>'), false));
            const QString stamp = part(r, 1);
            const qsizetype blank = stamp.indexOf(QLatin1Char(' '));
            current->SetValue(3, blank < 0 ? stamp : stamp.left(blank));
            current->SetValue(4, blank < 0 ? QString() : stamp.mid(blank + 1));
            current->SetValue(2, part(r, 6));
        } else if (!current) {
            continue;
        } else if (tag.startsWith(est)) {
            current->SetValue(1, TextAfter(tag, QLatin1Char('>'), false));
        } else if (tag.startsWith(ppa)) {
            const int a = parameters.IndexOf(Trim(TextAfter(tag, QLatin1Char('>'), false)));
            if (a >= 0) current->SetValue(first + a, Trim(part(r, 2)) + Trim(part(r, 3)));
        }
    }
    return GetRecordCount() > 0;
}
