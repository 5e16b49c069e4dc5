// A condition on the rows of a table, optionally with a typed parameter
// ("%STRINGPARAM", "%NUMERICPARAM", "%DATEPARAM") that the quick view may
// offer as a selector. The selection keeps a run-time selector equal to
// itself; the parameter enters the expression through the selector, as a
// literal of the selection language.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/queries/object/TYClass_Selector.h"

#include <QList>
#include <QPair>
#include <QStringList>

// The stored values are written through the setters below, which give
// them to the selector as well.
#define TYClass_TableSelection_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyString, String, ExpressionMacro, StoreExpressionMacro, "ExpressionMacro")         \
    X(VALUE, 2, TY_PropertyString, String, SelectionName, StoreSelectionName, "SelectionName")               \
    X(VALUE, 3, TY_PropertyString, String, SelectorDefaultParam, StoreSelectorDefaultParam,                  \
      "SelectorDefaultParam")                                                                                \
    X(VALUE, 4, TY_PropertyByte, Boolean, AllowQuickConfig, StoreAllowQuickConfig, "AllowQuickConfig")

class TYClass_TableSelection : public TY_Quarvo {
    QUARVO_CLASS(TYClass_TableSelection, TY_Quarvo)
    QUARVO_ITEMS(TYClass_TableSelection)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    // Copies the selector.
    void AssignRuntime(const TY_Quarvo* Source) override;
    // 7550 "Selection" below the sample-source options of a log, else
    // 3323 "Post-selection".
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 120; }
    quint16 GetClassChangeMsg() const override { return 203; }

    void SetExpressionMacro(const QString& Value);
    void SetSelectionName(const QString& Value);
    void SetSelectorDefaultParam(const QString& Value);
    void SetAllowQuickConfig(bool Value);

    // The run-time selector, equal to the stored values whenever it is read.
    TYClass_Selector* Selector() const;
    // ExpressionMacro with its placeholder replaced by the parameter.
    QString Expression() const;
    TSelectorParamType ParamType() const;
    bool HasParam() const { return ParamType() != tspt_without; }
    double ParamAsDate() const;
    void SetParamAsDate(double Value);
    double ParamAsNumber() const;
    void SetParamAsNumber(double Value);
    QString GetParamFrameText() const;
    // The data-type codes, and the upper-cased "$...$" macros, of ExpressionMacro.
    void GetUsedDatTypes(QStringList& List) const;
    void AddQueryFieldNames(QStringList& List) const;
    // False unless AllowQuickConfig; else SelectionName with the selector
    // appended to List (when given) and true.
    bool HasQVSelector(QList<QPair<QString, TYClass_Selector*>>* List = nullptr) const;
    // A quick-view selector of that name (case ignored) changed: the value
    // becomes the parameter when it is one of the parameter's type (a number
    // or a date); the condition never changes, and a selection without a
    // parameter, or a value of another type, changes nothing (false).
    bool HasChangedQVSelector(const QString& SelectorName, const QString& Value);

private:
    void SyncSelector() const;
    mutable QuarvoPtr<TYClass_Selector> FSelector;
};
