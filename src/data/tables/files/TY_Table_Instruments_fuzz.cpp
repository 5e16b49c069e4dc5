// libFuzzer target of the laboratory and instrument files (`make fuzz`): a
// lab list or instrument export comes from other programs. The input is
// read as a delimited file (by the delimiter its first line has most of,
// with a header), pivoted as a lab list by its first four columns, and read
// as an Octoware export. A reader may refuse only with an
// EPlatformError, and then leaves its table as it was; a table it made holds
// every value in a field of its own (no index beyond the last field).
#include "core/EQuarvoError.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/files/IQuarvoImportDataSourceLDM.h"
#include "data/tables/table/TY_Table.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

class FuzzLDMSource : public IQuarvoImportDataSourceLDM {
public:
    QStringList GroupFields() const override { return Groups; }
    QString ParameterNameField() const override { return Name; }
    QString ValueField() const override { return Value; }
    QStringList Groups;
    QString Name, Value;
};

// Every value has a field; the table is as it was when refused.
void CheckWhole(const TYClass_Table& Table)
{
    const int fields = Table.FieldDefs()->Count();
    for (int r = 0; r < Table.GetRecordCount(); ++r)
        for (const TMEMClass_RecordValue* v : Table.GetRecord(r)->MEMValues())
            if (v->FieldIndex >= fields) __builtin_trap();
}

QuarvoPtr<TYClass_Table> Marked()
{
    auto table = TY_Quarvo::CreateRoot<TYClass_Table>();
    table->FieldDefs()->AddTextFieldDef(QStringLiteral("MARK"), 10);
    table->AppendRecord()->SetValue(0, QStringLiteral("kept"));
    return table;
}

bool StillMarked(const TYClass_Table& Table)
{
    return Table.FieldDefs()->Count() == 1 && Table.GetRecordCount() == 1 &&
           Table.GetRecord(0)->GetValue(0) == QStringLiteral("kept");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("list.txt"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(fileName);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(bytes);
    }
    const QByteArray firstLine = bytes.left(bytes.indexOf('\n'));
    char delimiter = ';';
    for (char c : {',', '\t', ' ', '\\', '|'})
        if (firstLine.count(c) > firstLine.count(delimiter)) delimiter = c;
    const bool header = true;

    auto list = Marked();
    try {
        list->ReadFromASCII(fileName, QLatin1Char(delimiter), header);
    } catch (const EPlatformError&) {
        if (!StillMarked(*list)) __builtin_trap();
        list = TY_Quarvo::CreateRoot<TYClass_Table>();
    }
    CheckWhole(*list);

    if (list->FieldDefs()->Count() >= 4) {
        FuzzLDMSource source;
        const TYClass_FieldDefs* fields = list->FieldDefs();
        source.Groups = {fields->GetFieldName(1), fields->GetFieldName(0)};
        source.Name = fields->GetFieldName(2);
        source.Value = fields->GetFieldName(3);
        auto pivot = Marked();
        try {
            pivot->TransformLDMTable(list.get(), &source);
            CheckWhole(*pivot);
        } catch (const EPlatformError&) {
            if (!StillMarked(*pivot)) __builtin_trap();
        }
    }

    auto octoware = Marked();
    try {
        octoware->TransformOctowareTable(fileName);
        CheckWhole(*octoware);
    } catch (const EPlatformError&) {
        if (!StillMarked(*octoware)) __builtin_trap();
    }
    return 0;
}
