// One layer query: the definitions (clauses, layer classifications, packets,
// sequences) and the operations a user runs over a borehole's layers. Stored
// as a layer-query file (".YLQ") or, per object type, as a syntax class
// (".YLS"): stream "Quarvo-YLQOBJECT" 9.9, older versions converted.
#pragma once

#include "core/TY_ObjectStream.h"
#include "core/TY_Quarvo.h"
#include "core/legacy/SV_QTC.h"
#include "model/queries/layer/TSVO_QSchichten.h"

#include <QSet>
#include <QStringList>
#include <map>
#include <memory>

class TYClass_SVQ_Definitions;
class TYClass_SVQ_Execute;
class TYClass_SVQ_Clausel;
class TYClass_SVQ_Layer;
class TYClass_SVQ_Paket;
class TYClass_SVQ_Folge;
class TYClass_SVQ_Operation;
class TYClass_SVQ_Calculation;
class TYClass_SVQ_Geothermic;
class TYClass_SVQ_LayerSearch;
class TYClass_ObjectTypeDefinitions;
class TYClass_QuarvoTree;
class TSVQ_Classification;
class IDictionaryLookup;
class TYClass_LogLayerQueryGeothermic;
class TYClass_Table;
class TYClass_Record;
class TYClass_TableStructure;
class IQuarvoInputPropertiesValues;
class TSVO_LayerPics;

#define TYClass_SVQ_LayerQuery_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, ObjectTypeDesc, SetObjectTypeDesc, "ObjectTypeDesc")              \
    X(VALUE, 2, TY_PropertyString, String, SignDesc, SetSignDesc, "SignDesc")                                \
    X(VALUE, 3, TY_PropertyDateTime, TDateTime, ModifyTimeStamp, SetModifyTimeStamp, "ModifyTimeStamp")      \
    X(CHILD_AT, 4, TYClass_SVQ_Definitions, 1, Definitions, "Definitions")                                   \
    X(CHILD_AT, 5, TYClass_SVQ_Execute, 2, Execute, "Execute")

class TYClass_SVQ_LayerQuery : public TY_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TYClass_SVQ_LayerQuery, TY_Quarvo)
    QUARVO_ITEMS(TYClass_SVQ_LayerQuery)
    void InitProperties() override;
    void InitRuntime() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 22; }
    void InitHelp() override;
    bool TreeViewUI_CanAddChildClass(TY_Quarvo* AChildClass) override;

    // ---- Stored form ----
    void GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const override;
    // Version 7 and lower: the old classification, converted; 8: 8-bit
    // texts; 9: the current form.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // Fills this (empty) query from an old classification.
    void AssignFromLegacyClassification(const TSVQ_Classification& Legacy);

    // ---- Lookups: the first item with the ID, or null ----
    TYClass_SVQ_Clausel* FindClausel(int ID) const;
    TYClass_SVQ_Layer* FindLayer(int ID) const;
    TYClass_SVQ_Paket* FindPaket(int ID) const;
    TYClass_SVQ_Folge* FindFolge(int ID) const;
    TYClass_SVQ_Operation* FindClassification(int ID) const;
    TYClass_SVQ_Operation* FindGeneralisation(int ID) const;
    TYClass_SVQ_Operation* FindProfileType(int ID) const;
    TYClass_SVQ_Calculation* FindCalculation(int ID) const;
    TYClass_SVQ_Geothermic* FindGeothermic(int ID) const;

    // ---- Operation lists ----
    // One line "name [ID]" per operation of the kind; kinds beyond
    // glqo_calculation list the geothermic operations.
    void GetOperations(TSVQ_Operation Kind, QStringList& List, TSVQ_CalculationBasis CalcFilter) const;
    int GetOperationID(TSVQ_Operation Kind, const QString& Name) const;
    QString GetOperationName(TSVQ_Operation Kind, int ID) const;

    // ---- Parameter tokens ----
    // "$" + clause ID + ":" is a clause reference.
    static bool IsClauselID(const QString& Token);
    // The clause number of a reference; -1 when it is none.
    static int GetClauselID(const QString& Token);
    // Adds every new parameter token of the text: a clause reference "$n:"
    // or a variable "$name$" (with IDsOnly only clause references).
    static void AddLayerParamsToList(const QString& Text, QStringList& List, bool IDsOnly);

    // Turns an empty query into a query of one clause, one layer with a
    // vector sign and one classification over it, each with ID 1.
    void MakeSingleClausel(const QString& ObjectTypeDesc, const QString& SignTab, const QString& FieldName,
                           const QString& Name, const QString& SearchDef, quint16 SignNr, quint32 SignColor,
                           quint32 BackColor);

    // ---- Object-type switches ----
    bool QueryUIS() const;
    bool QueryWASK() const;
    bool QueryVEKT() const;
    bool QueryObjectGroundDescription() const;
    QString LayerTabDesc() const;
    // The editor's parameter tree: the layer table, the type's table of
    // kind 18, its general-data tables and its variables.
    void FillFieldTreeView(TYClass_QuarvoTree* Tree) const;
    // Opens the query, its definitions and its execution options in the
    // editor's tree.
    void ExpandNodesForEdit();

    // ---- Rules the items defer to ----
    // The query's check of an item (layer search, packet, sequence,
    // operation); true when it passes, else the message text.
    bool CheckItem(TY_Quarvo* Item, QString& Message);
    // Whether the item may be deleted; else the message text.
    bool CanDeleteItem(TY_Quarvo* Item, QString& Message) const;
    bool CheckLayerIDs(const TYClass_IDList* IDs) const;
    bool CheckPaketIDs(const TYClass_IDList* IDs) const;
    bool CheckFolgeIDs(const TYClass_IDList* IDs) const;
    // The first packet of a generalisation that adds a layer already in an
    // earlier packet; also clears the run-time fields of its packets.
    TYClass_SVQ_Paket* CheckGeneralisationLayers(const TYClass_SVQ_Operation* Generalisation) const;
    // The clause IDs every layer definition and result expression refers to.
    bool IsClauselUsed(int ClauselID) const;

    // ---- Classification over a borehole's layer table ----
    // The object information of the next run.
    void SVQMain_InitLayerQueryExecute(const TQuarvoObjectLayerQueryInfo& Info) { QuarvoObjectInfo = Info; }
    void PrepareClassification(int ClassificationID);
    // The classification's layer IDs (all for [0]), each with the IDs of its
    // sub-layer lists, sorted; empty for an unknown classification.
    void PrepareClassLayers(int ClassificationID);
    // The parameter tokens of the definitions and result expressions of
    // the classification's layer classifications (all with ID 0).
    void CollectOperationParams(int ClassificationID, QStringList& List, bool IDsOnly);
    void AddLayerRecord(const TYClass_Table& Table, const TYClass_Record* Record, double RangeTop,
                        double RangeBottom, bool UseRange, TSVO_QSchichten& List) const;
    // Reads the layers (all, one record, or those within RangeFrom..RangeTo
    // in range mode) into the list and decides them.
    TSVQ_ClassError ClassifyLayerTable(int ClassificationID, const TYClass_Table& Table,
                                       const TYClass_Record* SingleRecord, bool RangeMode, double RangeTo,
                                       double RangeFrom, bool WholeLayer, TSVO_QSchichten& List);
    // False when an evaluation on some layer failed.
    bool EvaluateClassification(int ClassificationID, const TYClass_TableStructure& Structure,
                                TSVO_QSchichten& List);
    bool ClassifySingleLayer(int ClassificationID, const TYClass_TableStructure& Structure,
                             TSVO_QSSchicht& Layer);
    // The parameter list on the layer: each line the token, a tab and its
    // replacement; Error when a clause reference cannot be decided.
    void EvaluateLayerParams(int ClassificationID, const TYClass_TableStructure& Structure,
                             QStringList& Params, TSVO_QSSchicht& Layer, bool& Error);

    // ---- Packets and sequences ----
    // A temporary classification over the layers of the generalisation's
    // packets (appended to the classifications; the caller frees it), or
    // null for an unknown generalisation.
    TYClass_SVQ_Operation* ClassificationFromGeneralisation(int GeneralisationID);
    // A temporary generalisation over the packets of the profile type's
    // sequences, whose IDs go to Sequences; null for an unknown profile type.
    TYClass_SVQ_Operation* GeneralisationFromProfileType(int ProfileTypeID, QList<quint16>& Sequences);
    void PrepareGeneralPakete(int GeneralisationID);
    // Rewrites the list: every item one packet occurrence or one unassigned
    // stretch; a packet ID without a definition raises "IYECLPAKID".
    TSVQ_ClassError ExecuteGeneralisation(int GeneralisationID, const TYClass_Table& Table, bool RangeMode,
                                          double RangeTo, double RangeFrom, bool WholeLayer,
                                          TSVO_QSchichten& List);
    // Every item one sequence occurrence or one unassigned stretch; a
    // sequence ID without a definition raises "IYECLFLGID".
    TSVQ_ClassError ExecuteProfileType(int ProfileTypeID, const TYClass_Table& Table, bool RangeMode,
                                       double RangeTo, double RangeFrom, bool WholeLayer,
                                       TSVO_QSchichten& List);

    // ---- Calculations, packet values and geothermal values ----
    // The packet's result expression over the details of the item.
    void CalcPaketExpression(TSVO_QSSchicht& Layer, const TYClass_TableStructure& Structure,
                             const TYClass_SVQ_Paket* Paket) const;
    // The list becomes one summary item with the calculation's value.
    TSVQ_ClassError ExecuteCalculation(int CalculationID, const TYClass_Table& Table, TSVO_QSchichten& List);
    // Layer parts above and below the groundwater with the formulas of the
    // geothermic operation (their names of the analyses' input properties
    // from Values, when given), then per interval of the display when it asks.
    TSVQ_ClassError ExecuteGeothermic(int GeothermicID, const IQuarvoInputPropertiesValues* Values,
                                      TYClass_LogLayerQueryGeothermic& Display, const TYClass_Table& Table,
                                      const TYClass_Record* SingleRecord, bool RangeMode, double RangeTo,
                                      double RangeFrom, bool WholeLayer, TSVO_QSchichten& List);

    // ---- Runs ----
    // One result row per item (and, for classifications without option bit
    // 2, per sub-layer) into the result table; false for a status other
    // than 0. NotUnique tells whether some result was not unique.
    bool SVQMain_CalcOperationLayer(TSVQ_Operation Kind, const TYClass_Table& LayerTable, int OperationID,
                                    const QString& ProjectID, int ExecutionNumber, TYClass_Table& ResultTable,
                                    quint32 Options, bool& NotUnique);
    // One description row per class, packet or sequence of the operation.
    void GetResultDescriptions(TSVQ_Operation Kind, int OperationID, int ExecutionNumber,
                               TYClass_Table& DescriptionTable) const;
    // The signs of a run in range mode for the logs: the classes' values
    // written behind each layer record's fields, and with Pictures one
    // layer picture per item over its range (packets, sequences and
    // geothermal parts carrying their result parameters). The geothermic
    // kind uses Values and the display options (defaults when null); a
    // calculation gives glqce_opid. Nothing is added for a status other
    // than 0.
    TSVQ_ClassError SVQMain_CalcClassificationSign(TSVQ_Operation Kind, const TYClass_Table& LayerTable,
                                                   double RangeFrom, double RangeTo, bool WholeLayer,
                                                   int OperationID,
                                                   const IQuarvoInputPropertiesValues* Values,
                                                   TYClass_LogLayerQueryGeothermic* Display,
                                                   TSVO_LayerPics* Pictures);

    // Run time. The dictionaries of the clauses: the global registration
    // unless a lookup is given.
    const IDictionaryLookup* DictionaryLookup = nullptr;
    TQuarvoObjectLayerQueryInfo QuarvoObjectInfo;
    TQuarvoIntegerCollection ClassLayers{true};
    TQuarvoIntegerCollection GeneralPakete{true};
    bool IsSyntax = false;
    QString SourceFile;

    // The layer definitions and result expressions are parsed once per run
    // with one placeholder per token; with the textual reference the tokens'
    // texts are written into each formula instead (same results).
    bool UseTextualEvaluation = false;

private:
    // The parsed formulas of the current run, by layer classification.
    struct TPreparedLayer;
    std::shared_ptr<std::map<const TYClass_SVQ_Layer*, std::shared_ptr<TPreparedLayer>>> FPrepared;
    // The formulas of the layer classification over the tokens of the run,
    // parsed at their first use; new tokens start them anew.
    void PrepareFormulaTokens(const QStringList& Params);
    TPreparedLayer* PreparedLayer(const TYClass_SVQ_Layer& Layer);
    QStringList FPreparedTokens;
    // The parameter tokens of the classification being evaluated.
    QStringList FRunTokens;
    int FRunTokensID = -1;
    bool FHaveRunTokens = false;
    // The tokens of the last parameter evaluation whose number field was
    // empty, or held no number.
    QSet<QString> FNullTokens;
    QSet<QString> FInvalidTokens;
};
