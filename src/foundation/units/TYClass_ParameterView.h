// Parameter views: the display units of a numeric field. Each view names a
// display unit (a symbol of the unit catalogue), a number format and a
// default value, and lists the GUIDs of the unit systems in which it applies;
// in a unit system that no view lists, the field shows its database unit.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_ValueLists.h"

class TYClass_GUnitSystem;

// Format: Width and decimals separated by ".", as 20.2.
// UnitSystems: the GUIDs of the unit systems that use the view (compared exactly).
#define TYClass_ParameterView_ITEMS(X)                                                                       \
    X(VALUE, 1, TY_PropertyString, String, UnitSymbol, SetUnitSymbol, "")                                    \
    X(VALUE, 2, TY_PropertyString, String, Format, SetFormat, "")                                            \
    X(VALUE, 3, TY_PropertyString, String, DefaultValue, SetDefaultValue, "")                                \
    X(CHILD, 4, TYClass_StringList, UnitSystems, "")

class TYClass_ParameterView : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ParameterView, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ParameterView)
    void InitProperties() override;

    // The number after the first "." of Format, else 4; writing gives "20." + n.
    int ViewDecimals() const;
    void SetViewDecimals(int Value);

    // Removes the GUID from the view.
    void DeleteUnitSystem(const QString& AUnitSystemGUID);

    // UnitSymbol, else 8369 "Display unit".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 205; }
    void GetJSONExportPropertyNames(QStringList& AList) const override;
    // An empty symbol is refused (8400); otherwise the owning field definition decides.
    bool ClassIsValid(TY_Quarvo* AClass, TTY_ValidInfo& ValidInfo) override;
};

#define TYClass_ParameterViews_ITEMS(X) X(COLLECTION, TYClass_ParameterView, "")

class TYClass_ParameterViews : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ParameterViews, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ParameterViews)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 401; }

    TYClass_ParameterView* View(int Index) const { return At<TYClass_ParameterView>(Index); }
    // The catalogue (the global one by default) converts the source unit to
    // the symbol of every view; true for no views.
    bool IsConvertable(const QString& ASourceUnit, const TYClass_GUnitSystem* ACatalogue) const;
    bool IsConvertable(const QString& ASourceUnit) const;
    // No view lists the GUID.
    bool IsUnitSystemAvailable(const QString& AGUID) const;
    // The first view that lists the GUID, or null.
    TYClass_ParameterView* GetByUnitSystemGUID(const QString& AGUID) const;
    // That view's symbol, else 8628 "Database unit".
    QString GetUnitSymbolByUnitSystemGUID(const QString& AGUID) const;
    // 8628 "Database unit", then every view's symbol.
    void GetSymbolList(QStringList& AList) const;
    // The GUID removed from every view.
    void DeleteUnitSystem(const QString& AUnitSystemGUID);
    // The GUID moves from the view listing it to the first view with the
    // symbol (case-sensitive); without such a view no view lists it.
    void SetUnitSystem(const QString& AUnitSymbol, const QString& AGUID);
};
