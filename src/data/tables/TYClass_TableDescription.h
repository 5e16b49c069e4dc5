// The description of a table structure: its descriptor (the database table
// name), display names in several languages, table type, investigation type,
// option bits and the extended options (which geometry kinds the table may
// hold, options of the main table). Object types, measurement data types,
// the editors, the graphics and the database layer decide by these values
// what kind of table they handle.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_LocalizeStrings;

// The geometry kinds of a map table; a set has bit i for the mode of ordinal i.
enum TGeometryMode : quint8 { gmPoint = 0, gmMultipoint = 1, gmLine = 2, gmPolygon = 3 };
using TSupportedGeometries = quint8;
constexpr TSupportedGeometries GeometryModeBit(TGeometryMode Mode)
{
    return TSupportedGeometries(1u << Mode);
}

#define TYClass_TableExtOption_Geometry_ITEMS(X)                                                             \
    X(VALUE, 1, TY_PropertyByte, Boolean, SupportsPoint, SetSupportsPoint, "SupportsPoint")                  \
    X(VALUE, 2, TY_PropertyByte, Boolean, SupportsLine, SetSupportsLine, "SupportsLine")                     \
    X(VALUE, 3, TY_PropertyByte, Boolean, SupportsMultiPoint, SetSupportsMultiPoint, "SupportsMultiPoint")   \
    X(VALUE, 4, TY_PropertyByte, Boolean, SupportsPolygon, SetSupportsPolygon, "SupportsPolygon")

class TYClass_TableExtOption_Geometry : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TableExtOption_Geometry, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TableExtOption_Geometry)
    // A new option supports polygons only; a loaded one keeps what was stored.
    void InitProperties() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;
};

#define TYClass_TableExtOption_MainTab_ITEMS(X)                                                              \
    X(VALUE, 1, TY_PropertyByte, Boolean, ShowProjectsInUniqueLocationIDDatabases,                           \
      SetShowProjectsInUniqueLocationIDDatabases, "ShowProjectsInUniqueLocationIDDatabases")                 \
    X(VALUE, 2, TY_PropertyString, String, ProjectNameField, SetProjectNameField, "ProjectNameField")

class TYClass_TableExtOption_MainTab : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TableExtOption_MainTab, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TableExtOption_MainTab)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 99; }
};

#define TYClass_TableExtOptions_ITEMS(X)                                                                     \
    X(CHILD, 1, TYClass_TableExtOption_Geometry, GetTableExtOption_Geometry, "TableExtOption_Geometry")      \
    X(CHILD, 2, TYClass_TableExtOption_MainTab, GetTableExtOption_MainTab, "TableExtOption_MainTab")

class TYClass_TableExtOptions : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TableExtOptions, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TableExtOptions)
    void InitProperties() override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    TSupportedGeometries GetSupportedGeometries() const;
};

// The bits of Tab_Opt. AllowEdit, AllowDeleteRecord and AllowInsertRecord
// read their bit inverted: the bit set means "not allowed".
enum TTableDescriptionOptionBit : quint8 {
    tob_IsMainTab = 0,
    tob_IsSEP1Compatible = 1,
    tob_NullBasedLayers = 2,
    tob_CanPrintDIN4022 = 3,
    tob_EditNotAllowed = 4,
    tob_UnVisible = 5,
    tob_DeleteRecordNotAllowed = 6,
    tob_InsertRecordNotAllowed = 7,
    tob_LayerHasComponents = 8,
    tob_HasHistory = 9,
    tob_IsClassData = 10,
    tob_IsCalculated = 11,
    tob_AllowNegativeLayerDepth = 12,
    tob_CalcLayerFromDepth = 13,
};

// StoredDisplayName: The display name of older definitions (ident 2).
#define TYClass_TableDescription_ITEMS(X)                                                                    \
    X(VALUE, 1, TY_PropertyString, String, Tab_Desc, SetTab_Desc, "Tab_Desc")                                \
    X(VALUE, 2, TY_PropertyString, String, StoredDisplayName, SetStoredDisplayName, "DisplayNameCLDefault")  \
    X(VALUE, 3, TY_PropertyWord32, Word32, Tab_Opt, SetTab_Opt, "Tab_Opt")                                   \
    X(VALUE, 4, TY_PropertyWord16, Word16, Tab_Type, SetTab_Type, "Tab_Type")                                \
    X(VALUE, 5, TY_PropertyWord16, Word16, Tab_Language, SetTab_Language, "Tab_Language")                    \
    X(VALUE, 6, TY_PropertyString, String, Tab_InvestigationType, SetTab_InvestigationType,                  \
      "Tab_InvestigationType")                                                                               \
    X(CHILD, 7, TYClass_LocalizeStrings, DisplayName_LocalizeStrings, "DisplayName_LocalizeStrings")         \
    X(CHILD, 8, TYClass_TableExtOptions, Tab_ExtOptions, "Tab_ExtOptions")

class TYClass_TableDescription : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TableDescription, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TableDescription)
    void InitProperties() override;
    // A definition of the old form gets its stored display name as the name
    // of language 0.
    void AfterCreateOrLoad() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void GetJSONExportPropertyNames(QStringList& AList) const override;

    // ---- Run time ----
    bool AllwaysShowContentDecimals() const { return FAllwaysShowContentDecimals; }
    void SetAllwaysShowContentDecimals(bool Value) { FAllwaysShowContentDecimals = Value; }

    // ---- Option bits ----
    bool IsMainTab() const { return GetItemOption(QIdent::Tab_Opt, tob_IsMainTab); }
    void SetIsMainTab(bool Value) { SetItemOption(QIdent::Tab_Opt, tob_IsMainTab, Value); }
    bool IsSEP1Compatible() const { return GetItemOption(QIdent::Tab_Opt, tob_IsSEP1Compatible); }
    void SetIsSEP1Compatible(bool Value) { SetItemOption(QIdent::Tab_Opt, tob_IsSEP1Compatible, Value); }
    bool NullBasedLayers() const { return GetItemOption(QIdent::Tab_Opt, tob_NullBasedLayers); }
    void SetNullBasedLayers(bool Value) { SetItemOption(QIdent::Tab_Opt, tob_NullBasedLayers, Value); }
    bool CanPrintDIN4022() const { return GetItemOption(QIdent::Tab_Opt, tob_CanPrintDIN4022); }
    void SetCanPrintDIN4022(bool Value) { SetItemOption(QIdent::Tab_Opt, tob_CanPrintDIN4022, Value); }
    bool AllowEdit() const { return !GetItemOption(QIdent::Tab_Opt, tob_EditNotAllowed); }
    void SetAllowEdit(bool Value) { SetItemOption(QIdent::Tab_Opt, tob_EditNotAllowed, !Value); }
    bool UnVisible() const { return GetItemOption(QIdent::Tab_Opt, tob_UnVisible); }
    void SetUnVisible(bool Value) { SetItemOption(QIdent::Tab_Opt, tob_UnVisible, Value); }
    bool AllowDeleteRecord() const { return !GetItemOption(QIdent::Tab_Opt, tob_DeleteRecordNotAllowed); }
    void SetAllowDeleteRecord(bool Value)
    {
        SetItemOption(QIdent::Tab_Opt, tob_DeleteRecordNotAllowed, !Value);
    }
    bool AllowInsertRecord() const { return !GetItemOption(QIdent::Tab_Opt, tob_InsertRecordNotAllowed); }
    void SetAllowInsertRecord(bool Value)
    {
        SetItemOption(QIdent::Tab_Opt, tob_InsertRecordNotAllowed, !Value);
    }
    bool LayerHasComponents() const { return GetItemOption(QIdent::Tab_Opt, tob_LayerHasComponents); }
    void SetLayerHasComponents(bool Value) { SetItemOption(QIdent::Tab_Opt, tob_LayerHasComponents, Value); }
    bool HasHistory() const { return GetItemOption(QIdent::Tab_Opt, tob_HasHistory); }
    void SetHasHistory(bool Value) { SetItemOption(QIdent::Tab_Opt, tob_HasHistory, Value); }
    bool IsClassData() const { return GetItemOption(QIdent::Tab_Opt, tob_IsClassData); }
    void SetIsClassData(bool Value) { SetItemOption(QIdent::Tab_Opt, tob_IsClassData, Value); }
    bool IsCalculated() const { return GetItemOption(QIdent::Tab_Opt, tob_IsCalculated); }
    void SetIsCalculated(bool Value) { SetItemOption(QIdent::Tab_Opt, tob_IsCalculated, Value); }
    bool AllowNegativeLayerDepth() const
    {
        return GetItemOption(QIdent::Tab_Opt, tob_AllowNegativeLayerDepth);
    }
    void SetAllowNegativeLayerDepth(bool Value)
    {
        SetItemOption(QIdent::Tab_Opt, tob_AllowNegativeLayerDepth, Value);
    }
    bool CalcLayerFromDepth() const { return GetItemOption(QIdent::Tab_Opt, tob_CalcLayerFromDepth); }
    void SetCalcLayerFromDepth(bool Value) { SetItemOption(QIdent::Tab_Opt, tob_CalcLayerFromDepth, Value); }

    // ---- Table type ----
    // The display text of a table type into Text; an unlisted type leaves
    // Text unchanged (false).
    static bool GetTabTypeAsString(quint16 Type, QString& Text);
    bool IsLayerDataTable() const;
    bool IsLayerDataTableWithComponents() const { return IsLayerDataTable() && LayerHasComponents(); }
    bool CalculateLayerFromDepth() const { return IsLayerDataTableWithComponents() && CalcLayerFromDepth(); }
    bool IsObjectGroundDescription() const { return Tab_Type() == 2 && IsClassData(); }
    bool HasClassData() const { return IsClassData(); }
    bool IsRUZAGeometryData() const { return Tab_Type() == 34; }
    bool CanHaveUnits() const;
    // 1 for main data, 2 for filters, 3 for samples, else 0.
    quint8 GetInvTypeRegType() const;

    // ---- Names ----
    // The localized display name in the user-interface language, else the stored one.
    QString DisplayNameCLDefault() const;
    void SetDisplayNameCLDefault(const QString& Value);
    QString DisplayNameIPLocalized() const;
    // DisplayNameCLDefault " [" Tab_Desc "]".
    QString DisplayNameDesc() const;
    // The first three characters of the investigation type; "???" for a shorter one.
    QString GetInvTypeDesc() const;
    // Asks the owning table structure; false without one.
    bool DescriptorDuplicate() const;
    // The investigation type padded with "?" to three characters; the stored
    // value is left as it is.
    QString CorrectInvType() const;

private:
    bool FAllwaysShowContentDecimals = false;
};
