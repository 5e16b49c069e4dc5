// The registration dialog: the program's document-description object types
// and those registered in the database; "Register" brings one into the
// database (the document tables checked or made first, outside any data
// transaction, then the type's registration and its description table).
#pragma once

#include "core/TY_Quarvo.h"

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <functional>

class QPushButton;
class QTreeWidget;
class TQuarvoDocumentStore;
class TQuarvoMaskEditor;
class TYClass_Database;
class TYClass_QuarvoEditObject;
class TYClass_TableStructure;

class TDlgAddADCReg : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDlgAddADCReg(TYClass_Database& Database, TQuarvoDocumentStore& Store, const QString& VisibleTypes,
                  QWidget* Parent = nullptr);
    qint32 GetHelpID() const override { return 2023; }
    // The object types to offer (descriptors, comma or blank separated);
    // empty: all.
    QString VisibleTypes;
    QTreeWidget* SysTypes = nullptr;
    QTreeWidget* DBTypes = nullptr;
    QPushButton* BTReg = nullptr;
    QPushButton* ButtonOK = nullptr;
    void Fill();
    // Registers the type; false when it was registered already (2851) or
    // the registration failed (shown).
    bool Register(const QString& Descriptor);
    std::function<void(std::exception_ptr)> ShowError;

private:
    TYClass_Database& FDatabase;
    TQuarvoDocumentStore& FStore;
};

void ExecuteAddADCReg(TYClass_Database& Database, TQuarvoDocumentStore& Store, const QString& VisibleTypes,
                      QWidget* Parent = nullptr);
// Whether the database has document-description object types.
bool ADC_DatabaseHasDescriptionTypes(TYClass_Database& Database);
// The database's document-description types into a two-column list (name,
// descriptor; the descriptor also as the item's user data), only those of
// Visible when it is not empty (separated by ",", ";" or blanks).
void ADC_FillDatabaseDescriptionTypes(QTreeWidget& List, TYClass_Database& Database, const QString& Visible);
// The description structure of a document-description type of the
// database, or null.
const TYClass_TableStructure* ADC_DescriptionStructure(TYClass_Database& Database, const QString& Descriptor);
// The dictionaries the description type's fields use, loaded with the check
// that the type is installed (raises when it is not); nothing without the
// database's object types.
void ADC_LoadDescriptionDictionaries(TYClass_Database& Database, const QString& Descriptor);
// The description type's field-change and validation rules on a mask
// editor of its record, through an edit object of the type that Rules
// receives (it must outlive the editor's use of the hooks); nothing without
// the database's object types.
void ADC_BindDescriptionRules(TQuarvoMaskEditor& Editor, QuarvoPtr<TYClass_QuarvoEditObject>& Rules,
                              TYClass_Database& Database, const QString& Descriptor);
