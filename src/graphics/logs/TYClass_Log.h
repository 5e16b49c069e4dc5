// The stored settings of the layer column of a borehole log: the data
// source (layer table, sign source, layer query, document source), the
// drawing type (graphical log with main layers, components and special
// elements, or a table), and the layer texts. The log draw element owns the
// tree and reads it at every calculation; the property frames edit it.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/legacy/SignRecords.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "graphics/logs/Quarvo_LogParams.h"

// These classes are only named here, since the header uses them as child types, pointers and
// references. A source that creates such a child or calls into it must include the header that
// defines the class.
class TYClass_Font;
class TYClass_GraphicSign;
class TYClass_Line;
class TYClass_LocalizeStrings;
class TYClass_LogBoreholeDocuments;
class TYClass_LogLayerQueryGeothermic;
class TYClass_SignOutLine;
class TYClass_SubLayers;
class TYClass_SVQ_LayerQuery;

// The numbers are written as bytes through the DrawType item, so they belong to the saved format.
// Swapping them would make a stored graphical log (0) come back as a table (1).
enum TLogDrawType : quint8 { dlogdt_Borhole = 0, dlogdt_table = 1 };
// Stored as a byte in TableType. A further shape has to take a number after 3, because reusing or
// shifting 0 to 3 would change the look of tables already saved.
enum TLogTableType : quint8 {
    dlogtt_table = 0,
    dlogtt_rectangle = 1,
    dlogtt_roundrectangle = 2,
    dlogtt_circle = 3
};
// Stored in LevelType. Only dlogsl_merge makes TYClass_LayerSignLevel::DoMerge() true; any other
// byte counts as not merged.
enum TSignLevelType : quint8 { dlogsl_unique = 0, dlogsl_merge = 1 };
// Stored in SignSourceType next to DataSource. It has no say in whether the column shows picture
// documents, which BuildFromDocuments() decides from the DataSource text alone.
enum TSignSourceType : quint8 { dlogsst_data = 0, dlogsst_query = 1 };
// Stored in LayerQueryType. The settings for both values are separate children of
// TYClass_LogLayerQuery, so this byte selects between them and holds no settings itself.
enum TLayerQueryType : quint8 { dloglqt_operation = 0, dloglqt_singlequery = 1 };
// These are the stored numbers, not the codes of the query run. OperationCode() maps 0, 1 and 2 to
// themselves but dloglct_geothermic from 3 to 4, so casting OperationType to the run's code would
// pass 3 for a geothermic operation.
enum TLayerQueryOperationType : quint8 {
    dloglct_classification = 0,
    dloglct_generalisation = 1,
    dloglct_profiletype = 2,
    dloglct_geothermic = 3,
};

// ---- Layer query --------------------------------------------------------------------------------

// Ident 4 (OperationParams, the analyses' class 867) is declared by class ID
// in the layout: until the analyses register it a stored set is kept whole.
#define TYClass_LogLayerQueryOperation_ITEMS(X)                                                              \
    X(ENUM, 1, TY_PropertyByte, TLayerQueryOperationType, OperationType, SetOperationType, "OperationType")  \
    X(VALUE, 2, TY_PropertyString, String, OperationFile, SetOperationFile, "OperationFile")                 \
    X(VALUE, 3, TY_PropertyInt16, Int16, OperationID, SetOperationID, "OperationID")                         \
    X(CHILD, 5, TYClass_LogLayerQueryGeothermic, GeothermicOptions, "GeothermicOptions")

// Settings of a query run from an operation file. The parameter values under ident 4 matter only
// to a geothermic operation: PrepareOperationParams() brings them in line with the file before
// they are shown, and BeforeTGStore() keeps them out of the stream for the other operation types.
// Ident 4 is missing from the item list, so it has no accessor from there and is reached through
// OperationParams(), whose result must be checked for null. The number is taken and must not be
// given to a new item.
class TYClass_LogLayerQueryOperation : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogLayerQueryOperation, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogLayerQueryOperation)
    void InitProperties() override;
    // A non-geothermic operation stores no parameter values.
    void BeforeTGStore() override;
    QUARVO_LOG_PARAM_META(3145, 37, 203)
    QUARVO_LOG_PARAM_HELP(3143)
    // A geothermic operation prepares its parameters before they are shown.
    void TreeViewUI_CreateChildNodes() override;
    // Being const, this can only report the children and cannot prepare them.
    // PrepareOperationParams() changes the object, so that step belongs in
    // TreeViewUI_CreateChildNodes(), ahead of building the nodes.
    TLogTreeChildren TreeChildren() const;

    // Ident 4: the kept parameter values; null while none were stored and
    // the analyses' class is not registered.
    TY_Quarvo* OperationParams() const { return GetChild(4); }
    // OperationFile with the root macro expanded.
    QString OperationFileName() const;
    // The operation code of the layer query run: 0 classification, 1
    // generalisation, 2 profile type, 4 geothermic.
    int OperationCode() const;
    // Only for a geothermic operation: the parameter values follow the
    // input-property definitions of operation OperationID of the layer query
    // file. A file that cannot be loaded, a missing operation or no
    // installed preparer leave the values as they are; nothing is shown.
    void PrepareOperationParams();
};

// The first number of an entry is its ident in the stream, so an ident must stay with its value
// once logs have been saved. CHILD_AT takes a second number after the class, here 1 for the sign
// with ident 3; the two are independent and must not be mixed up.
#define TYClass_LogLayerSingleQuery_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyString, String, QueryField, SetQueryField, "QueryField")                          \
    X(VALUE, 2, TY_PropertyString, String, QueryDefinition, SetQueryDefinition, "QueryDefinition")           \
    X(CHILD_AT, 3, TYClass_GraphicSign, 1, GraphicSign, "GraphicSign")

// A query made of one field and one value, used in two forms. With QueryField "LAYER.PETRO" and
// QueryDefinition "a'b", ClauselFieldName() gives "PETRO" and ClauselCaption() gives "PETRO
// contains 'a''b'". MakeLayerQuery() instead passes on the plain a'b, so the doubling belongs to
// the text form alone and must not be applied before that call. Only the first point separates:
// "A.B.C" names the field "B.C".
class TYClass_LogLayerSingleQuery : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogLayerSingleQuery, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogLayerSingleQuery)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(4567, 38, 203)
    QUARVO_LOG_PARAM_HELP(3145)
    QUARVO_LOG_TREE_RULE()

    TYClass_GraphicSign* QuerySign() const;
    // The field named in the clause: QueryField after its first ".", or all
    // of it without one.
    QString ClauselFieldName() const;
    // "<field> contains '<definition>'": the definition as a quoted literal
    // whose own quotes are doubled, so that a quote stays part of the value.
    QString ClauselCaption() const;
    // Makes the empty Query a query of the one clause (run as a
    // classification): the definition is handed over as the clause's value
    // itself, never spliced into a text the query reads.
    void MakeLayerQuery(TYClass_SVQ_LayerQuery& Query, const QString& ObjectTypeDesc,
                        const QString& SignTab) const;
};
// A text as a quoted literal, quotes doubled, and back (false for a text
// that is no such literal).
QString QuotedClauselLiteral(const QString& Value);
// Reverses QuotedClauselLiteral(): 'a''b' gives a'b, while a'b without outer quotes gives false.
// Check the result and not whether Value is empty, because the literal '' is valid and stands for
// an empty text.
bool UnquoteClauselLiteral(const QString& Literal, QString& Value);

// Both children are declared whatever LayerQueryType says, so each kind of query has its own place
// in the stream. Code that reads one of them has to look at the type first, or it may act on
// settings that are not selected.
#define TYClass_LogLayerQuery_ITEMS(X)                                                                       \
    X(ENUM, 1, TY_PropertyByte, TLayerQueryType, LayerQueryType, SetLayerQueryType, "LayerQueryType")        \
    X(CHILD, 2, TYClass_LogLayerQueryOperation, LayerQueryOperation, "LayerQueryOperation")                  \
    X(CHILD, 3, TYClass_LogLayerSingleQuery, LayerSingleQuery, "LayerSingleQuery")

// Selects one of two ways to query the layers: dloglqt_operation goes with LayerQueryOperation,
// dloglqt_singlequery with LayerSingleQuery.
class TYClass_LogLayerQuery : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogLayerQuery, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogLayerQuery)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(2789, 22, 203)
    QUARVO_LOG_PARAM_HELP(3142)
    QUARVO_LOG_TREE_RULE()
};

// ---- Data source ----------------------------------------------------------------------------------

#define TYClass_LogDataSource_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, DataSource, SetDataSource, "DataSource")                          \
    X(ENUM, 2, TY_PropertyByte, TSignSourceType, SignSourceType, SetSignSourceType, "SignSourceType")        \
    X(CHILD, 3, TYClass_LogLayerQuery, LayerQuery, "LayerQuery")                                             \
    X(VALUE, 4, TY_PropertyWord16, Word16, MFrameObjIndex, SetMFrameObjIndex, "MFrameObjIndex")              \
    X(VALUE, 5, TY_PropertyString, String, DocumentSource, SetDocumentSource, "DocumentSource")

// DataSource has two roles, a source name or a marker for the document column. ">DOC" and
// ">DOCUMENTS" make BuildFromDocuments() true; ">doc", " >DOC" and an empty text do not.
// DocumentSource is a separate string and takes no part in that test, so filling it in does not by
// itself turn the column into a document column.
class TYClass_LogDataSource : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogDataSource, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogDataSource)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3141, 25, 203)
    QUARVO_LOG_PARAM_HELP(3036)
    QUARVO_LOG_TREE_RULE()
    TY_Quarvo* GetFrameInfoHandler() override { return LogFrameInfoHandler(*this); }

    // The column shows the location's picture documents: DataSource begins
    // with ">DOC" (case-sensitive, no leading blanks).
    bool BuildFromDocuments() const;
};

// ---- Drawing ----------------------------------------------------------------------------------------

#define TYClass_LayerSign_ITEMS(X)                                                                           \
    X(ENUM, 1, TY_PropertyByte, TLayerSignType, SignType, SetSignType, "SignType")

// Holds a single value, whose enumeration TLayerSignType comes from an included header. Its
// numbers are stored as a byte here too, so a change over there also affects saved logs.
class TYClass_LayerSign : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LayerSign, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayerSign)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3133, 45, 203)
    QUARVO_LOG_PARAM_HELP(3120)
};

// Three level numbers are stored, but LevelType decides which of them count. In merge mode they
// are SignLevel and BackColorLevel; MergedLevel is not used for that mode, despite its name. With
// LevelType 1, SignLevel 2 and BackColorLevel 0, the signs come from level 2 and the background
// from level 0.
#define TYClass_LayerSignLevel_ITEMS(X)                                                                      \
    X(ENUM, 1, TY_PropertyByte, TSignLevelType, LevelType, SetLevelType, "LevelType")                        \
    X(VALUE, 2, TY_PropertyByte, Byte, MergedLevel, SetMergedLevel, "MergedLevel")                           \
    X(VALUE, 3, TY_PropertyByte, Byte, BackColorLevel, SetBackColorLevel, "BackColorLevel")                  \
    X(VALUE, 4, TY_PropertyByte, Byte, SignLevel, SetSignLevel, "SignLevel")

// The class is used for the main layers and again inside the sub-layer styles. The help page
// depends on that place, so GetHelpClassID() works it out at the call where most neighbours use a
// fixed number. A new place of use gets the main-layer page unless the method learns about it.
class TYClass_LayerSignLevel : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LayerSignLevel, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayerSignLevel)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3140, 46, 203)
    // 3136 inside the sub-layer styles, else 3122.
    qint32 GetHelpClassID(int ReferenzType) const override;
    // dlogsl_merge: the signs come from SignLevel, the background from BackColorLevel.
    bool DoMerge() const { return LevelType() == dlogsl_merge; }
};

// The two lines are children of the same class and differ only by ident: 1 is Boundaries, 2 is
// Sides. Exchanging the numbers would swap the line styles of saved logs without any type mismatch
// to reveal it.
#define TYClass_LayerBorders_ITEMS(X)                                                                        \
    X(CHILD, 1, TYClass_Line, Boundaries, "Boundaries")                                                      \
    X(CHILD, 2, TYClass_Line, Sides, "Sides")

// Shared by the main layers and the sub-layer styles in the same way as TYClass_LayerSignLevel,
// hence the help ID that depends on the place. TYClass_LogTable does not use this class; it
// declares its own Boundaries and Sides.
class TYClass_LayerBorders : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LayerBorders, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LayerBorders)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1030, 31, 201)
    // 3138 inside the sub-layer styles, else 3126.
    qint32 GetHelpClassID(int ReferenzType) const override;
};

// The switches are stored as bytes through the Boolean form of the item, and SignPenWidth as a
// plain byte, so a width above 255 cannot be kept.
#define TYClass_MainLayers_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawMainLayers, SetDrawMainLayers, "DrawMainLayers")               \
    X(VALUE, 2, TY_PropertyByte, Boolean, DrawColors, SetDrawColors, "DrawColors")                           \
    X(VALUE, 3, TY_PropertyByte, Boolean, Transparent, SetTransparent, "Transparent")                        \
    X(VALUE, 4, TY_PropertyByte, Byte, SignPenWidth, SetSignPenWidth, "SignPenWidth")                        \
    X(CHILD, 5, TYClass_LayerSign, LayerSign, "LayerSign")                                                   \
    X(CHILD, 6, TYClass_LayerSignLevel, LayerSignLevel, "LayerSignLevel")                                    \
    X(CHILD, 7, TYClass_LayerBorders, LayerBorders, "LayerBorders")

// Groups the settings of the main layers, while the sub-layers have their own class next to it
// under TYClass_LogLayers. LayerSign, LayerSignLevel and LayerBorders are separate children so
// that each can be edited on its own.
class TYClass_MainLayers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_MainLayers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_MainLayers)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3131, 43, 201)
    QUARVO_LOG_PARAM_HELP(3049)
    QUARVO_LOG_TREE_RULE()
};

// LogTRC selects the libraries that TYClass_Log::LoadSgnSymTabs() loads; 0 there means the
// libraries of type 0 and not "no library". LogWidth is a signed 16-bit value, so 40000, for
// example, does not fit.
#define TYClass_LogLayers_ITEMS(X)                                                                           \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawLayers, SetDrawLayers, "DrawLayers")                           \
    X(VALUE, 2, TY_PropertyByte, Byte, LogTRC, SetLogTRC, "LogTRC")                                          \
    X(VALUE, 3, TY_PropertyByte, Boolean, LogWidthAuto, SetLogWidthAuto, "LogWidthAuto")                     \
    X(VALUE, 4, TY_PropertyInt16, Int16, LogWidth, SetLogWidth, "LogWidth")                                  \
    X(CHILD, 5, TYClass_MainLayers, MainLayers, "MainLayers")                                                \
    X(CHILD, 6, TYClass_SubLayers, SubLayers, "SubLayers")

// Sits two steps below the column's LogGraphic child. Code that holds the column should get it
// through TYClass_Log::LogLayers() and not repeat the path.
class TYClass_LogLayers : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogLayers, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogLayers)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3130, 28, 203)
    QUARVO_LOG_PARAM_HELP(3043)
    QUARVO_LOG_TREE_RULE()
};

// The only item is the LogLayers child. This level adds no value of its own, yet it is part of the
// stored tree and of the path LogGraphic, LogBorhole, LogLayers, so it cannot be dropped without
// breaking both.
#define TYClass_LogBorhole_ITEMS(X) X(CHILD_AT, 1, TYClass_LogLayers, 1, LogLayers, "LogLayers")

class TYClass_LogBorhole : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogBorhole, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogBorhole)
    void InitProperties() override;
    // Caption and change message are written out here, where the neighbouring classes use
    // QUARVO_LOG_PARAM_META. No image index is given in this class.
    QString GetUserClassName() const override { return GetResString(3128); }
    quint16 GetClassChangeMsg() const override { return 203; }
};

// The line style and the legend switch are items of their own beside DrawPlasticity, so switching
// the drawing off does not need to touch them.
#define TYClass_LogPlasticity_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawPlasticity, SetDrawPlasticity, "DrawPlasticity")               \
    X(CHILD, 2, TYClass_Line, LineType, "LineType")                                                          \
    X(VALUE, 3, TY_PropertyByte, Boolean, ShowInLegend, SetShowInLegend, "ShowInLegend")

class TYClass_LogPlasticity : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogPlasticity, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogPlasticity)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3155, 40, 201)
    QUARVO_LOG_PARAM_HELP(3172)
};

// One switch, DrawLines, stands for both lines; there is no separate flag for CenterLine or
// BottomLine.
#define TYClass_LogLines_ITEMS(X)                                                                            \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawLines, SetDrawLines, "DrawLines")                              \
    X(CHILD, 2, TYClass_Line, CenterLine, "CenterLine")                                                      \
    X(CHILD, 3, TYClass_Line, BottomLine, "BottomLine")

class TYClass_LogLines : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogLines, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogLines)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3153, 39, 201)
    QUARVO_LOG_PARAM_HELP(3275)
};

#define TYClass_LogFilters_ITEMS(X)                                                                          \
    X(VALUE, 1, TY_PropertyByte, Boolean, DrawFilters, SetDrawFilters, "DrawFilters")

class TYClass_LogFilters : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogFilters, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogFilters)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1288, 41, 201)
    QUARVO_LOG_PARAM_HELP(3277)
};

// Here the ident and the second number of CHILD_AT happen to agree (1, 2, 3). That is no rule:
// GraphicSign has ident 3 and number 1, Schriftart ident 3 and number 2. Set both on purpose when
// adding an element.
#define TYClass_LogSpecialElements_ITEMS(X)                                                                  \
    X(CHILD_AT, 1, TYClass_LogPlasticity, 1, LogPlasticity, "LogPlasticity")                                 \
    X(CHILD_AT, 2, TYClass_LogLines, 2, LogLines, "LogLines")                                                \
    X(CHILD_AT, 3, TYClass_LogFilters, 3, LogFilters, "LogFilters")

// Gathers the extras of the graphical log, each with its own draw switch. There is no common
// switch at this level, so turning all of them off means clearing DrawPlasticity, DrawLines and
// DrawFilters.
class TYClass_LogSpecialElements : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogSpecialElements, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogSpecialElements)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3156, 42, 201)
    QUARVO_LOG_PARAM_HELP(3047)
};

// Boundaries, Sides and Ticks are three children of one line class, told apart by idents 2 to 4,
// so their numbers must not be exchanged.
#define TYClass_LogTable_ITEMS(X)                                                                            \
    X(ENUM, 1, TY_PropertyByte, TLogTableType, TableType, SetTableType, "TableType")                         \
    X(CHILD, 2, TYClass_Line, Boundaries, "Boundaries")                                                      \
    X(CHILD, 3, TYClass_Line, Sides, "Sides")                                                                \
    X(CHILD, 4, TYClass_Line, Ticks, "Ticks")                                                                \
    X(CHILD, 5, TYClass_SignOutLine, SignOutLine, "SignOutLine")

class TYClass_LogTable : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogTable, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogTable)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(3129, 71, 202)
    QUARVO_LOG_PARAM_HELP(3045)
    QUARVO_LOG_TREE_RULE()
};

// The settings of the graphical log and of the table are declared side by side, so changing
// DrawType from 0 to 1 only changes the selection and needs no conversion of either child.
#define TYClass_LogGraphic_ITEMS(X)                                                                          \
    X(ENUM, 1, TY_PropertyByte, TLogDrawType, DrawType, SetDrawType, "DrawType")                             \
    X(CHILD, 2, TYClass_LogBorhole, LogBorhole, "LogBorhole")                                                \
    X(CHILD, 3, TYClass_LogSpecialElements, LogSpecialElements, "LogSpecialElements")                        \
    X(CHILD, 4, TYClass_LogTable, LogTable, "LogTable")

// DrawType is the switch between the two drawings: dlogdt_Borhole uses LogBorhole, dlogdt_table
// uses LogTable. LogSpecialElements is a sibling of LogBorhole and not part of it, so
// TYClass_Log::LogLayers() does not lead there.
class TYClass_LogGraphic : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogGraphic, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogGraphic)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1152, 27, 211)
    QUARVO_LOG_PARAM_HELP(3039)
    QUARVO_LOG_TREE_RULE()
};

// ---- Texts ------------------------------------------------------------------------------------------

#define TYClass_LogTextOptions_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyByte, Byte, TextTRC, SetTextTRC, "TextTRC")                                       \
    X(VALUE, 2, TY_PropertyByte, Boolean, DrawDepth, SetDrawDepth, "DrawDepth")                              \
    X(VALUE, 3, TY_PropertyByte, Boolean, AbsoluteDepth, SetAbsoluteDepth, "AbsoluteDepth")                  \
    X(VALUE, 4, TY_PropertyByte, Boolean, DrawData, SetDrawData, "DrawData")                                 \
    X(VALUE, 5, TY_PropertyByte, Boolean, DepthRelatedComponents, SetDepthRelatedComponents,                 \
      "DepthRelatedComponents")                                                                              \
    X(VALUE, 6, TY_PropertyByte, Byte, TextAlignTRC, SetTextAlignTRC, "TextAlignTRC")                        \
    X(CHILD, 7, TYClass_Line, TextTicks, "TextTicks")                                                        \
    X(VALUE, 8, TY_PropertyByte, Boolean, TextOnLayerBottomOnly, SetTextOnLayerBottomOnly,                   \
      "TextOnLayerBottomOnly")                                                                               \
    X(VALUE, 9, TY_PropertyByte, Boolean, UseObjectAngle, SetUseObjectAngle, "UseObjectAngle")               \
    X(VALUE, 10, TY_PropertyByte, Boolean, SetDecimals, SetSetDecimals, "SetDecimals")                       \
    X(VALUE, 11, TY_PropertyByte, Byte, Decimals, SetDecimalsValue, "Decimals")

// Mind the accessor names of idents 10 and 11. SetDecimals() reads the flag and changes nothing;
// the flag is written by SetSetDecimals() and the number by SetDecimalsValue(). To store two
// decimals with the flag on, call SetSetDecimals(true) and SetDecimalsValue(2).
class TYClass_LogTextOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogTextOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogTextOptions)
    void InitProperties() override;
};

// Reduce: the column joins equal neighbouring layers (and their texts).
#define TYClass_LogTextMacro_ITEMS(X)                                                                        \
    X(ENUM, 1, TY_PropertyByte, TWB_WhatText, TextType, SetTextType, "TextType")                             \
    X(VALUE, 2, TY_PropertyString, String, TextMacro, SetTextMacro, "TextMacro")                             \
    X(VALUE, 3, TY_PropertyByte, Boolean, IgnoreBackSlashInDBFields, SetIgnoreBackSlashInDBFields,           \
      "IgnoreBackSlashInDBFields")                                                                           \
    X(VALUE, 4, TY_PropertyByte, Boolean, Reduce, SetReduce, "Reduce")                                       \
    X(VALUE, 5, TY_PropertyByte, Boolean, IgnoreUnknownFields, SetIgnoreUnknownFields,                       \
      "IgnoreUnknownFields")                                                                                 \
    X(CHILD_IF_STORED, 6, TYClass_LocalizeStrings, TextMacro_LocalizeStrings, "TextMacro_LocalizeStrings")

// TextMacro_LocalizeStrings is declared CHILD_IF_STORED, unlike the plain children elsewhere, so
// code must not count on it being there and has to test for null before using it.
class TYClass_LogTextMacro : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogTextMacro, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogTextMacro)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(1142, 50, 203)
    QUARVO_LOG_PARAM_HELP(3286)
    TY_Quarvo* GetFrameInfoHandler() override { return LogFrameInfoHandler(*this); }
};

#define TYClass_LogText_ITEMS(X)                                                                             \
    X(CHILD, 1, TYClass_LogTextOptions, LogTextOptions, "LogTextOptions")                                    \
    X(CHILD_AT, 2, TYClass_LogTextMacro, 1, LogTextMacro, "LogTextMacro")                                    \
    X(CHILD_AT, 3, TYClass_Font, 2, Schriftart, "Schriftart")

// AfterCreateOrLoad() is placed here and not in the macro class because it needs the font and the
// macro together, and those are siblings that meet only in this parent. It has to run once both
// children exist, which is why it is not part of InitProperties().
class TYClass_LogText : public TY_Quarvo {
    QUARVO_CLASS(TYClass_LogText, TY_Quarvo)
    QUARVO_ITEMS(TYClass_LogText)
    void InitProperties() override;
    // The macro follows a Cyrillic font of an older stream.
    void AfterCreateOrLoad() override;
    QUARVO_LOG_PARAM_META(1118, 21, 203)
    QUARVO_LOG_PARAM_HELP(3041)
    QUARVO_LOG_TREE_RULE()
};

// ---- The column -------------------------------------------------------------------------------------

// Ident 1 is not declared: no stream of the column holds it.
#define TYClass_Log_ITEMS(X)                                                                                 \
    X(CHILD, 2, TYClass_LogDataSource, LogDataSource, "LogDataSource")                                       \
    X(CHILD, 3, TYClass_LogGraphic, LogGraphic, "LogGraphic")                                                \
    X(CHILD, 4, TYClass_LogText, LogText, "LogText")                                                         \
    X(CHILD, 5, TYClass_LogBoreholeDocuments, LogBoreholeDocuments, "LogBoreholeDocuments")

// Root of the column's settings; what is drawn follows from LogDataSource first, then from
// LogGraphic and LogText, or from LogBoreholeDocuments for a document column. LogLayers() is const
// but returns a changeable object, so const on the column does not protect the settings below it.
class TYClass_Log : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Log, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Log)
    void InitProperties() override;
    QUARVO_LOG_PARAM_META(2494, 33, 203)
    QUARVO_LOG_PARAM_HELP(2468)
    QUARVO_LOG_TREE_RULE()

    // The LogLayers below LogGraphic and LogBorhole.
    TYClass_LogLayers* LogLayers() const;
    // The sign and symbol libraries of LogTRC (0: those of type 0; the
    // object's own type is the draw element's choice).
    void LoadSgnSymTabs();
};
