// Named record-selection conditions with an optional typed parameter, and the
// named lists of them (pre-selections) that drawings, reports, charts and
// queries filter their data with. The selection itself is the in-memory
// table's; a parameter enters the expression as a literal of the selection
// language, so its text is never read as part of the expression.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/objects/IQuarvoLayerSelection.h"

#include <QList>
#include <QPair>
#include <QStringList>

enum TSelectorParamType : quint8 { tspt_without = 0, tspt_string = 1, tspt_numeric = 2, tspt_date = 3 };

#define TYClass_Selector_ITEMS(X)                                                                            \
    X(VALUE, 1, TY_PropertyString, String, SelectorName, SetSelectorName, "SelectorName")                    \
    X(VALUE, 2, TY_PropertyString, String, SelectionObject, SetSelectionObject, "SelectionObject")           \
    X(VALUE, 3, TY_PropertyString, String, ExpressionMacro, SetExpressionMacro, "ExpressionMacro")           \
    X(VALUE, 4, TY_PropertyWord32, Word32, Options, SetOptions, "Options")                                   \
    X(VALUE, 5, TY_PropertyString, String, SelectorDefaultParam, SetSelectorDefaultParam,                    \
      "SelectorDefaultParam")                                                                                \
    X(VALUE, 6, TY_PropertyByte, Boolean, AllowQuickConfig, SetAllowQuickConfig, "AllowQuickConfig")         \
    X(VALUE, 7, TY_PropertyString, String, SelectorDictionary, SetSelectorDictionary, "SelectorDictionary")

// A selector is what the domain object's layer operations ask of one
// (IQuarvoLayerSelector): its expression, its kind and its selected table.
class TYClass_Selector : public TY_Quarvo, public IQuarvoLayerSelector {
    QUARVO_CLASS(TYClass_Selector, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Selector)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    qint32 GetHelpClassID(int ReferenzType) const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    bool CollectionCompareItemID(QString& ID) override;
    // Inside a graphic element (a report, chart or other element), the key
    // of the graphic selector's frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    TSelectorParamType ParamType() const;
    bool HasParam() const { return ParamType() != tspt_without; }
    // The macro with its placeholder replaced by the parameter's literal: a
    // text (and a date "YYYYMMDD") as a quoted text, a number as a number; a
    // numeric parameter that is no number leaves no literal, so the
    // expression does not build.
    QString Expression() const;
    QString GetParamFrameText() const;
    bool UndefinedObject() const;
    bool IsDataTypeSelection() const override;
    bool ContainsHasAny() const override;
    // The expression with its parameter (Expression).
    QString GetExpression() const override { return Expression(); }
    // The selection object (string property 2).
    QString SelectedTable() const override { return SelectionObject(); }
    bool ContainsHasLoop() const;
    bool HasDictionary() const;

    double ParamAsDate() const;
    void SetParamAsDate(double Value);
    double ParamAsNumber() const;
    void SetParamAsNumber(double Value);
};

#define TYClass_Selectors_ITEMS(X) X(COLLECTION, TYClass_Selector, "")

class TYClass_Selectors : public TY_Quarvo {
    QUARVO_CLASS(TYClass_Selectors, TY_Quarvo)
    QUARVO_ITEMS(TYClass_Selectors)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 203; }

    TYClass_Selector* SelectorAt(int Index) const { return At<TYClass_Selector>(Index); }
    TYClass_Selector* AddSelector() { return AddClassToCollection<TYClass_Selector>(); }
};

#define TYClass_PreSelection_ITEMS(X)                                                                        \
    X(CHILD, 1, TYClass_Selectors, Selectors, "Selectors")                                                   \
    X(VALUE, 2, TY_PropertyString, String, SelectionName, SetSelectionName, "SelectionName")

// A pre-selection gives the domain object's layer operations its selectors
// (IQuarvoLayerPreSelection).
class TYClass_PreSelection : public TY_Quarvo, public IQuarvoLayerPreSelection {
    QUARVO_CLASS(TYClass_PreSelection, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PreSelection)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 203; }
    bool CollectionCompareItemID(QString& ID) override;
    // Among the pre-selections of a query, the key of the named frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // The quick-view selectors: with List, one line per such selector (its
    // name, the selector as the line's object).
    bool HasQVSelectors(QList<QPair<QString, TYClass_Selector*>>* List = nullptr) const;
    // The quick-view selectors of that name (case ignored) take the value as
    // their parameter when it is one of the parameter's type; a selector
    // without parameter, or a value that is no number or date where one is
    // asked for, changes nothing. True when one took it.
    bool HasChangedQVSelectors(const QString& SelectorName, const QString& Value);
    void AddSelectorsToList(QStringList& List) const;
    // Lines of the loop form: text before the keyword, " HAS %STRINGPARAM",
    // a tab and one value; the first selector when it loops, else null.
    TYClass_Selector* GetLOOPSelection(QStringList& LoopList) const;
    void SetLOOPSelection(const QString& S);
    bool HasRelatedSelection(const QString& Relation) const;
    // The selector collection, borrowed, in its order.
    QList<const IQuarvoLayerSelector*> GetSelectors() const override;
};

#define TYClass_PreSelections_ITEMS(X) X(COLLECTION, TYClass_PreSelection, "")

class TYClass_PreSelections : public TY_Quarvo {
    QUARVO_CLASS(TYClass_PreSelections, TY_Quarvo)
    QUARVO_ITEMS(TYClass_PreSelections)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    QString GetUserClassName() const override;
    quint16 GetClassChangeMsg() const override { return 203; }

    TYClass_PreSelection* PreSelectionAt(int Index) const { return At<TYClass_PreSelection>(Index); }
    TYClass_PreSelection* AddPreSelection() { return AddClassToCollection<TYClass_PreSelection>(); }
};

// The keys the frames of a selector in a graphic element and of a query's
// named pre-selection are registered under; never made.
class TYFrame_GraphicSelector : public TYClass_Selector {
    QUARVO_CLASS(TYFrame_GraphicSelector, TYClass_Selector)
};
class TYFrame_NamedPreSelection : public TYClass_PreSelection {
    QUARVO_CLASS(TYFrame_NamedPreSelection, TYClass_PreSelection)
};
