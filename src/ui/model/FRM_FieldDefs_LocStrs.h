// The fields of a table structure as one grid: one row per field definition
// in the columns of the built-in structure "LOCSTRS", the option bits behind
// a cell button, the display units of a floating-point field, the dictionary
// input type of a dictionary field, and the translations of the focused
// field's long name.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPointer>

#include <functional>
#include <span>

class QToolButton;
class TQuarvoCxGrid;
class TQuarvoCxViewSettingsController;
class TYClass_FieldDef;
class TYClass_FieldDefs;
class TYClass_Record;
class TYClass_Table;
class TYFRM_LocalizeStrings;

class TYFRM_FieldDefs_LocStrs : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_FieldDefs_LocStrs)
public:
    explicit TYFRM_FieldDefs_LocStrs(QWidget* Parent = nullptr);
    ~TYFRM_FieldDefs_LocStrs() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // Names (8616 invalid, 5148 reserved) and display units of "m" and "cm"
    // fields (9354); on success the definitions are ordered by position.
    bool FrameIsValid(bool ShowErrorMessage) override;
    void SetFrameEditMode(bool EditMode) override;

    // The grid's row rule: the trimmed name in upper case must be a valid
    // field name (8616) and no reserved object field name (5148); empty
    // when it passes, else the message. Name becomes the normalised name.
    static QString CheckRowName(QString& Name, int& MessageID);

    TQuarvoCxGrid* Grid() const { return FGrid; }
    TYClass_Table* Table() const { return FTable.get(); }
    TYFRM_LocalizeStrings* LocalizeFrame() const { return FLocalize; }
    QToolButton* spd_Delete = nullptr;
    QToolButton* spd_Unit = nullptr;
    QToolButton* spd_DictionaryInput = nullptr;

    // The dialogs the frame opens (the program's; tests put their own): the
    // options of a field, the display units of a field (true after OK), and
    // the choice of a dictionary input type (Index in and out).
    std::function<bool(const QString& Caption, const QStringList& Captions, quint32& Options)> EditOptions;
    std::function<bool(TYClass_FieldDef& Field, const QString& Caption, bool ReadOnly)> EditUnits;
    std::function<bool(quint32 CaptionID, const QStringList& Names, int& Index, QPoint At)> ChooseName;

    void DeleteFocused();
    void EditFocusedUnits();
    void ChooseFocusedInputType();
    // Writes the rows back into the definitions, positions renumbered 1..n.
    void WriteBack();

private:
    TYClass_FieldDefs* FieldDefs() const;
    void Build();
    void InstallHandlers();
    void FocusChanged(TYClass_Record* Record);
    void FreeLocalize();
    TYClass_Record* FocusedRecord() const;

    QWidget* FClient = nullptr;
    QWidget* pan_Localize = nullptr;
    TQuarvoCxViewSettingsController* FViewSettings = nullptr;
    TQuarvoCxGrid* FGrid = nullptr;
    QuarvoPtr<TYClass_Table> FTable;
    QPointer<TYFRM_LocalizeStrings> FLocalize;
    bool FIsEditMode = true;
};

std::span<const TQuarvoFrameClass* const> FieldDefsFrameClasses();
