/*
 * Keeps one process-wide filter set in a function-local static, which a load first clears and then
 * fills.
 */
#include "core/legacy/SV_ImExFilterSet.h"

#include "core/legacy/TSLegacyFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

std::unique_ptr<TSVO_SEPFltrs>& GlobalImExFilters()
{
    static std::unique_ptr<TSVO_SEPFltrs> filters;
    return filters;
}

}  // namespace

bool LoadImExFilters(const QString& ASyslibFolder)
{
    // Cleared before reading: if the loader throws, the assignment below never runs and the global
    // stays null instead of keeping the earlier set.
    FreeImExFilters();
    const QString file = QDir(ASyslibFolder).filePath(QString::fromLatin1(kImExFiltersFileName));
    if (!QFileInfo::exists(file)) {
        GlobalImExFilters() = std::make_unique<TSVO_SEPFltrs>();
        return false;
    }
    GlobalImExFilters() =
        LoadLegacyStreamFileAs<TSVO_SEPFltrs>(QStringLiteral("Quarvo20-IXFLTS"), file, 1630);
    return true;
}

const TSVO_SEPFltrs* QuarvoImExFilters()
{
    return GlobalImExFilters().get();
}

void FreeImExFilters()
{
    GlobalImExFilters().reset();
}
