// What a database allows for one document type, answered from its document
// settings.
#pragma once

#include "data/database/TYClass_DatabaseSettingsDocuments.h"

#include <QString>

struct TADCAddObjectInfo {
    bool CanAdd = false;
    bool CanStoreInDB = false;
    bool CanStoreLink = false;
    bool FavouredLink = false;
    quint8 ZipOption = zo_Userdefined;
    QString Descriptors;
    bool EditDocument = false;
    qint32 MaxDBSize = 0;
};

// With registered types only: the type's entry (CanAdd false without one);
// otherwise everything with 4096 KB. "SHP" is never stored in the database;
// "ECW", "IMG", "DNG" and "CSV" favour a link. Without settings everything
// is allowed.
TADCAddObjectInfo DOCUMENTS_GetTypeInfo(const TYClass_DatabaseSettingsDocuments* Settings,
                                        const QString& Type);
