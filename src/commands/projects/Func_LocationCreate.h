// The function method that creates a location of the one object type an
// object query is bound to, without a window of its own (ident 40 on such a
// query node of a project). The query node does the work.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class TYClass_YQQuery;
class TYOMDB_ObjectQuery;

class TFunc_LocationCreate : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_LocationCreate(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    TYOMDB_ObjectQuery* AQueryNode = nullptr;  // not owned
    TYClass_YQQuery* TheQuery = nullptr;       // not owned
    QString ObjectDescriptor;
};
