// The quick-view configuration of a layout (child 10 of the document): the
// classes of quick-view settings the layout offers, its stored thumbnail,
// free comment lines and the write protection of the quick view's work.
// The settings themselves (QVC classes, base TYClass_QVC_Elementar) are
// never stored: the list keeps their class IDs, and the document makes one
// run-time instance per offered class that something in it handles.
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTypes.h"
#include "graphics/document/elements/TYClass_Picture.h"

#include <QStringList>

class TLTO_CalculatedLocTypeVars;
class TYClass_Graphic;

// ---- Element references ----------------------------------------------------------------------
// The elements a text or data-sequence setting may apply to, by name.

#define TYClass_QVC_ElementReference_ITEMS(X)                                                                \
    X(VALUE, 1, TY_PropertyString, String, ReferenceName, SetReferenceName, "ReferenceName")

class TYClass_QVC_ElementReference : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QVC_ElementReference, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QVC_ElementReference)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    // Run-time only: the element and, where the element has several
    // targets, the part of it.
    TY_Quarvo* FElementarReference = nullptr;
    TY_Quarvo* FDetailReference = nullptr;
};

#define TYClass_QVC_ElementReferences_ITEMS(X) X(COLLECTION, TYClass_QVC_ElementReference, "")

class TYClass_QVC_ElementReferences : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QVC_ElementReferences, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QVC_ElementReferences)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    TYClass_QVC_ElementReference* ReferenceAt(int Index) const
    {
        return At<TYClass_QVC_ElementReference>(Index);
    }
    TYClass_QVC_ElementReference* AddReference(const QString& AReferenceName, TY_Quarvo* AElementarReference,
                                               TY_Quarvo* ADetailReference);
    // The list cleared, then one line per item: its name with the item.
    void BuildList(TQuarvoTextList& List) const;
};

// ---- The base of the settings ----------------------------------------------------------------

// The names, images, change codes and help topics of the settings and their
// categories, one row per class (the classes read theirs by class name).
struct TQVCClassRow {
    const char* ClassName;
    quint16 ClassID;     // 0: not registered (the data-sequence category)
    quint32 NameRes;     // the user class name ...
    quint32 NameRes2;    // ... + " - " + this one when not 0
    const char* Suffix;  // ... + this
    qint32 ImageIndex;
    quint16 ChangeMsg;  // 0: none
    qint32 HelpID;      // -1: none
};
const TQVCClassRow* FindQVCClassRow(const QString& ClassName);
// Every row, the leaf classes first in the order of their table, then the
// categories.
const std::vector<TQVCClassRow>& QVCClassRows();

class TYClass_QVC_Elementar : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QVC_Elementar, TY_Quarvo)
    // The tree's check state starts unset on every instance.
    void InitRuntime() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // The element that handles this instance in its document; null outside one.
    TY_Quarvo* GetFrameInfoHandler() override;

    virtual void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& CalculatedLocTypeVars) const
    {
        Q_UNUSED(CalculatedLocTypeVars);
    }
    // -1 here; a portal class adds one description line per parameter to a
    // given list and returns the parameter count, also without a list.
    virtual int GetPortalParameterInfo(QStringList* AList) const
    {
        Q_UNUSED(AList);
        return -1;
    }
    virtual QString GetPortalName() const { return QString(); }
    virtual void AssignPortalParams(const QStringList& Params) { Q_UNUSED(Params); }
    virtual void GetPortalParams(QStringList& Params) const { Q_UNUSED(Params); }
    virtual QString GetPortalFrameHTML() const { return QString(); }
    virtual void SetPortalFrameHTML(const QString& AValue) { Q_UNUSED(AValue); }
};

// ---- The stored list of offered classes ------------------------------------------------------

#define TYClass_GraphicQVClass_ITEMS(X)                                                                      \
    X(VALUE, 1, TY_PropertyWord16, Word16, QVClassID, SetQVClassID, "QVClassID")

class TYClass_GraphicQVClass : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicQVClass, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicQVClass)
    void InitProperties() override;
    // The name and image of the class it names; "unknown" (2893) and -1 for
    // an ID that is not registered.
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override;
};

#define TYClass_QVConfigs_ITEMS(X) X(COLLECTION, TY_Quarvo, "")

// The run-time instances, one per offered and handled class; never stored.
class TYClass_QVConfigs : public TY_Quarvo {
    QUARVO_CLASS(TYClass_QVConfigs, TY_Quarvo)
    QUARVO_ITEMS(TYClass_QVConfigs)
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    TYClass_QVC_Elementar* ConfigAt(int Index) const;
    // The first instance whose portal name equals PortalName, ignoring the
    // case of ASCII letters; null when none.
    TYClass_QVC_Elementar* FindConfigByPortalName(const QString& PortalName) const;
    // The first instance of the class registered under ClassID or of a
    // descendant of it; null when none.
    TYClass_QVC_Elementar* FindConfigByClassID(quint16 ClassID) const;
};

#define TYClass_GraphicQVClasses_ITEMS(X) X(COLLECTION, TYClass_GraphicQVClass, "")

class TYClass_GraphicQVClasses : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicQVClasses, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicQVClasses)
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void InitHelp() override { SetHelpClassID(2896); }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 189; }
    // In the configuration tree the run-time instances stand for the list.
    void TreeViewUI_CreateChildNodes() override;

    TYClass_GraphicQVClass* ClassAt(int Index) const { return At<TYClass_GraphicQVClass>(Index); }
    TYClass_QVConfigs* QVConfigs() const { return FQVConfigs.get(); }
    // The item naming the class registered under that class name; null when
    // none. The registry raises for a name it does not hold.
    TYClass_GraphicQVClass* FindQVClass(const QString& ClassName) const;
    TYClass_GraphicQVClass* FindQVClassID(quint16 ClassID) const;
    // The portal lines: "target~name=value~..." (or with "+"), the target a
    // class ID or a portal name. A line that cannot be assigned is skipped.
    void SetPortalParams(const QStringList& AList);
    void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& CalculatedLocTypeVars) const;

private:
    QuarvoPtr<TYClass_QVConfigs> FQVConfigs;
};

#define TYClass_GraphicQVConfig_ITEMS(X)                                                                     \
    X(CHILD, 1, TYClass_GraphicQVClasses, GraphicQVClasses, "GraphicQVClasses")                              \
    X(CHILD, 2, TYClass_Picture, Thumb, "Thumb")                                                             \
    X(VALUE, 3, TY_PropertyString, String, Comments, SetComments, "Comments")                                \
    X(VALUE, 4, TY_PropertyByte, Boolean, SaveQVWriteProtect, SetSaveQVWriteProtect, "SaveQVWriteProtect")

class TYClass_GraphicQVConfig : public TY_Quarvo {
    QUARVO_CLASS(TYClass_GraphicQVConfig, TY_Quarvo)
    QUARVO_ITEMS(TYClass_GraphicQVConfig)
    void InitProperties() override;
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 189; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;

    // The value of the comment line "ParamName=value"; empty when none.
    QString GetCommentParam(const QString& ParamName) const;
    TYClass_QVConfigs* QVConfigs() const { return GraphicQVClasses()->QVConfigs(); }
};

// The document's configuration (null while the class is not registered).
TYClass_GraphicQVConfig* QViewConfig(const TYClass_Graphic& Graphic);

// The portal description of a class: Name its user class name, ImageIndex
// its image, the result its parameter count (with AList the lines); for an
// ID that is no registered QVC class "unknown" (2893), -1 and -1.
int GetQVCPortalParameterInfo(quint16 ClassID, QString& Name, qint32& ImageIndex, QStringList* AList);
