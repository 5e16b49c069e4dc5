// The property frames of the XML templates: a template (document), an
// element node with its sub-nodes, an attribute, a key pair, the key-list
// database, the transform item with the kinds its place allows, and the
// settings of each kind. Every edit goes straight into the element; edits
// of the template's content report change type 320 (the tester's preview
// follows it), a renamed template or export code 208.
#pragma once

#include "model/xmlexport/TYClass_XML_Template.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <span>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class TQuarvoButtonEdit;
class TYFRM_Collection;
class IQuarvoDictionary;
class TYClass_XML_TransformItem;

// The common part: a form of labelled inputs, each bound to one property
// when it is made; FillEdits copies the properties into the inputs.
class TYFRM_XML_Frame : public TY3PropertyFrame {
public:
    explicit TYFRM_XML_Frame(QWidget* Parent = nullptr);
    // What a change does besides storing: the tree node's text, its child
    // nodes, and what the stored text is made of.
    enum : unsigned {
        xf_RefreshName = 1u << 0,
        xf_RefreshChildren = 1u << 1,
        xf_RemoveCR = 1u << 2,
        xf_RemoveCRLF = 1u << 3,
        xf_Trim = 1u << 4,
    };

    // In help-illustration mode the controls show fixed sample values
    // instead of the element's.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

protected:
    void FillEdits() override;
    QFormLayout* Form() const { return FForm; }
    // A sample value of the help-illustration mode (line, memo or list).
    void Sample(QWidget* Control, const QString& Text) { FSamples.append({Control, Text}); }
    // After a stored change: the refreshes of the flags, then the report.
    void Changed(quint16 ChangeType, unsigned Flags);
    static QString Cleaned(QString Text, unsigned Flags);
    template <class C>
    C* Element() const
    {
        return QuarvoCast<C>(GetPropertyClassObject());
    }
    template <class C>
    QLineEdit* Line(quint32 LabelRes, const char* Name, QString (C::*Get)() const,
                    void (C::*Set)(const QString&), quint16 ChangeType, unsigned Flags = 0);
    template <class C>
    QPlainTextEdit* Memo(quint32 LabelRes, const char* Name, QString (C::*Get)() const,
                         void (C::*Set)(const QString&), quint16 ChangeType, unsigned Flags);
    template <class C, class E>
    QList<QRadioButton*> Radios(std::initializer_list<quint32> Texts,
                                std::initializer_list<const char*> Names, std::initializer_list<E> Values,
                                E (C::*Get)() const, void (C::*Set)(E), quint16 ChangeType,
                                std::function<void()> After = {});
    QList<std::function<void()>> FFill;

private:
    QFormLayout* FForm;
    QList<QPair<QWidget*, QString>> FSamples;
};

class TYFRM_XML_Document : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_Document)
public:
    explicit TYFRM_XML_Document(QWidget* Parent = nullptr);
    QLineEdit* Edit_DisplayName = nullptr;
    QComboBox* Cbx_LTDesc = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* Edit_FileExtension = nullptr;
    QCheckBox* Cbx_WriteBOM = nullptr;
    TQuarvoButtonEdit* BtnEdit_PostProcXSLTFile = nullptr;
    // The open-file dialog of the post-processing file (the program's
    // unless a test answers).
    std::function<bool(QString& FileName)> OpenFile;

protected:
    void FillEdits() override;
};

class TYFRM_XML_Node : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_Node)
public:
    explicit TYFRM_XML_Node(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    QLineEdit* Edit_XMLTag = nullptr;
    QLineEdit* Edit_XMLText = nullptr;
    TYFRM_Collection* CollectionFrame = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_XML_Attribute : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_Attribute)
public:
    explicit TYFRM_XML_Attribute(QWidget* Parent = nullptr);
    QLineEdit* Edit_AttributeName = nullptr;
    QLineEdit* Edit_AttributeContent = nullptr;
};

class TYFRM_XML_TransformNode : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_TransformNode)
public:
    explicit TYFRM_XML_TransformNode(QWidget* Parent = nullptr);
    QLineEdit* Edit_SourceKey = nullptr;
    QLineEdit* Edit_DestKey = nullptr;
};

class TYFRM_XML_KeyListConfig : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_KeyListConfig)
public:
    explicit TYFRM_XML_KeyListConfig(QWidget* Parent = nullptr);
    TQuarvoButtonEdit* BtnEdit_FileName = nullptr;
    QComboBox* Cbx_TableNames = nullptr;
    QLineEdit* Edit_FldSourceKey = nullptr;
    QLineEdit* Edit_FldDestKey = nullptr;
    QLineEdit* Edit_FldListDescriptor = nullptr;
    std::function<bool(QString& FileName)> OpenFile;
    // Shows a database that cannot be read (a message box unless replaced).
    std::function<void(const QString& Message)> ShowError;

protected:
    void FillEdits() override;

private:
    void ReloadTables(bool Reload);
};

class TYFRM_XML_TransformItem : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_TransformItem)
public:
    explicit TYFRM_XML_TransformItem(QWidget* Parent = nullptr);
    QComboBox* CB_TransformType = nullptr;
    QCheckBox* Check_UseForExport = nullptr;
    // The kinds offered for the item, in the list's order.
    static QList<TTransformItemType> OfferedTypes(const TYClass_XML_TransformItem& Item);

protected:
    void FillEdits() override;
};

class TYFRM_XML_TransformItem_Simple : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_TransformItem_Simple)
public:
    explicit TYFRM_XML_TransformItem_Simple(QWidget* Parent = nullptr);
    QLineEdit* Edit_SourceTable = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QRadioButton* RB_Internal = nullptr;
    QRadioButton* RB_DBTable = nullptr;
    QLineEdit* Edit_ListName = nullptr;
    QLineEdit* Edit_Condition = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_XML_TransformItem_Table : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_TransformItem_Table)
public:
    explicit TYFRM_XML_TransformItem_Table(QWidget* Parent = nullptr);
    QLineEdit* Edit_SourceTable = nullptr;
    QRadioButton* RB_multiplySubnodes = nullptr;
    QRadioButton* RB_multiplySelf = nullptr;
    QLineEdit* Edit_RecordCondition = nullptr;
    QRadioButton* RB_QuarvoTable = nullptr;
    QRadioButton* RB_ExternalTable = nullptr;
    QCheckBox* Check_RecordsAvail = nullptr;
};

class TYFRM_XML_TransformItem_SLQ : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_TransformItem_SLQ)
public:
    explicit TYFRM_XML_TransformItem_SLQ(QWidget* Parent = nullptr);
    QComboBox* CB_SourceField = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_XML_TransformItem_SingleLayerQuery : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_TransformItem_SingleLayerQuery)
public:
    explicit TYFRM_XML_TransformItem_SingleLayerQuery(QWidget* Parent = nullptr);
    QLineEdit* ED_Conditions = nullptr;
    QLineEdit* Edit_DestKey = nullptr;
    QToolButton* Btn_DictionarySearch = nullptr;
    QToolButton* Btn_ResultList = nullptr;
    // The dictionary of the source field in the source table's structure,
    // or null (no field, no structure, no dictionary).
    IQuarvoDictionary* FieldDictionary() const;
    // The source field of the enclosing layer-query item and the source
    // table of the nearest enclosing table generator, while bound.
    QString m_SourceField;
    QString m_SourceTab;

protected:
    void FillEdits() override;
};

class TYFRM_XML_TransformItem_Macro : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_TransformItem_Macro)
public:
    explicit TYFRM_XML_TransformItem_Macro(QWidget* Parent = nullptr);
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* Edit_Condition = nullptr;
};

class TYFRM_XML_TransformItem_Coord : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_TransformItem_Coord)
public:
    explicit TYFRM_XML_TransformItem_Coord(QWidget* Parent = nullptr);
    QLineEdit* Edit_SourceEPSGMacro = nullptr;
    QLineEdit* Edit_XCoordMacro = nullptr;
    QLineEdit* Edit_YCoordMacro = nullptr;
    QLineEdit* Edit_ZCoordMacro = nullptr;
    QLineEdit* Edit_DestEPSGMacro = nullptr;
    QLineEdit* Edit_ListName = nullptr;
    QRadioButton* RB_Use3D = nullptr;
    QRadioButton* RB_Use2D = nullptr;
};

class TYFRM_XML_TransformItem_ColorSEP3 : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_TransformItem_ColorSEP3)
public:
    explicit TYFRM_XML_TransformItem_ColorSEP3(QWidget* Parent = nullptr);
    QRadioButton* RB_Color = nullptr;
    QRadioButton* RB_Mixture = nullptr;
    QLineEdit* Edit_ListName = nullptr;
};

class TYFRM_XML_TransformItem_GeneseSEP3 : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_TransformItem_GeneseSEP3)
public:
    explicit TYFRM_XML_TransformItem_GeneseSEP3(QWidget* Parent = nullptr);
    QLineEdit* Edit_ListName = nullptr;
};

class TYFRM_XML_TransformItem_WKTCoords : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_TransformItem_WKTCoords)
public:
    explicit TYFRM_XML_TransformItem_WKTCoords(QWidget* Parent = nullptr);
    QPlainTextEdit* Memo1 = nullptr;
};

class TYFRM_XML_TransformItem_TreeMatch : public TYFRM_XML_Frame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_XML_TransformItem_TreeMatch)
public:
    explicit TYFRM_XML_TransformItem_TreeMatch(QWidget* Parent = nullptr);
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* Edit_Separator = nullptr;
    QComboBox* Cbx_Dictionary = nullptr;
    QLineEdit* Edit_ListName = nullptr;

protected:
    void FillEdits() override;
};

std::span<const TQuarvoFrameClass* const> XmlTemplateFrameClasses();
