// What an object query's favoured layouts (its child 9) answer to those below
// the quick view, such as the object manager's nodes. Their class,
// TYClass_FavouredQueryLayouts, belongs with the quick view, which registers
// it; from then on every query makes and reads its child 9 as that class and
// answers through this. Until then a stored child is kept as it was stored
// and the query has nothing to answer with.
#pragma once

class TY_Quarvo;

class IQuarvoFavouredQueryLayouts {
public:
    // The favoured layouts of the query node and of the query's result
    // objects: each a TYClass_FavouredLayouts, a collection of entries.
    virtual TY_Quarvo* GetQueryLayouts() const = 0;
    virtual TY_Quarvo* GetResultLayouts() const = 0;

protected:
    ~IQuarvoFavouredQueryLayouts() = default;
};
