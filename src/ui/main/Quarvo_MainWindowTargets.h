// What the codes of the main window ask of method windows that other
// libraries implement (the object editor, the graphic window, the
// measurement editor and its automatic import, the window of object-type
// updates of a database). The main window finds the open window of the ident
// and asks it through these interfaces; a window that does not implement one
// is left alone, as is a code whose window is not open.
#pragma once

#include <QString>
#include <QtGlobal>

// The object editor (CWT_BASEditor).
class IQuarvoBaseEditorTarget {
public:
    virtual ~IQuarvoBaseEditorTarget() = default;
    // The external mode "general data", editing started, the focus in the
    // edit element (codes 8 and 41).
    virtual void GenData_Editor() = 0;
    virtual void StartEdit() = 0;
    virtual void SetFocusToEditElement() = 0;
    virtual void Action_CallMOSN2Addressen() = 0;                 // code 26
    virtual void Editor_SetExternalCOMEditor(qint64 Handle) = 0;  // code 59
    virtual void Action_EditSave() = 0;                           // code 67
};

// The graphic window (CWT_GrfMain), beside IQuarvoGraphicMethod.
class IQuarvoGraphicWindowTarget {
public:
    virtual ~IQuarvoGraphicWindowTarget() = default;
    virtual void DoGeoProfil() = 0;                           // code 11
    virtual void DoLageplan() = 0;                            // code 12
    virtual void MsgFromPalette(int Code, qint64 Param) = 0;  // code 22
    virtual void ChangeQUARDEFSign() = 0;                     // code 36
    // Opening a graphic file: a detail view with the file in it, or, for a
    // window just created, the file it loads when it starts.
    virtual void ShowDetailView() = 0;
    virtual void LoadGraphicFile(const QString& FileName) = 0;
    virtual void SetLoadOnStartFile(const QString& FileName) = 0;
    virtual void QuickView_On() = 0;
};

// The measurement editor (CWT_MESEditor).
class IQuarvoMesEditorTarget {
public:
    virtual ~IQuarvoMesEditorTarget() = default;
    // The mode without a tree node and its sample IDs (tmemNoYOMSmpid).
    virtual bool IsNoYOMSmpidMode() const = 0;
    virtual void SetNoYOMSmpidMode() = 0;
    virtual void LoadStartParams(const QString& Params) = 0;
};

// The automatic measurement import (CWT_MesAutoImport).
class IQuarvoMesAutoImportTarget {
public:
    virtual ~IQuarvoMesAutoImportTarget() = default;
    virtual void SetParams(const QString& Params) = 0;
};

// The object-type updates of one database (CWT_ObjectTypeUpdatesDB).
class IQuarvoObjectTypeUpdatesTarget {
public:
    virtual ~IQuarvoObjectTypeUpdatesTarget() = default;
    virtual void SetForceDatabaseName(const QString& DatabaseName) = 0;
};
