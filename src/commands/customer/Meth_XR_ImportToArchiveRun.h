// The XR import into the archive without its window: each working borehole
// or measuring point of the types the archive takes is matched with the
// archived object by QUARVOGUID (bound as text) in the register of its
// general data; a match takes the chosen general data, coordinates and
// layers and is saved, an object the archive lacks is added to a target
// project the user picks (kept for the rest of the run when asked).
#pragma once

#include "commands/customer/ArchiveRun.h"
#include "model/measurements/import/TYClass_YMesImport.h"

#include <QDateTime>

#include <functional>

class TPTO_Protokoll;
class TYClass_Database;
class TYClass_QuarvoObject;

struct TXRImportOptions {
    bool GenData = true;      // CBx_GenData
    bool Coordinates = true;  // CBx_Coordinates
    bool Layers = true;       // CBx_Layers (KWOBSEP3 only)
    // CBx_Casing (KWOBSEP3 only): the well design replaced, unless the
    // working copy has fewer measuring points; then the object stays unsaved.
    bool Casing = true;
    // CBx_MESImport: after the object's save, its measurement values taken
    // into the archived object, records matched by their date and updated by
    // MesUpdate (RBMes_Extend, RBMes_Replace, RBMes_Ignore); a failure of
    // that import is written into the entry, the save stands.
    bool MESImport = false;
    TYMesImportRecordUpdateType MesUpdate = ymirup_Extend;
    // CBADC_SYN, CBADC_COP: the working object's documents matched with the
    // archived object's by folder, name and type; a matched one replaces an
    // older archived document (SYN), an unmatched one is added (COP). For a
    // matched object after its measurements, for an added one with the add.
    bool UpdateDocuments = true;
    bool CopyNewDocuments = true;
    // The target project of an object the archive lacks (9241 as the
    // question); false when the user cancels. Keep: no more questions in
    // this run.
    std::function<bool(const QString& Question, QString& ProjectID, bool& Keep)> SelectTargetProject;
};

// The well-design tables an archived SEP3 borehole takes over.
QStringList XR_WellDesignTables();

// The document options of the copy: 8, plus 16 for UpdateDocuments, plus 32
// for CopyNewDocuments; 0 when neither is on.
quint32 XR_DocumentOptions(const TXRImportOptions& Options);

// Whether the archive takes objects of the type.
bool XR_ImportsObjectType(const QString& Descriptor);

TArchiveRunCount XR_RunImportToArchive(TPTO_Protokoll& Protocol, TYClass_Database& Working,
                                       TYClass_Database& Archive, const QList<TArchiveRunObject>& Objects,
                                       const TXRImportOptions& Options, const QDateTime& Now);
