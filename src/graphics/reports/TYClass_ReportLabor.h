// The definition of a laboratory report: its lines, each a measurement
// parameter, a text, a page break, all parameters of a measurement
// programme or a line of captions (one per report column), and whether
// several analyses of a parameter share one line. The grid is built from it
// by the laboratory report's computation.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/IQuarvoReportTextParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"

#include <QStringList>
#include <memory>
#include <unordered_map>
#include <vector>

class TQuarvoReportGrid;
class TYClass_CompList;
class TYClass_MeasurementDescription;
class TYClass_QuarvoObject;
class TYClass_QuarvoTree;
class TYClass_Record;
class TYClass_ReportCols;
class TYClass_Table;

enum TYReportLaborLine : quint8 {
    rplb_MesParam = 0,
    rplb_Text = 1,
    rplb_NewPage = 2,
    rplb_MesProg = 3,
    rplb_DynamicCaptions = 4,
};

#define TYClass_ReportLaborLineParam_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, ParameterName, SetParameterName, "ParameterName")

class TYClass_ReportLaborLineParam : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLaborLineParam, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLaborLineParam)
    void InitProperties() override;
    // "Parameter" (6157).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TY_Quarvo* GetFrameInfoHandler() override;
    // The parameter name before ":"; empty without ":".
    QString GetDatType() const;
    QString GetUIMesParamName() const;
};

#define TYClass_ReportLaborLineText_ITEMS(X)                                                                 \
    X(CHILD, 1, TYClass_TextParams, TextParams, "TextParams")                                                \
    X(CHILD, 2, TYClass_Font, Font, "Font")                                                                  \
    X(CHILD, 3, TYClass_SignOutLine, BackGround, "BackGround")

class TYClass_ReportLaborLineText : public TY_Quarvo, public IQuarvoReportTextParams {
    QUARVO_CLASS(TYClass_ReportLaborLineText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLaborLineText)
    void InitProperties() override;
    // The font checks the text for the Cyrillic character set.
    void AfterCreateOrLoad() override;
    // The text on one line (backslashes, line breaks and tabs as blanks),
    // at most 30 characters, the last three "..." when it is longer.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 34; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    TYClass_TextParams* ReportTextParams() override { return TextParams(); }
    // What the tree shows below a text: its font, fill sign and outline.
    std::vector<TY_Quarvo*> TreeChildren() const;
};

#define TYClass_ReportLaborLineMesProg_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyString, String, DatType, SetDatType, "DatType")                                   \
    X(VALUE, 2, TY_PropertyString, String, MesProgName, SetMesProgName, "MesProgName")                       \
    X(VALUE, 3, TY_PropertyByte, Boolean, UseSignifikant, SetUseSignifikant, "UseSignifikant")               \
    X(VALUE, 4, TY_PropertyByte, Byte, SignifikantAnzahl, SetSignifikantAnzahl, "SignifikantAnzahl")

class TYClass_ReportLaborLineMesProg : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLaborLineMesProg, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLaborLineMesProg)
    void InitProperties() override;
    // "XYZ:Programme", "XYZ:All parameters" (6367) without programme,
    // "Measurement program" (3331) without data type.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 205; }
    quint16 GetClassChangeMsg() const override { return 203; }
    TY_Quarvo* GetFrameInfoHandler() override;
};

#define TYClass_ReportLaborDynamicCaptions_ITEMS(X) X(COLLECTION, TYClass_ReportLaborLineText, "")

class TYClass_ReportLaborDynamicCaptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLaborDynamicCaptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLaborDynamicCaptions)
    void InitProperties() override;
    // "Dynamic captions" (4067).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_ReportLaborLineText* CaptionAt(int Index) const
    {
        return CollectionItemClass<TYClass_ReportLaborLineText>(Index);
    }
};

#define TYClass_ReportLaborLine_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyString, String, LineName, SetLineName, "LineName")                                \
    X(ENUM, 2, TY_PropertyByte, TYReportLaborLine, LineType, SetLineType, "LineType")                        \
    X(CHILD, 3, TYClass_ReportLaborLineParam, LineParam, "LineParam")                                        \
    X(CHILD, 4, TYClass_ReportLaborLineText, LineText, "LineText")                                           \
    X(CHILD, 5, TYClass_ReportLaborLineMesProg, LineMesProg, "LineMesProg")                                  \
    X(VALUE, 6, TY_PropertyByte, Boolean, RemoveHeaders, SetRemoveHeaders, "RemoveHeaders")                  \
    X(CHILD, 7, TYClass_ReportLaborDynamicCaptions, DynamicCaptions, "DynamicCaptions")                      \
    X(VALUE, 8, TY_PropertyByte, Boolean, RepeatDynamicCaptions, SetRepeatDynamicCaptions,                   \
      "RepeatDynamicCaptions")

// Every line holds all kinds of content; its type says which one is used.
class TYClass_ReportLaborLine : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLaborLine, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLaborLine)
    void InitProperties() override;
    // "n: " and the name; without a name the content of its type.
    QString GetCollectionItemListBoxText() const override;
    QString GetUserClassName() const override { return GetCollectionItemListBoxText(); }
    qint32 GetImageIndex() const override { return 206; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return !TreeChildren().empty(); }
    // The content of its type; nothing for a page break (or a stored type
    // outside the enumeration).
    std::vector<TY_Quarvo*> TreeChildren() const;
};

#define TYClass_ReportLaborLines_ITEMS(X) X(COLLECTION, TYClass_ReportLaborLine, "")

class TYClass_ReportLaborLines : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLaborLines, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLaborLines)
    void InitProperties() override;
    // "Row definition" (3684).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_ReportLaborLine* LineAt(int Index) const
    {
        return CollectionItemClass<TYClass_ReportLaborLine>(Index);
    }
    // Each line text's fill: a descriptor that is not empty becomes its sign
    // library, then that library is loaded.
    void LoadSgnSymTabs(const QString& ADescriptor);
};

class TYClass_GraphicSign;
// A fill's sign library: set to ADescriptor when that is not empty, then
// loaded through the program's sign registry (which loads a library once).
void LoadReportSignLibrary(TYClass_GraphicSign& ASign, const QString& ADescriptor);

#define TYClass_ReportLabor_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_ReportLaborLines, 1, LaborLines, "LaborLines")                                    \
    X(VALUE, 2, TY_PropertyByte, Boolean, ShowMultiAnalyses, SetShowMultiAnalyses, "ShowMultiAnalyses")      \
    X(VALUE, 3, TY_PropertyWord16, Word16, MultiAnalysesCount, SetMultiAnalysesCount, "MultiAnalysesCount")

// The result fields the laboratory report appends to a measurement table,
// by their place after the table's own fields.
namespace LaborField {
inline constexpr int Long = 0;
inline constexpr int Short = 1;
inline constexpr int Value = 2;
inline constexpr int DefaultUnit = 3;
inline constexpr int DefaultMethod = 4;
inline constexpr int DefaultQuantifLimit = 5;
inline constexpr int AddChar = 6;
inline constexpr int Unit = 7;
inline constexpr int QuantifLimit = 8;
inline constexpr int MethodName = 9;
inline constexpr int MethodDIN = 10;
inline constexpr int Comment = 14;
inline constexpr int Laboratory = 15;
inline constexpr int DetectionLimit = 17;
inline constexpr int Confidence = 18;
inline constexpr int LabDate = 21;
inline constexpr int DefaultMethodDIN = 27;
inline constexpr int DefaultDetectionLimit = 34;
inline constexpr int QualityFlag = 54;
inline constexpr int Count = 61;
}  // namespace LaborField

// A prepared default of a parameter: the result field (index in the table)
// and its text.
struct TLaborCellContent {
    int FldIndex = 0;
    QString CellContent;
};
using TLaborParameter = std::vector<TLaborCellContent>;

// A list-comparison value a column asks for ("$%LCVALUE:group#list$"): its
// field, the data type whose comparison list has it, and that list.
struct TLaborListCompareReference {
    QString FieldName;
    QString DatType;
    const TYClass_CompList* CompList = nullptr;
};

// What the laboratory grid is computed from, besides the definition.
struct TLaborReportRequest {
    TYClass_QuarvoObject* Object = nullptr;
    TYClass_Table* DataTable = nullptr;
    quint8 DefaultTrc = 0;
    QString UnitSystem;
    TYClass_ReportCols* ReportCols = nullptr;
    bool RemoveDuplicateLines = false;
    bool RemoveEmptyMeasurementLines = false;
    bool RemoveEmptyLines = false;
    qint32 EmptyCheckCol = 0;
    // The project's measurement description (may be null); the system's is
    // the program's unless given.
    const TYClass_MeasurementDescription* PrjInv = nullptr;
    const TYClass_MeasurementDescription* SysInv = nullptr;
};

class TYClass_ReportLabor : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportLabor, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportLabor)
    void InitProperties() override;
    void DoneRuntime() override;
    // "Laboratory control report" (3681).
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }

    bool UseMultiAnalyses() const { return ShowMultiAnalyses() && MultiAnalysesCount() > 1; }
    // The data types of the parameter and programme lines and those of the
    // text lines' macros, each once.
    void GetUsedDatTypes(QStringList& AList) const;
    // Those of the first programme line; false without one.
    bool GetMesProgram(QString& ADatType, QString& AMesProgName) const;
    bool SetMesProgram(const QString& ADatType, const QString& AMesProgName);

    // ---- The grid (TYClass_ReportLabor_Grid.cpp) ----
    // The grid of one object's measurement table: per record, or per group
    // of MultiAnalysesCount records, one line per parameter line and the
    // text, page-break, programme and caption lines; cleaned, and the
    // removable lines not followed by a parameter line removed. Null
    // without data table or report column. The table gets the result
    // fields (AddLaborParams).
    std::unique_ptr<TQuarvoReportGrid> CreateYReportFromData(const TLaborReportRequest& ARequest);
    // The 61 result fields, then one per list-comparison reference (when
    // asked), then the values 2 .. MultiAnalysesCount of combined analyses.
    void AddLaborParams(TYClass_Table& ATable, bool AAddLCValues);
    // The result fields (without the list-comparison ones) under "CALCPARS".
    void AddLaborParameters(TYClass_QuarvoTree* ATree) const;
    void PrepareLaborParameters(int ALaborStart, const TYClass_MeasurementDescription* APrjInv,
                                const TYClass_MeasurementDescription* ASysInv = nullptr);
    // The "%LCVALUE:" group "#" list macros of the report's columns, each
    // with every data type whose comparison lists have it.
    void PrepareListCompareReferences(const TYClass_MeasurementDescription* ASysInv = nullptr);
    // The records of several objects in one table: the first call copies
    // the structure, later ones append only to the same field names.
    void AppendToObjectData(const TYClass_Table& ASource, TYClass_QuarvoObject* AObject);
    void DoneObjectData();
    TYClass_Table* ObjectData() const { return FObjectData.get(); }

    // Run-time fields.
    std::vector<TLaborParameter> LaborParameters;
    std::vector<TLaborListCompareReference> ListCompareReferences;
    int LCValuesStartFld = -1;
    int MultiAnalysesStartFld = 0;

private:
    TYClass_ReportLaborLineMesProg* FirstProgramme() const;
    void PrepareParameter(const QString& AField, int ALaborStart,
                          const TYClass_MeasurementDescription* APrjInv,
                          const TYClass_MeasurementDescription* ASysInv);
    QStringList ProgrammeParameters(const TYClass_ReportLaborLineMesProg& AProgramme) const;
    QuarvoPtr<TYClass_Table> FObjectData;
    std::unordered_map<const TYClass_Record*, TYClass_QuarvoObject*> FObjectDataOwners;
};
