// The object as the editors edit it: which field of a record may be edited,
// which codes a coded field offers, what follows from a changed field and from
// an inserted, duplicated or posted record, whether a record is valid, the
// editor's version navigation, and the data sequences and design profiles of
// the grid with their CSV export and the general-data mask choice.
//   TY_QuarvoEditObject.cpp             the object, editable fields, code restrictions, versions
//   TY_QuarvoEditObject_Changes.cpp     field changes and record hooks
//   TY_QuarvoEditObject_Validation.cpp  record validation
//   TY_QuarvoEditObject_DataSequences.cpp  sequences, profiles, CSV, the mask choice
//   TY_QuarvoEditObject_Save.cpp        the save preparation (the "PORVIK" end depth)
//
// The rules of customer data models apply only when the object's database
// names that model in its location-editing setting ("LocEditProc"): "WOLT"
// for the map-sheet and coordinate rules, "VEKT" for the planar coordinates,
// "MELTO" for the district, height and archive-number lookups. Without a
// database none of them applies.
//
// Validation never raises: every rule reports through the valid info, and a
// lookup that fails on the way (a GIS file, a customer query) becomes the
// calculation message of the field change or is skipped.
#pragma once

#include "core/TEditorNavigation.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "model/objects/TY_QuarvoObject.h"

#include <optional>

class TDictionaryQueryRestriction;
class TTY_ValidInfo;
class TYClass_Dictionary;

class TYClass_QuarvoEditObject : public TYClass_QuarvoObject {
    QUARVO_CLASS(TYClass_QuarvoEditObject, TYClass_QuarvoObject)
    void InitRuntime() override;
    void DoneRuntime() override;

    // A run-time edit object below the parent (a database, an editor); the
    // parent is only recorded.
    static QuarvoPtr<TYClass_QuarvoEditObject> Edit_Create(TY_Quarvo* AParent = nullptr);

    // ---- Editable fields ----
    // False makes the field read-only for this record; a record without
    // table structure is editable.
    bool Edit_CanEditField(const TYClass_Record& AEditRecord, int AFieldIndex);

    // ---- Code restrictions ----
    // The restriction is cleared first; true when it restricts anything.
    bool Edit_GetDictionaryRestriction(const TYClass_Record& AEditRecord, int AFieldIndex,
                                       const QString& ADefaultClassName,
                                       TDictionaryQueryRestriction& ADictionaryQueryRestriction);
    // The valid map-sheet keys of "WOBPKART" from the object's coordinates.
    bool Edit_PrepareWOLT_DictionaryBPKART();

    // ---- Field changes and record hooks ----
    void Edit_FieldContentChanged(TYClass_Table& AEditTable, TYClass_Record& AEditRecord, int AFieldIndex,
                                  TYClass_IDList& ACalculatedFields, TYClass_IDList& ADictionaryRefreshFields,
                                  QString& ACalculationMessage);
    void Edit_AfterInsertRecord(TYClass_Table& AEditTable, TYClass_Record& ANewRecord,
                                bool ADuplicatedRecord);
    void Edit_RecordPost(TYClass_Table& AEditTable, TYClass_Record& AEditRecord);
    bool Edit_NewCodeScanRecord(TYClass_Table& AEditTable, TYClass_Record& AEditRecord,
                                const QString& ACodeScan, int& ASelectFieldIndex, bool& ARecordComplete);

    // ---- Validation ----
    // AFields: the fields the user changed. The first failing rule fills the
    // valid info; nothing raises.
    void Edit_ValidateRecordContent(TYClass_Table& AValidateTable, TYClass_Record& AValidateRecord,
                                    const TYClass_IDList& AFields, TTY_ValidInfo& AValidInfo);
    void Edit_ValidateRecordPlausibilities(TYClass_Table& AValidateTable, TYClass_Record& AValidateRecord,
                                           TTY_ValidInfo& AValidInfo, TPlausiType APlausiType);

    // ---- Versions of the editor ----
    // AVersion -1: the category's first version, else 1 for "MOSNSTV2" and
    // 0 for all others. The version's table, made when missing.
    TYClass_Table* EDIT_PrepareVersion(TCategorieTableType ACategorieTableType, qint32& AVersion,
                                       int& AVersionRecordIndex);
    TYClass_Table* EDIT_PrepareVersion(TCategorieTableType ACategorieTableType, qint32& AVersion);
    // The version navigated to; -1 when none.
    qint32 EDIT_NavigateVersion(TCategorieTableType ACategorieTableType, TEditorNavigation ANavigation,
                                int& AVersionRecordIndex);

    // ---- Data sequences and design profiles in the grid ----
    TYClass_Table* Edit_FindDataSequenceTable(TSVO_SndListType ASndListType,
                                              const QString& ADataSeqDesc) const;
    // A sequence without a table gets the empty run-time table (replacing
    // the previous one); null without a source structure.
    TYClass_Table* Edit_PrepareDataSequenceTable(TSVO_SndListType ASndListType, const QString& ADataSeqDesc);
    void Edit_CreateDataSequenceTable(TSVO_SndListType ASndListType, const QString& ADataSeqDesc,
                                      const QString& ADataSeqName);
    void Edit_CheckDataSequenceUpdate(TYClass_Table& AEditTable, const QString& ADataSeqDesc);
    void Edit_UpdateDesignProfileSequences();
    bool Edit_CanEditDataSequenceRegisterRecord(TYClass_TableStructure*& ARegisterStructure) const;
    bool Edit_CanEditDataSequenceRegisterRecord() const;
    // The file is the folder joined with the valid file name of the long
    // name, "_" and the sequence name, and ".CSV"; returns its path (empty
    // when nothing was written). Raises 1709 when it cannot be written.
    QString DATASEQ_ExportCsv(TSVO_SndListType ASndListType, const QString& ADataSeqDesc,
                              const QString& ADataSeqName, const QString& AFolderName);
    bool GENDATA_SetMaskFromLocVars();

    // The empty run-time table of a sequence that has none yet; null until prepared.
    TYClass_Table* EditEmptyDataSequence() const { return FEditEmptyDataSequence.get(); }

    // ---- Save preparation ----
    // The customer type "PORVIK" keeps its end depth (the general data's
    // "ZCOORDE") at its deepest layer, the deeper of the layer tables
    // "PORSCHGE" and "PORSCHS3": when the end depth lies above it, both
    // depths, for the editor to offer the correction; nothing for another
    // type or an end depth that is deep enough or not given.
    struct TEndDepthCorrection {
        double Deepest = 0;
        double EndDepth = 0;
    };
    std::optional<TEndDepthCorrection> Edit_EndDepthCorrection();
    // The end depth becomes the deepest layer's depth, with two decimals.
    void Edit_ApplyEndDepthCorrection(const TEndDepthCorrection& Correction);

private:
    // The message of a failed lookup: the platform error's, else the exception's text.
    static QString EditErrorText(const std::exception& AError);
    // Edit_PrepareWOLT_DictionaryBPKART; a GIS lookup that raises gives false and its message.
    bool EditPrepareWOLTKeys(QString& AError);
    // The rules of the customer data models served by the object's database.
    bool EditLocEditWOLT() const;
    bool EditLocEditVEKT() const;
    bool EditHasWOLTCoordinates();
    bool EditCanEditInterpretationGroup(const TYClass_TableStructure& AStructure,
                                        const TYClass_Record& ARecord);
    void EditSetField(TYClass_Record& ARecord, const QString& AFieldName, const QString& AValue,
                      TYClass_IDList& ACalculatedFields) const;
    void EditWOLTCoordinates(TYClass_Record& ARecord, TYClass_IDList& ACalculatedFields,
                             QString& ACalculationMessage);
    void EditVEKTCoordinates(TYClass_Record& ARecord, const QString& AFieldName,
                             TYClass_IDList& ACalculatedFields);
    void EditMELTOChange(TYClass_Table& ATable, TYClass_Record& ARecord, const QString& AFieldName,
                         TYClass_IDList& ACalculatedFields, QString& ACalculationMessage);
    void EditInterpretationGroupChanged(const TYClass_TableStructure& AStructure, TYClass_Record& ARecord,
                                        TYClass_IDList& ACalculatedFields);
    bool EditValidateFELTLayer(const TYClass_TableStructure& AStructure, TYClass_Record& ARecord,
                               const TYClass_IDList& AFields, TTY_ValidInfo& AValidInfo);
    bool EditValidateGeneralData(const TYClass_TableStructure& AStructure, const TYClass_Record& ARecord,
                                 const TYClass_IDList& AFields, TTY_ValidInfo& AValidInfo);
    // Another location of the object's project bears the name already.
    bool EditLongNameTaken(const QString& AName) const;
    bool EditValidateCustomer(const TYClass_TableStructure& AStructure, const TYClass_Record& ARecord,
                              const TYClass_IDList& AFields, TTY_ValidInfo& AValidInfo);

    QuarvoPtr<TYClass_Table> FEditEmptyDataSequence;
};
