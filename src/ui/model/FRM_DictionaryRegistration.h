// The frames of the dictionary registration: one registered dictionary (its
// descriptor, display name, standard, option bits, the table and fields of
// a database dictionary, the object types that use it and where it is
// used), and the list of all of them with the button that makes empty files
// for every dictionary without one. A changed descriptor is carried through
// to the dictionary's file and to every field and parameter that names it.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QString>

#include <functional>
#include <memory>
#include <span>

class CheckListBinding;
class OptionBitsModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TQuarvoButtonEdit;
class TQuarvoCxTreeList;
class TYClass_DictionaryRegistration;
class TYClass_DictionaryRegistrationItem;
class TYClass_MeasurementDescription;
class TYClass_ObjectTypeDefinitions;
class TYClass_TranslationTypes;
class TYFRM_Collection;

// A descriptor that may name a dictionary file: 1 to 8 of A-Z and 0-9.
bool IsValidFileDescriptor(const QString& Descriptor);

// The 13 option bits of a registered dictionary, in bit order.
const OptionBitsModel& DictionaryRegistrationOptions();

// What a rename of a dictionary descriptor touches: the system library
// folder of its file, the definitions and the measurement description whose
// fields and parameters name it (each may be null), and what is saved once
// the references are rewritten.
struct TDictionaryRenameScope {
    QString SystemFolder;
    TYClass_ObjectTypeDefinitions* Definitions = nullptr;
    TYClass_MeasurementDescription* Description = nullptr;
    std::function<void()> Save;
};

// Renames in this order: the new descriptor is checked (1-8 of A-Z and 0-9,
// 4169) and both files must lie in the system library folder itself; the old
// file must exist (1044) and the new must not; the file is moved; the
// references are rewritten; the scope saves. Any failure after the move
// rewrites the references back and moves the file back before it passes on,
// so that nothing names a descriptor without its file.
void RenameDictionaryDescriptor(const TDictionaryRenameScope& Scope, const QString& OldDescriptor,
                                const QString& NewDescriptor);

class TYFRM_DictionaryRegistrationItem : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DictionaryRegistrationItem)
public:
    explicit TYFRM_DictionaryRegistrationItem(QWidget* Parent = nullptr);
    ~TYFRM_DictionaryRegistrationItem() override;

    // Remembers the descriptor, reads the object types and fills the option,
    // object-type and usage lists.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // A descriptor another item of the list has (case ignored) is refused
    // with 5532; a changed one must be a file descriptor (4169) and is then
    // carried through (RenameDictionaryDescriptor). A rename that fails puts
    // the item's descriptor back, tells why and leaves the frame invalid;
    // after a rename the frame takes the new descriptor as its own, so that
    // a second check does not move the file again.
    bool FrameIsValid(bool ShowErrorMessage) override;

    TYClass_DictionaryRegistrationItem* Item() const;
    void UpdateEnabling();
    // The empty file of this descriptor in the system library folder, when
    // there is none ("Fertig." afterwards).
    void CreateClick();
    void BuildUsageTree();

    // What the frame works on; null: the program's own.
    TYClass_ObjectTypeDefinitions* ObjectTypeDefinitions = nullptr;
    TYClass_MeasurementDescription* MeasurementDescription = nullptr;
    const TYClass_TranslationTypes* TranslationTypes = nullptr;

    QString FOldDesc;
    QStringList FObjectDescriptors;  // "name [descriptor]" of each object type

    QLineEdit* tbx_Desc = nullptr;
    TQuarvoButtonEdit* tbx_DisplayName = nullptr;
    QComboBox* ddl_TRC = nullptr;
    TQuarvoCxTreeList* clb_Options = nullptr;
    TQuarvoCxTreeList* clb_ObjectTypes = nullptr;
    TQuarvoCxTreeList* tl_Usage = nullptr;
    QCheckBox* cbx_IsDatabaseDictionary = nullptr;
    QWidget* pan_Database = nullptr;
    QLineEdit* tbx_DatabaseSource = nullptr;
    QLineEdit* tbx_DatabaseFieldCode = nullptr;
    QLineEdit* tbx_DatabaseFieldLong = nullptr;
    QLineEdit* tbx_DatabaseFieldNorm = nullptr;
    QPushButton* btn_GQWhere = nullptr;
    QLineEdit* tbx_VisibleCondition = nullptr;
    QLineEdit* tbx_ReloadTableStructureName = nullptr;
    QPushButton* btn_Create = nullptr;
    QWidget* pan_Lists = nullptr;
    QWidget* pan_Lower = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_ObjectTypeDefinitions* Definitions() const;
    TYClass_MeasurementDescription* Description() const;
    TYClass_DictionaryRegistration* OwnerRegistration() const;
    QString SystemFolder() const;
    void FillLists();
    void OptionChanged(class QTreeWidgetItem* Node);

    std::unique_ptr<CheckListBinding> FObjectTypes;
};

class TYFRM_DictionaryRegistrationItems : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DictionaryRegistrationItems)
public:
    explicit TYFRM_DictionaryRegistrationItems(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // Empty files for every registered dictionary without one, then "Fertig.".
    void CreateAllClick();

    QPushButton* btn_CreateAll = nullptr;
    TYFRM_Collection* CollectionFrame = nullptr;

protected:
    void FillEdits() override;
};

// The frames of this unit, for the model editors' start-up.
std::span<const TQuarvoFrameClass* const> DictionaryRegistrationFrameClasses();
