// The columns of a report definition: what each column shows (a text macro
// per record, or a picture), its title, width and alignment, its
// conditional cell designs and portal links, its legend text and the rules
// by which the grid cleaning removes repeated entries, empty columns and
// lines. TYClass_ReportCol is the column definition the charts' report
// column (CalcYReportColumn) fills its cells by.
#pragma once

#include "core/TY_Quarvo.h"
#include "foundation/graphics/TYClass_Font.h"
#include "graphics/basic/TYClass_PictureBarCodeOptions.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/basic/TYClass_TextOut.h"
#include "graphics/charts/mesdata/Quarvo_ReportColumn.h"
#include "graphics/document/elements/TYClass_YLConditionLinks.h"
#include "graphics/reports/IQuarvoReportColParams.h"
#include "graphics/reports/Quarvo_ReportGrid.h"

#include "data/tables/TYClass_FieldDef.h"
#include "foundation/helpers/Ext_math_Statistics.h"

#include <QStringList>

#include <memory>

class TYClass_FieldDefs;
class TYClass_QuarvoObject;
class TYClass_QuarvoTree;
class TYClass_Record;
class TYClass_TableStructure;

enum TReportColumnType : quint8 { rpcolt_Text = 0, rpcolt_Picture = 1 };

// The options of the report's collections: all buttons, the item class, a
// hint text and a minimum count.
void SetReportCollectionOptions(TCollectionOptions& AOptions, const TY_ClassInfo& AItemClass, quint16 AHint,
                                quint16 AMinCount);
// The clipboard's answer of a node that is never copied on its own.
void ForbidReportClipboardCopy(TY_Quarvo::TTY_ClipboardInfo& AInfo);

enum Tcdtype : quint8 { tcd_recordcondition = 0, tcd_resultcondition = 1, tcd_ConfidenceCondition = 2 };

// ---- Conditional cell designs ---------------------------------------------------------------------

#define TYClass_YReportCellDesign_ITEMS(X)                                                                   \
    X(VALUE, 1, TY_PropertyString, String, CellDesignName, SetCellDesignName, "CellDesignName")              \
    X(ENUM, 2, TY_PropertyByte, Tcdtype, CellConditionType, SetCellConditionType, "CellConditionType")       \
    X(VALUE, 3, TY_PropertyString, String, Condition, SetCondition, "Condition")                             \
    X(VALUE, 4, TY_PropertyByte, Byte, CellTextFormat, SetCellTextFormat, "CellTextFormat")                  \
    X(CHILD, 5, TYClass_Font, Font, "Font")                                                                  \
    X(CHILD, 6, TYClass_SignOutLine, BackGround, "BackGround")

class TYClass_YReportCellDesign : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReportCellDesign, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReportCellDesign)
    void InitProperties() override;
    // "n.) " and the name, or the first 15 characters of the condition.
    QString GetCollectionItemListBoxText() const override;
    qint32 GetImageIndex() const override { return 142; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // Its font, fill sign and outline.
    std::vector<TY_Quarvo*> TreeChildren() const;
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }
    // "Calculated parameters" (CALCPARS) with "Cell contents" (%CELLTEXT),
    // the macro a result condition names the cell text by.
    void BuildCellTextParameters(TYClass_QuarvoTree* Tree) const;
};

#define TYClass_YReportCellDesigns_ITEMS(X) X(COLLECTION, TYClass_YReportCellDesign, "")

class TYClass_YReportCellDesigns : public TY_Quarvo {
    QUARVO_CLASS(TYClass_YReportCellDesigns, TY_Quarvo)
    QUARVO_ITEMS(TYClass_YReportCellDesigns)
    void InitProperties() override;
    // "Presentation conditions" (3442).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 143; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_YReportCellDesign* DesignAt(int Index) const
    {
        return CollectionItemClass<TYClass_YReportCellDesign>(Index);
    }
    // The "$...$" macros of the record conditions, upper-cased, once each.
    void AddQueryFieldNames(QStringList& AList) const;
    // Each design's fill: a descriptor that is not empty becomes its sign
    // library, then that library is loaded.
    void LoadSgnSymTabs(const QString& ADescriptor);
};

// ---- The legend, header text and content options of a column -------------------------------------

#define TYClass_ReportColLegendText_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyByte, Boolean, ShowAlways, SetShowAlways, "ShowAlways")                           \
    X(VALUE, 2, TY_PropertyString, String, LegendText, SetLegendText, "LegendText")

class TYClass_ReportColLegendText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportColLegendText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportColLegendText)
    void InitProperties() override;
    // "Legend label" (3597).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 21; }
};

#define TYClass_ReportColHeaderText_ITEMS(X)

class TYClass_ReportColHeaderText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportColHeaderText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportColHeaderText)
    void InitProperties() override;
    // "Column heading" (3593).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 188; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // The localized titles are declared nowhere: a reader takes the
    // missing lists as empty.
    TY_Quarvo* Title_LocalizeStrings() const { return GetChild(1); }
    TY_Quarvo* TitleRTF_LocalizeStrings() const { return GetChild(2); }
};

#define TYClass_ReportColContentOptions_ITEMS(X)

class TYClass_ReportColContentOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportColContentOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportColContentOptions)
    void InitProperties() override;
    // "Options" (1367).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 431; }
};

// ---- Column parameters ----------------------------------------------------------------------------

#define TYClass_ReportColParams_ITEMS(X)                                                                     \
    X(VALUE, 1, TY_PropertyWord16, Word16, ColumnWidth, SetColumnWidth, "ColumnWidth")                       \
    X(VALUE, 2, TY_PropertyByte, Byte, HorAlign, SetHorAlign, "HorAlign")                                    \
    X(VALUE, 3, TY_PropertyByte, Byte, VerAlign, SetVerAlign, "VerAlign")                                    \
    X(VALUE, 4, TY_PropertyByte, Boolean, RemoveDuplicateEntrys, SetRemoveDuplicateEntrys,                   \
      "RemoveDuplicateEntrys")                                                                               \
    X(VALUE, 5, TY_PropertyString, String, ColumnName, SetColumnName, "ColumnName")                          \
    X(VALUE, 6, TY_PropertyString, String, ColumnTitle, SetColumnTitle, "ColumnTitle")                       \
    X(VALUE, 7, TY_PropertyByte, Byte, CellTextFormat, SetCellTextFormat, "CellTextFormat")                  \
    X(VALUE, 8, TY_PropertyByte, Boolean, Visible, SetVisible, "Visible")                                    \
    X(VALUE, 9, TY_PropertyByte, Boolean, RemoveDuplicateHorLines, SetRemoveDuplicateHorLines,               \
      "RemoveDuplicateHorLines")                                                                             \
    X(VALUE, 10, TY_PropertyByte, Boolean, UseInFooter, SetUseInFooter, "UseInFooter")                       \
    X(VALUE, 11, TY_PropertyByte, Boolean, UseRTFColumnTitle, SetUseRTFColumnTitle, "UseRTFColumnTitle")     \
    X(VALUE, 12, TY_PropertyString, String, ColumnTitleRTF, SetColumnTitleRTF, "ColumnTitleRTF")             \
    X(VALUE, 13, TY_PropertyByte, Boolean, RemoveEmptyColumn, SetRemoveEmptyColumn, "RemoveEmptyColumn")     \
    X(VALUE, 14, TY_PropertyString, String, RemoveEmptyColumnString, SetRemoveEmptyColumnString,             \
      "RemoveEmptyColumnString")                                                                             \
    X(VALUE, 15, TY_PropertyByte, Boolean, AutoRowHeight, SetAutoRowHeight, "AutoRowHeight")                 \
    X(VALUE, 16, TY_PropertyWord16, Word16, MinRowHeight, SetMinRowHeight, "MinRowHeight")                   \
    X(ENUM, 17, TY_PropertyByte, TReportColumnType, ReportColumnType, SetReportColumnType,                   \
      "ReportColumnType")                                                                                    \
    X(VALUE, 18, TY_PropertyByte, Byte, PictureType, SetPictureType, "PictureType")                          \
    X(VALUE, 19, TY_PropertyString, String, DocumentName, SetDocumentName, "DocumentName")                   \
    X(CHILD, 20, TYClass_PictureBarCodeOptions, PictureBarCodeOptions, "PictureBarCodeOptions")              \
    X(VALUE, 21, TY_PropertyByte, Boolean, UseLineFromOtherColumn, SetUseLineFromOtherColumn,                \
      "UseLineFromOtherColumn")                                                                              \
    X(VALUE, 22, TY_PropertyWord16, Word16, LineFromOtherColumn, SetLineFromOtherColumn,                     \
      "LineFromOtherColumn")                                                                                 \
    X(VALUE, 23, TY_PropertyByte, Boolean, RemoveBetweenLines, SetRemoveBetweenLines, "RemoveBetweenLines")  \
    X(CHILD, 24, TYClass_ReportColHeaderText, ReportColHeaderText, "ReportColHeaderText")

// The picture type of a picture column that shows a document of the archive.
constexpr quint8 kReportPictureTypeDocument = 6;
// The picture type of a bar-code picture column.
constexpr quint8 kReportPictureTypeBarCode = 8;

class TYClass_ReportColParams : public TY_Quarvo, public IQuarvoReportColParams {
    QUARVO_CLASS(TYClass_ReportColParams, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportColParams)
    void InitProperties() override;
    // "Column properties" (1579).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 203; }
    QString GetRTFText() const override { return ColumnTitleRTF(); }
    bool ReportColUseRTFTitle() const override { return UseRTFColumnTitle(); }
    void SetRTFText(const QString& Value) override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    // The content options of a text column, the bar-code options of a bar-code picture column.
    std::vector<TY_Quarvo*> TreeChildren();
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override;

    // The translated title once translated, else the RTF title when it is
    // used, else the plain one.
    QString GetFinalTitle() const;
    void ResetTitleTranslation();

    // Run-time fields (never stored): the content options node is made with
    // the parameters when first asked for.
    TYClass_ReportColContentOptions* ReportColContentOptions();
    bool TitleTranslated = false;
    QString TranslatedTitle;
    bool IsEmptyColumn = false;
    qint32 ColumnWidthDynamic = 0;

private:
    QuarvoPtr<TYClass_ReportColContentOptions> FReportColContentOptions;
};

// ---- One column -----------------------------------------------------------------------------------

#define TYClass_ReportCol_ITEMS(X)                                                                           \
    X(CHILD, 1, TYClass_TextParams, TextParams, "TextParams")                                                \
    X(CHILD, 2, TYClass_ReportColParams, ColParams, "ColParams")                                             \
    X(CHILD, 3, TYClass_Font, Font, "Font")                                                                  \
    X(CHILD, 4, TYClass_YReportCellDesigns, CellDesigns, "CellDesigns")                                      \
    X(CHILD, 5, TYClass_YLConditionLinks, ConditionLinks, "ConditionLinks")                                  \
    X(CHILD, 6, TYClass_ReportColLegendText, ReportColLegendText, "ReportColLegendText")

class TYClass_ReportCol : public TY_Quarvo, public IReportColumnDefinition {
    QUARVO_CLASS(TYClass_ReportCol, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportCol)
    void InitProperties() override;
    // The font reads the column text and the column's name and title of an
    // older stream in its Cyrillic character set.
    void AfterCreateOrLoad() override;
    // "n: " and the column name, or the first 40 characters of its text.
    QString GetCollectionItemListBoxText() const override;
    qint32 GetImageIndex() const override { return 34; }
    quint16 GetClassChangeMsg() const override { return 203; }
    // A column on the clipboard is a "Column" (3596).
    QString GetClipboardName() const override;
    // Its header text (not while compared), its parameters; for a text
    // column its font, its conditional designs and, in a basic report, its
    // legend text; its condition links when portal links are on.
    std::vector<TY_Quarvo*> TreeChildren() const;
    void TreeViewUI_CreateChildNodes() override;
    bool GetTreeViewUI_NodeHasChildren() const override { return true; }

    // The cleaning's view of the column.
    TQuarvoReportColumnOptions CleaningOptions() const;

    // The column definition of the charts' report column.
    QString TextMacro() const override;
    void TranslationSettings(quint8 ADefaultOption, qint32& ALanguage,
                             TSVO_TransOpts& AOptions) const override;
    bool RTFTitle() const override;
    QString ColumnTitle(bool ARTF) const override;
    bool IsStatisticsReport() const override { return false; }
    bool IsPictureColumn() const override;
    bool PictureIsDocument() const override;
    QString PictureMacro() const override;
    // The charts' cell: the matching design's name (its name, else its
    // position) and the link's address, chosen as for a grid cell over the
    // cell's record.
    void CalculateCellDesignAndURL(TReportCell& ACell) const override;

    // The nearest graphic above has its portal functions on.
    bool PortalEnabled() const;
    // The first conditional design that holds for the record (record
    // condition) or the cell text (result condition) is copied into the
    // cell's design; then, with portal links on, the first condition link
    // that holds gives the cell its link parameters and colour. A condition
    // that cannot be evaluated does not hold. AEmptyAsEmpty is the record
    // selection's option.
    void CalculateCellDesignAndURL(TQuarvoReportGridCell& ACell, TYClass_QuarvoObject* AObject,
                                   bool AEmptyAsEmpty, const TYClass_TableStructure* AStructure,
                                   const TYClass_Record* ARecord) const;
    // The first confidence design becomes the cell's design.
    void CalculateCellConfidence(TQuarvoReportGridCell& ACell) const;
    // The "$...$" macros of the text and the record conditions, and the
    // condition links' fields when portal links are on.
    void AddQueryFieldNames(QStringList& AList) const;

    // The field an automatic column was made from (a copy the column owns),
    // or null.
    const TYClass_FieldDef* AutoColField() const { return FAutoColField.get(); }
    void SetAutoColField(const TYClass_FieldDef* AField);

    // Run-time fields: the values collected for footer statistics, the cells
    // they came from (not owned) and their statistics (between
    // PrepareFootersCalculation and ReleaseFootersCalculation).
    std::vector<double> ColumnValues;
    std::vector<TQuarvoReportGridCell*> ColumnValuesCells;
    std::unique_ptr<TSummaryStatisticResults> SumStatisticResults;
    bool FootersPrepared = false;

private:
    // The position of the first design that holds, or -1.
    int MatchingDesign(const QString& AText, const TYClass_Record* ARecord, const TYClass_FieldDefs* AFields,
                       bool AEmptyAsEmpty) const;
    // The link part of CalculateCellDesignAndURL.
    void CalculateCellLink(TQuarvoReportGridCell& ACell, TYClass_QuarvoObject* AObject,
                           const TYClass_TableStructure* AStructure, const TYClass_Record* ARecord) const;
    QuarvoPtr<TYClass_FieldDef> FAutoColField;
};

// ---- The column collection ------------------------------------------------------------------------

#define TYClass_ReportCols_ITEMS(X) X(COLLECTION, TYClass_ReportCol, "")

class TYClass_ReportCols : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ReportCols, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ReportCols)
    void InitProperties() override;
    // CheckAfterInit.
    void AfterCreateOrLoad() override;
    // "Column properties" (3224).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 58; }
    quint16 GetClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    TYClass_ReportCol* ColumnAt(int Index) const { return CollectionItemClass<TYClass_ReportCol>(Index); }

    // An empty collection gets the column "$DEPTH$" of width 200 titled
    // "Column 1"; the positions are renumbered 1..n.
    void CheckAfterInit();
    // The widths of the first ANumber columns (0 or more than the count: all),
    // without the columns marked empty.
    qint64 GetSumColWidth(int ANumber) const;
    qint64 GetSumColWidthDynamic(int ANumber) const;
    void GetColTextMacros(QStringList& AList) const;
    // The distinct data-type codes of "$XYZ:" macros of the column texts.
    void GetUsedDatTypes(QStringList& AList) const;
    // Every column's query fields (TYClass_ReportCol::AddQueryFieldNames).
    void AddQueryFieldNames(QStringList& AList) const;
    // Every column's conditional designs load their sign libraries.
    void LoadSgnSymTabs(const QString& ADescriptor);
    bool RemoveDuplicateEntrysOnAllCols() const;
    void DisableDuplicateEntrysOnAllCols();
    void PrepareFootersCalculation();
    void ReleaseFootersCalculation();
    void ResetTitleTranslation();
    bool CanUseLineFromOtherColumn(int AColumn, int ANewValue, int& AHint, int& AImageIndex) const;
    bool CanUseLineFromOtherColumn(int AColumn, int ANewValue) const;
    bool DoReportLineFromOtherColumn() const;

    // The cleaning's view of every column, and the empty marks it set.
    TQuarvoReportColumnOptionList CleaningOptions() const;
    void TakeEmptyColumns(const TQuarvoReportColumnOptionList& AOptions);
    // Moving or deleting a column keeps the line sources of the others on
    // the same columns; a column whose source goes takes no lines any more.
    void MoveColumn(int AFrom, int ATo);
    void DeleteColumn(int AIndex);
};
