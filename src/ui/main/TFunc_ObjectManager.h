// The function methods of the object-manager tree: windowless methods that
// the dispatcher binds to the selected node, runs (ExecuteModalOK) and frees
// again. They refresh, open and close databases and projects, collapse a
// query node, start the general-data grid of a query, switch the graphic to
// its layout list, start cross sections and site plans, and shut down.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class TFunc_CloseQueryNode : public TQuarvoMethodForm {
public:
    void InitMethodForm() override { YOMQuery = nullptr; }
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    TYOMRef YOMQuery;
};

class TFunc_Refresh_Tree : public TQuarvoMethodForm {
public:
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

class TFunc_OpenDatabase : public TQuarvoMethodForm {
public:
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

class TFunc_CloseDataBase : public TQuarvoMethodForm {
public:
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

class TFunc_ProjectOpen : public TQuarvoMethodForm {
public:
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

class TFunc_ProjectClose : public TQuarvoMethodForm {
public:
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

class TFunc_BaseEditQuery : public TQuarvoMethodForm {
public:
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

class TFunc_ShowLayoutlist : public TQuarvoMethodForm {
public:
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

class TFunc_StartSection : public TQuarvoMethodForm {
public:
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

class TFunc_StartLageplan : public TQuarvoMethodForm {
public:
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
};

class TFunc_System_Shutdown : public TQuarvoMethodForm {
public:
    bool PrepareNode() override { return true; }
    void ExecuteModalOK(bool& TreeFocus) override;
};

// Registers the eleven classes as the windows of their idents.
void RegisterQuarvoObjectManagerFunctions();
void UnregisterQuarvoObjectManagerFunctions();
