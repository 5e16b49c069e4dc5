// libFuzzer target of the rights read from a database's SYS_RIGHTS rows
// (`make fuzz`): any installation may have written them. The input's lines
// are rows, their columns separated by tabs; a line "--" starts the owner's
// rows. Every row gives a right with its texts, and every question about
// projects and methods is answered without raising; the hidden projects
// stay sorted and hold only projects whose options hide them.
#include "foundation/users/TYClass_UserRights.h"

#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TYDO_DF_DataRecords all, owner;
    bool ownerRows = false;
    QStringList projects;
    int id = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed() == QStringLiteral("--")) {
            ownerRows = true;
            continue;
        }
        QuarvoPtr<TYDO_DF_DataRecord> row = TYDO_DF_DataRecord::Create(++id);
        const QStringList columns = line.split(QLatin1Char('\t'));
        for (qsizetype c = 0; c < columns.size() && c < 12; ++c)
            row->SetStringValue(int(c), columns[c]);
        projects << row->GetStringValue(4).section(QLatin1Char('='), 0, 0);
        (ownerRows ? owner : all).Add(std::move(row));
    }
    auto rights = TY_Quarvo::CreateRoot<TYClass_UserRights>();
    rights->ReadRights(&all, ownerRows ? &owner : nullptr);
    if (rights->Count() != all.Count() + (ownerRows ? owner.Count() : 0)) __builtin_trap();
    if (rights->DatabaseHasUserConfigEntries() != (ownerRows && owner.Count() > 0)) __builtin_trap();
    for (int i = 0; i < all.Count(); ++i)
        if (rights->RightAt(i)->Val() != all.Record(i)->GetStringValue(4) ||
            rights->RightAt(i)->Typ() != all.Record(i)->GetIntValue(2))
            __builtin_trap();

    rights->GetLabParams();
    for (qint32 kind = 4; kind <= 11; ++kind)
        rights->GetValByTyp(kind);
    for (qint32 vuid : {-1, 0, 1, 42, 2147483647})
        (void)(rights->HasRightVal(vuid) + rights->IsUserMethod(vuid) + rights->IsHiddenMethod(vuid));
    for (const QString& project : projects) {
        const qint32 options = rights->CheckProjectOptions(project, 0);
        const bool hidden = rights->CheckProjectHidden(project, options);
        if (hidden != ((options & 32) != 0)) __builtin_trap();
        if (hidden && !rights->IsHiddenProject(project)) __builtin_trap();
        ProjectOptionsValue(project);
    }
    const QStringList& hiddenProjects = rights->HiddenProjects();
    if (!std::is_sorted(hiddenProjects.begin(), hiddenProjects.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        }))
        __builtin_trap();
    return 0;
}
