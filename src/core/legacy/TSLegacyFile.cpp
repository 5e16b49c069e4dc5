/*
 * Reads a whole legacy file into memory, checks its header against the identifier asked for,
 * builds the root object from the stream and hands it over; it also fills the registry that turns
 * class IDs into objects, which has to happen before a file is read. The stages have their own
 * handlers, so an error gathers its lines from the inner stage outward.
 */
#include "core/legacy/TSLegacyFile.h"

#include "core/TY_ObjectStream.h"
#include "core/TY_Resources.h"
#include "core/legacy/ADC_DocumentTree.h"
#include "core/legacy/CTO_Charts.h"
#include "core/legacy/IVO_Measurements.h"
#include "core/legacy/LTO_LocTypes.h"
#include "core/legacy/LTO_Masks.h"
#include "core/legacy/SGN_Libraries.h"
#include "core/legacy/SV_ImExFilters.h"
#include "core/legacy/SV_LayerQueries.h"
#include "core/legacy/TColl.h"
#include "core/legacy/WBO_Dictionaries.h"
#include "core/legacy/YL_Graphics.h"
#include "core/legacy/YQ_ObjQueries.h"

#include <QFile>
#include <QFileInfo>

std::unique_ptr<TSObject> LegacyFileDetail::LoadChecked(const QString& STM_ID, const QString& FileName,
                                                        quint16 MessageID, const TSClassInfo& RootClass)
{
    const TStreamStringEncodingGuard encoding(sse_SystemAnsi);
    try {
        if (!QFileInfo::exists(FileName)) throw EQuarvoError::CreateRes(1626, EC_DataStructureError);
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly)) throw EPlatformError(file.errorString());
        TQuarvoStream stream(file.readAll());
        // readAll returns whatever it got and reports no failure itself, so the error state is
        // checked afterwards; a half-read file would otherwise look like a damaged stream.
        if (file.error() != QFileDevice::NoError) throw EPlatformError(file.errorString());
        file.close();
        try {
            TSTMIdf idf;
            {
                // The table entry is copied under the lock, so the check below works on its own
                // copy and doesn't hold up other loads.
                std::lock_guard lock(QuarvoStmIdfMutex());
                idf = QuarvoStmIdf(STM_ID);
            }
            stream.CheckStream(idf);
        } catch (...) {
            ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1629, {FileName}, EC_DataStructureError);
        }
        try {
            std::unique_ptr<TSObject> root = stream.Get();
            // A class ID of zero gives a null root, which fails here just as a wrong class does.
            if (!root || !root->InheritsFrom(RootClass))
                throw EQuarvoError::CreateRes(1631, EC_DataStructureError);
            return root;
        } catch (...) {
            ReRaiseQuarvoErrorRes(std::current_exception(), 1, MessageID, {}, EC_DataStructureError);
        }
    } catch (...) {
        ReRaiseQuarvoErrorRes(std::current_exception(), 2, 1686, {FileName}, EC_DataStructureError);
    }
}

std::unique_ptr<TSObject> LoadLegacyStreamFile(const QString& STM_ID, const QString& FileName,
                                               quint16 MessageID)
{
    return LegacyFileDetail::LoadChecked(STM_ID, FileName, MessageID, TSObject::SClass);
}

void RegisterLegacyStreamClasses()
{
    // Registering an ID twice raises error 3209, so a second run has to start from an empty
    // registry.
    ClearStreamClassRegistry();
    RegisterLegacyCollClasses();
    RegisterLegacyMaskClasses();
    RegisterLegacyLocTypeClasses();
    RegisterLegacyImExFilterClasses();
    RegisterLegacyDictionaryClasses();
    RegisterLegacyMeasurementClasses();
    RegisterLegacyLayerQueryClasses();
    RegisterLegacyObjectQueryClasses();
    RegisterLegacySignLibraryClasses();
    RegisterLegacyGraphicClasses();
    RegisterLegacyDocumentTreeClasses();
    RegisterLegacyChartClasses();
}
