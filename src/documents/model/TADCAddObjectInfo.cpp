/*
 * Answers from the settings whether and how a document of a type may be added. Either the
 * registered type's entry or a set of open defaults fills the result, and the fixed rules for some
 * types come last, so they override both.
 */
#include "documents/model/TADCAddObjectInfo.h"

TADCAddObjectInfo DOCUMENTS_GetTypeInfo(const TYClass_DatabaseSettingsDocuments* Settings,
                                        const QString& Type)
{
    TADCAddObjectInfo info;
    const auto applyRules = [&] {
        if (Type.compare(QLatin1String("SHP"), Qt::CaseInsensitive) == 0) info.CanStoreInDB = false;
        for (const char* linked : {"ECW", "IMG", "DNG", "CSV"})
            if (Type.compare(QLatin1StringView(linked), Qt::CaseInsensitive) == 0) info.FavouredLink = true;
    };
    // Null settings take the open path below, like settings that admit unregistered types.
    if (Settings && Settings->RegisteredDocTypesOnly()) {
        const IQuarvoDatabaseSettingsDocType* type = Settings->GetDocTypeIntf(Type);
        if (!type) return info;
        info.CanStoreInDB = type->GetAllowStoreDB();
        info.CanStoreLink = type->GetAllowStoreLink();
        // A larger limit would turn negative in the signed field: 4294967295 becomes 2147483647.
        info.MaxDBSize = qint32(qMin<quint32>(type->GetMaxDBSize(), 0x7FFFFFFF));
        info.CanAdd = info.CanStoreInDB || info.CanStoreLink;
        // A type that allows neither way keeps the defaults for the remaining fields.
        if (!info.CanAdd) return info;
        info.ZipOption = type->GetZipType();
        info.Descriptors = type->GetPossibleDescriptors();
        info.EditDocument = type->GetAllowEdit();
        info.FavouredLink = type->GetFavouredLink();
        applyRules();
        return info;
    }
    info.CanAdd = true;
    info.CanStoreInDB = true;
    info.CanStoreLink = true;
    info.ZipOption = zo_Userdefined;
    info.EditDocument = true;
    info.MaxDBSize = 4096;
    applyRules();
    return info;
}
