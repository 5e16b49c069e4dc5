// What the layer operations of the domain object ask of a selector and a
// pre-selection of the object queries, which implement it: a selector's
// expression and kind and the table it selects from, a pre-selection's
// selectors in order.
#pragma once

#include <QList>
#include <QString>

class IQuarvoLayerSelector {
public:
    virtual QString GetExpression() const = 0;
    virtual bool IsDataTypeSelection() const = 0;
    virtual bool ContainsHasAny() const = 0;
    // The selected table (the selector's string property 2).
    virtual QString SelectedTable() const = 0;

protected:
    ~IQuarvoLayerSelector() = default;
};

class IQuarvoLayerPreSelection {
public:
    // Borrowed, in the pre-selection's order.
    virtual QList<const IQuarvoLayerSelector*> GetSelectors() const = 0;

protected:
    ~IQuarvoLayerPreSelection() = default;
};
