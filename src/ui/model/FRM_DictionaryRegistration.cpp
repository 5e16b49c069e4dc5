/*
 * Two property frames for registered dictionaries, and the rename that moves a dictionary's file
 * together with the references to it. SetPropertyClassObject fills the check lists and the usage
 * tree, FillEdits fills the edits, and from then on the edit handlers write straight into the
 * registration item. FInSetup is the state they share: while it is set, a change of a control
 * comes from filling and must not be written back. The descriptor is the exception to plain
 * write-through, because a file hangs on it: FOldDesc keeps the name the file has until
 * FrameIsValid has called RenameDictionaryDescriptor. The list frame hands its object to a
 * collection frame and adds the creation of the empty files.
 */
#include "ui/model/FRM_DictionaryRegistration.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_QuarvoTree.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/dictionaries/TYClass_YQWhere.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsHolder.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"
#include "ui/model/ModelCheckLists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_DictionaryRegistrationItem)
QUARVO_FRAME_IMPL(TYFRM_DictionaryRegistrationItems)

namespace {

// The captions are the program's fixed German texts, bit 0 first.
constexpr const char* kRegistrationOptionCaptions[] = {
    "Standardwörterbuch",
    "Wörterbuch für Rohrelemente",
    "Wörterbuch für Probenarten",
    "CODE, CODE_DB, CODE_LONG, DINKURZ dürfen nicht verändert werden",
    "Klammerschreibweise SEP3 - veranlasst speziellen Sysntaxcheck",
    "Nachgestellte Ziffern werden ausgewertet z.B.: fs4 (wobei nur fs im WB)",
    "unterstütze zusammengesetzte Kürzel (Farbe)",
    "Benutze CODE_DB für Konvertierungen",
    "erstes Trennzeichen teilt Haupt- und Nebenkomponente",
    "Klartexte sind in der Eingabe nicht erlaubt",
    "KA4-Syntaxprüfung, nur wenn Bit4 gesetzt",
    "Speicherformat: Quarvo-Class-XML",
    "Eingegebene Schlüssel müssen eindeutig sein",
};

// Item data role holding the bit number of an option row, so that OptionChanged reads the bit from
// the row and does not depend on its position.
constexpr int kRegistrationBitRole = Qt::UserRole + 7;
// Appended to the bare descriptor: COLOURS gives COLOURS.YSD.
const QString kRegistrationFileExtension = QStringLiteral(".YSD");

// The file of a descriptor when it lies in the folder itself; empty else.
QString RegistrationFileIn(const QString& Folder, const QString& Descriptor)
{
    // An empty folder has to be refused first, since QDir takes an empty path as the current
    // working directory and the file would then be looked for there.
    if (Folder.isEmpty() || !IsSafeDictionaryFileStem(Descriptor)) return QString();
    const QDir dir(Folder);
    const QString path = dir.filePath(Descriptor + kRegistrationFileExtension);
    // The parent of the finished path is compared with the folder. With /lib as folder, a
    // descriptor sub/X would have the parent /lib/sub, so the result is empty, and callers take an
    // empty path as a refusal.
    if (QFileInfo(path).absoluteDir().absolutePath() != dir.absolutePath()) return QString();
    return path;
}

// The nearest object of type T above the given one, or null. The search starts at the parent, so
// the object itself is not a candidate even when it is a T.
template <class T>
T* RegistrationAncestor(const TY_Quarvo* Object)
{
    for (TY_Quarvo* p = Object ? Object->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (auto* found = QuarvoCast<T>(p)) return found;
    return nullptr;
}

// The caption is decoded as UTF-8 because the callers pass literals with umlauts.
void RegistrationShowDone(const char* Caption)
{
    ShowMessageDlg(QStringLiteral("Fertig."), QString::fromUtf8(Caption), mtInformation);
}

}  // namespace

bool IsValidFileDescriptor(const QString& Descriptor)
{
    // The length counts UTF-16 units, which for the permitted characters is the number of letters:
    // ABCDEFGH passes, ABCDEFGHI does not.
    if (Descriptor.isEmpty() || Descriptor.size() > 8) return false;
    // Plain ranges instead of QChar::isUpper, which would also let capitals such as Ä through.
    for (const QChar c : Descriptor)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
    return true;
}

const OptionBitsModel& DictionaryRegistrationOptions()
{
    // Built at the first call and kept until the program ends, so the returned reference can be
    // held. The position of a caption in the array is its bit number: the fifth caption is bit 4,
    // value 16. Moving a caption would change the meaning of stored option words.
    static const OptionBitsModel model(kRegistrationOptionCaptions);
    return model;
}

void RenameDictionaryDescriptor(const TDictionaryRenameScope& Scope, const QString& OldDescriptor,
                                const QString& NewDescriptor)
{
    // The checks down to the move throw before anything is touched, so they need no undoing.
    if (!IsValidFileDescriptor(NewDescriptor)) throw EQuarvoError::CreateRes(4169);
    // The old descriptor goes through the path rule alone, not through the rule of 1 to 8
    // characters; an item whose name breaks the latter can still be renamed to a valid one.
    const QString oldFile = RegistrationFileIn(Scope.SystemFolder, OldDescriptor);
    const QString newFile = RegistrationFileIn(Scope.SystemFolder, NewDescriptor);
    // The message names the full path when there is one, otherwise the descriptor with its
    // extension.
    if (oldFile.isEmpty() || !QFileInfo(oldFile).isFile())
        throw EQuarvoError::CreateResFmt(
            1044, {oldFile.isEmpty() ? OldDescriptor + kRegistrationFileExtension : oldFile});
    if (newFile.isEmpty() || QFileInfo::exists(newFile))
        throw EQuarvoError::CreateResFmt(5532, {NewDescriptor});
    // The move is done through a QFile object so that errorString can tell the reason when it
    // fails.
    QFile file(oldFile);
    if (!file.rename(newFile))
        throw EQuarvoError::CreateStr(QStringLiteral("%1: %2").arg(oldFile, file.errorString()));
    // Used in both directions, forward after the move and backward on failure. A null member of
    // the scope is passed over.
    const auto rewrite = [&Scope](const QString& From, const QString& To) {
        if (Scope.Definitions) Scope.Definitions->ObjectType_ChangeDictionaryItemDescriptor(From, To);
        if (Scope.Description) Scope.Description->DICT_ChangeDictionaryItemDescriptor(From, To);
    };
    // The block begins after the move, so the handler can take it that the file already has its
    // new name.
    try {
        rewrite(OldDescriptor, NewDescriptor);
        // Saving comes last, so that what is written already holds the new descriptor. An
        // exception from it undoes the move and the references.
        if (Scope.Save) Scope.Save();
    } catch (...) {
        // The new descriptor had no file and no registration, so nothing
        // named it before: turning it back gives the references as they were.
        QFile::rename(newFile, oldFile);
        rewrite(NewDescriptor, OldDescriptor);
        // Rethrown unchanged, so the type survives and FrameIsValid can catch an EQuarvoError and
        // show its message.
        throw;
    }
}

// ---- TYFRM_DictionaryRegistrationItem ---------------------------------------------------------

TYFRM_DictionaryRegistrationItem::TYFRM_DictionaryRegistrationItem(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // Sets the object name and hands the same pointer back with its own type, so a control is
    // created, named and stored in one statement.
    const auto named = [](auto* W, const char* Name) {
        W->setObjectName(QLatin1String(Name));
        return W;
    };
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    tbx_Desc = named(new QLineEdit(this), "tbx_Desc");
    // The upper length IsValidFileDescriptor accepts. Which characters are permitted is left to
    // the check in FrameIsValid.
    tbx_Desc->setMaxLength(8);
    top->addRow(GetResStringColon(3669), tbx_Desc);
    tbx_DisplayName = named(new TQuarvoButtonEdit(this), "tbx_DisplayName");
    tbx_DisplayName->SetButtonGlyph(btglyph_3Dots);
    top->addRow(GetResStringColon(5519), tbx_DisplayName);
    ddl_TRC = named(new QComboBox(this), "ddl_TRC");
    top->addRow(GetResStringColon(4982), ddl_TRC);
    layout->addLayout(top);

    pan_Lists = named(new QWidget(this), "pan_Lists");
    auto* lists = new QHBoxLayout(pan_Lists);
    lists->setContentsMargins(0, 0, 0, 0);
    clb_Options = named(new TQuarvoCxTreeList(pan_Lists), "clb_Options");
    clb_Options->AddColumn(7081, -1);
    clb_Options->setRootIsDecorated(false);
    lists->addWidget(clb_Options, 2);
    clb_ObjectTypes = named(new TQuarvoCxTreeList(pan_Lists), "clb_ObjectTypes");
    clb_ObjectTypes->PrepareAsCheckListBox(1982, Qt::AscendingOrder);
    // With sorting on, Qt would move rows as their data changes, also while the user ticks them.
    // The order is made once, by the Sort call in FillLists.
    clb_ObjectTypes->setSortingEnabled(false);
    lists->addWidget(clb_ObjectTypes, 1);
    layout->addWidget(pan_Lists, 1);
    tl_Usage = named(new TQuarvoCxTreeList(this), "tl_Usage");
    tl_Usage->AddColumn(8724, 260);
    tl_Usage->AddColumn(3669, 120);
    layout->addWidget(tl_Usage, 1);

    pan_Lower = named(new QWidget(this), "pan_Lower");
    auto* lower = new QVBoxLayout(pan_Lower);
    lower->setContentsMargins(0, 0, 0, 0);
    cbx_IsDatabaseDictionary =
        named(new QCheckBox(GetResString(5591), pan_Lower), "cbx_IsDatabaseDictionary");
    lower->addWidget(cbx_IsDatabaseDictionary);
    pan_Database = named(new QWidget(pan_Lower), "pan_Database");
    auto* db = new QFormLayout(pan_Database);
    db->setContentsMargins(0, 0, 0, 0);
    tbx_DatabaseSource = named(new QLineEdit(pan_Database), "tbx_DatabaseSource");
    db->addRow(GetResStringColon(2475), tbx_DatabaseSource);
    tbx_DatabaseFieldCode = named(new QLineEdit(pan_Database), "tbx_DatabaseFieldCode");
    db->addRow(GetResString(2476), tbx_DatabaseFieldCode);
    tbx_DatabaseFieldLong = named(new QLineEdit(pan_Database), "tbx_DatabaseFieldLong");
    db->addRow(GetResString(2477), tbx_DatabaseFieldLong);
    tbx_DatabaseFieldNorm = named(new QLineEdit(pan_Database), "tbx_DatabaseFieldNorm");
    db->addRow(GetResString(2804), tbx_DatabaseFieldNorm);
    btn_GQWhere = named(new QPushButton(GetResString(1948), pan_Database), "btn_GQWhere");
    db->addRow(QString(), btn_GQWhere);
    tbx_VisibleCondition = named(new QLineEdit(pan_Database), "tbx_VisibleCondition");
    db->addRow(GetResString(8699), tbx_VisibleCondition);
    tbx_ReloadTableStructureName = named(new QLineEdit(pan_Database), "tbx_ReloadTableStructureName");
    db->addRow(QStringLiteral("Refresh ") + GetResString(2475), tbx_ReloadTableStructureName);
    lower->addWidget(pan_Database);
    btn_Create =
        named(new QPushButton(QStringLiteral("Wörterbuch leer herstellen"), pan_Lower), "btn_Create");
    lower->addWidget(btn_Create, 0, Qt::AlignLeft);
    layout->addWidget(pan_Lower);
    resize(640, 620);

    // The binding needs the finished tree list, so it is made after the controls. Key in its
    // callbacks is the descriptor of the object type, as FillLists passes it to AddNode.
    FObjectTypes = std::make_unique<CheckListBinding>(clb_ObjectTypes);
    // Ticks set while the list is being filled must not add or remove entries in the definitions.
    FObjectTypes->Blocked = [this] { return FInSetup; };
    // The item and the definitions are looked up at the time of the tick, not captured, because
    // the frame can be given another object later. The usage tree shows what was just changed and
    // is built anew.
    FObjectTypes->Add = [this](const QString& Key) {
        TYClass_ObjectTypeDefinitions* defs = Definitions();
        if (!defs || !Item()) return;
        defs->DoObjectTypeDictionary(Key, Item()->Descriptor(), otd_Add);
        BuildUsageTree();
    };
    FObjectTypes->Remove = [this](const QString& Key) {
        TYClass_ObjectTypeDefinitions* defs = Definitions();
        if (!defs || !Item()) return;
        defs->DoObjectTypeDictionary(Key, Item()->Descriptor(), otd_Delete);
        BuildUsageTree();
    };

    // The check box of an option sits in column 0; changes in other columns do not concern the
    // item.
    connect(clb_Options, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Node, int Column) {
        if (Column == 0) OptionChanged(Node);
    });
    // Stored exactly as typed, even when it is no valid file descriptor yet. A check at this point
    // would reject half-typed names; FrameIsValid decides later, with FOldDesc as the name to go
    // back to.
    connect(tbx_Desc, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Item()) return;
        Item()->SetDescriptor(Text);
    });
    connect(tbx_DisplayName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Item() || !Item()->DisplayName_LocalizeStrings()) return;
        Item()->DisplayName_LocalizeStrings()->SetUIString(Text);
        RefreshClassName();
    });
    // The dialog opens just under the edit, 5 pixels in and 4 below its lower edge: for an edit 24
    // high that is the local point (5, 28). It works on the item's own strings, so after a
    // confirmed change the edits are filled again from the item.
    connect(tbx_DisplayName, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!Item() || !Item()->DisplayName_LocalizeStrings()) return;
        const QPoint at = tbx_DisplayName->mapToGlobal(QPoint(5, tbx_DisplayName->height() + 4));
        if (!EditLocalizeStringsDlg(GetResString(1880), *Item()->DisplayName_LocalizeStrings(), at)) return;
        SetupEdits();
        RefreshClassName();
    });
    // The index is -1 when the combo box has been emptied, as FillEdits does before refilling it.
    // What is stored is the value behind the entry, not its position.
    connect(ddl_TRC, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (FInSetup || !Item() || Index < 0) return;
        Item()->SetClassLanguage(quint16(SelectedValue(ddl_TRC, Index + 1)));
    });
    // The item is set first, since UpdateEnabling reads the flag from the item and not from the
    // check box.
    connect(cbx_IsDatabaseDictionary, &QCheckBox::toggled, this, [this](bool On) {
        if (FInSetup || !Item()) return;
        Item()->SetIsDatabaseDictionary(On);
        UpdateEnabling();
    });
    // Connects an edit to a setter of the item and stores the text without outer blanks; the edit
    // itself keeps what was typed. The inner lambda copies the setter, because it outlives this
    // constructor.
    const auto trimmed = [this](QLineEdit* Edit,
                                void (TYClass_DictionaryRegistrationItem::*Set)(const QString&)) {
        connect(Edit, &QLineEdit::textChanged, this, [this, Set](const QString& Text) {
            if (FInSetup || !Item()) return;
            (Item()->*Set)(Text.trimmed());
        });
    };
    trimmed(tbx_DatabaseSource, &TYClass_DictionaryRegistrationItem::SetDatabaseSource);
    trimmed(tbx_DatabaseFieldCode, &TYClass_DictionaryRegistrationItem::SetDatabaseFieldCode);
    trimmed(tbx_DatabaseFieldLong, &TYClass_DictionaryRegistrationItem::SetDatabaseFieldLong);
    trimmed(tbx_DatabaseFieldNorm, &TYClass_DictionaryRegistrationItem::SetDatabaseFieldNorm);
    // This text and the next belong to the option object of the item, which may be null, so they
    // cannot go through the helper above.
    connect(tbx_VisibleCondition, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Item() || !Item()->DRI_DBOption()) return;
        Item()->DRI_DBOption()->SetVisibleCondition(Text.trimmed());
    });
    connect(tbx_ReloadTableStructureName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !Item() || !Item()->DRI_DBOption()) return;
        Item()->DRI_DBOption()->SetReloadTableStructureName(Text.trimmed());
    });
    // The condition object is edited in place by the dialog, which is why nothing is read back
    // afterwards. It opens 2 pixels to the right of the button.
    connect(btn_GQWhere, &QPushButton::clicked, this, [this] {
        if (!Item() || !Item()->DRI_DBOption() || !Item()->DRI_DBOption()->YQWhere()) return;
        const QPoint at = btn_GQWhere->mapToGlobal(QPoint(btn_GQWhere->width() + 2, 2));
        ShowPropertiesDlg(Item()->DRI_DBOption()->YQWhere(), GetResStringColon(1948), nullptr, at,
                          ewpt_TopLeft, {}, -1, -1, -1, nullptr);
    });
    // An exception must not leave a slot and run through Qt's event loop, so it is caught here and
    // given to the application's handler.
    connect(btn_Create, &QPushButton::clicked, this, [this] {
        try {
            CreateClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
}

// Defined here and not in the header, where CheckListBinding is just declared: the unique_ptr
// needs the complete type to delete it.
TYFRM_DictionaryRegistrationItem::~TYFRM_DictionaryRegistrationItem() = default;

// Null when the frame has no object or one of another type. The handlers ask anew each time they
// run and do nothing on null.
TYClass_DictionaryRegistrationItem* TYFRM_DictionaryRegistrationItem::Item() const
{
    return QuarvoCast<TYClass_DictionaryRegistrationItem>(GetPropertyClassObject());
}

// The definitions set on the frame go before the program's own. The result can still be null, and
// callers test for it.
TYClass_ObjectTypeDefinitions* TYFRM_DictionaryRegistrationItem::Definitions() const
{
    return ObjectTypeDefinitions ? ObjectTypeDefinitions : QuarvoObjectTypeDefinitions();
}

TYClass_MeasurementDescription* TYFRM_DictionaryRegistrationItem::Description() const
{
    return MeasurementDescription ? MeasurementDescription : QuarvoMeasurementDescription();
}

// Null for an item that does not hang under a registration, for example a copy being edited;
// CreateClick then falls back to the global one.
TYClass_DictionaryRegistration* TYFRM_DictionaryRegistrationItem::OwnerRegistration() const
{
    return RegistrationAncestor<TYClass_DictionaryRegistration>(Item());
}

// The folder of the owning registration, else that of the global one. When both give none the
// result is empty, RegistrationFileIn then yields no path, and renaming or creating is refused.
QString TYFRM_DictionaryRegistrationItem::SystemFolder() const
{
    if (const TYClass_DictionaryRegistration* owner = OwnerRegistration())
        if (!owner->SystemFolder().isEmpty()) return owner->SystemFolder();
    const TYClass_DictionaryRegistration* global = QuarvoGlobalDictionaryRegistration();
    return global ? global->SystemFolder() : QString();
}

void TYFRM_DictionaryRegistrationItem::SetPropertyClassObject(TY_Quarvo* AProperty,
                                                              QObject* AParentFrameHandler)
{
    // The base class has to take the object first, because Item() below reads it from there.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The name the file has now. FrameIsValid compares with it to see whether a rename is due.
    FOldDesc = Item() ? Item()->Descriptor() : QString();
    FObjectDescriptors.clear();
    if (const TYClass_ObjectTypeDefinitions* defs = Definitions()) {
        std::vector<TYClass_ObjectType*> types;
        defs->GetObjectTypes(types);
        for (const TYClass_ObjectType* type : types)
            FObjectDescriptors << type->DisplayNameCLDefault() + QStringLiteral(" [") + type->Descriptor() +
                                      u']';
    }
    // Filled under the guard, so the ticks set by the program are not taken for the user's.
    InSetupGuard([this] { FillLists(); });
}

void TYFRM_DictionaryRegistrationItem::FillLists()
{
    {
        // Setting the check states raises itemChanged. The blocker ends with this scope, before
        // the object types are filled.
        const QSignalBlocker block(clb_Options);
        clb_Options->clear();
        const OptionBitsModel& options = DictionaryRegistrationOptions();
        // Without an item the word is 0 and the rows appear unticked. A word of 16 ticks the fifth
        // row, bit 4.
        const quint32 word = Item() ? Item()->Options() : 0;
        for (int bit = 0; bit < options.Count(); ++bit) {
            auto* node = new QTreeWidgetItem(clb_Options, QStringList(options.Caption(bit)));
            node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
            node->setData(0, kRegistrationBitRole, bit);
            node->setCheckState(0, OptionBitsModel::IsSet(word, bit) ? Qt::Checked : Qt::Unchecked);
        }
    }
    FObjectTypes->Clear();
    TYClass_ObjectTypeDefinitions* defs = Definitions();
    if (defs && Item()) {
        std::vector<TYClass_ObjectType*> types;
        defs->GetObjectTypes(types);
        for (TYClass_ObjectType* type : types) {
            // otd_Find asks whether the type's list names the dictionary; the answer becomes the
            // tick of the row.
            const bool uses =
                defs->DoObjectTypeDictionary(type->Descriptor(), Item()->Descriptor(), otd_Find);
            FObjectTypes->AddNode(type->DisplayNameCLDefault() + QStringLiteral(" [") + type->Descriptor() +
                                      u']',
                                  type->Descriptor(), type->GetImageIndex(), uses);
        }
        FObjectTypes->Sort();
    }
    BuildUsageTree();
}

// Called when the lists are filled and after an object type is ticked or unticked. Without an item
// the tree stays empty.
void TYFRM_DictionaryRegistrationItem::BuildUsageTree()
{
    tl_Usage->clear();
    const TYClass_DictionaryRegistrationItem* item = Item();
    if (!item) return;
    // A temporary tree that collects the usages and is then turned into rows; the pointer releases
    // its hold on it at the end of the method.
    QuarvoPtr<TYClass_QuarvoTree> tree = TY_Quarvo::CreateRoot<TYClass_QuarvoTree>();
    // With a measurement description the usages come from it and the definitions together; without
    // one, from the definitions alone, searched by descriptor.
    if (const TYClass_MeasurementDescription* description = Description())
        description->DICT_DictionaryUsageTree(item, *tree, false, Definitions());
    else if (const TYClass_ObjectTypeDefinitions* defs = Definitions())
        defs->DICT_DictionaryUsageTree(item->Descriptor(), *tree);
    tl_Usage->BuildFromQuarvoTree(tree.get(), TreeBuildOption(ytbo_NameDescriptor));
    tl_Usage->expandAll();
}

// Runs at the first setup and again after the display name dialog, so it has to cope with controls
// that are already filled.
void TYFRM_DictionaryRegistrationItem::FillEdits()
{
    TYClass_DictionaryRegistrationItem* item = Item();
    if (!item) return;
    tbx_DisplayName->setText(item->DisplayNameCLDefault());
    tbx_Desc->setText(item->Descriptor());
    // Emptied first, otherwise a second run would append the translation types again.
    ddl_TRC->clear();
    const TYClass_TranslationTypes& types =
        TranslationTypes ? *TranslationTypes : QuarvoTranslationTypeCatalogue();
    // Catalogue entries that are null are left out, so a position in the combo box need not equal
    // the catalogue index. That is why the ID is attached to the entry and the selection goes by
    // value.
    for (int i = 0; i < types.Count(); ++i)
        if (const TYClass_TranslationType* t = types.Type(i))
            AddValueItem(ddl_TRC, t->TranslationName(), t->TranslationID());
    SelectValueItem(ddl_TRC, item->ClassLanguage());
    cbx_IsDatabaseDictionary->setChecked(item->IsDatabaseDictionary());
    tbx_DatabaseSource->setText(item->DatabaseSource());
    tbx_DatabaseFieldCode->setText(item->DatabaseFieldCode());
    tbx_DatabaseFieldLong->setText(item->DatabaseFieldLong());
    tbx_DatabaseFieldNorm->setText(item->DatabaseFieldNorm());
    if (const TYClass_DRI_DBOption* db = item->DRI_DBOption()) {
        tbx_VisibleCondition->setText(db->VisibleCondition());
        tbx_ReloadTableStructureName->setText(db->ReloadTableStructureName());
    }
    // Comes last and takes its decision from the item.
    UpdateEnabling();
}

void TYFRM_DictionaryRegistrationItem::UpdateEnabling()
{
    const TYClass_DictionaryRegistrationItem* item = Item();
    if (!item) return;
    // This panel lies inside pan_Lower, and Qt keeps children of a disabled parent disabled. So
    // the database fields can be edited when the item is a database dictionary and pan_Lower is
    // enabled as well.
    pan_Database->setEnabled(item->IsDatabaseDictionary());
    // A dictionary of a ground-description configuration belongs to that
    // configuration: shown, never changed here.
    const bool own = !item->Dic_UGLDict();
    // The casts give the list one element type, which the loop over a braced list needs.
    for (QWidget* w : {static_cast<QWidget*>(pan_Lists), static_cast<QWidget*>(tl_Usage),
                       static_cast<QWidget*>(pan_Lower), static_cast<QWidget*>(tbx_Desc),
                       static_cast<QWidget*>(ddl_TRC), static_cast<QWidget*>(tbx_DisplayName)})
        w->setEnabled(own);
}

// Changes one bit and leaves the others as they are: with options 16, ticking bit 12 gives 16 +
// 4096 = 4112, and unticking bit 4 then leaves 4096.
void TYFRM_DictionaryRegistrationItem::OptionChanged(QTreeWidgetItem* Node)
{
    TYClass_DictionaryRegistrationItem* item = Item();
    if (FInSetup || !item) return;
    const int bit = Node->data(0, kRegistrationBitRole).toInt();
    item->SetOptions(OptionBitsModel::With(item->Options(), bit, Node->checkState(0) == Qt::Checked));
}

void TYFRM_DictionaryRegistrationItem::CreateClick()
{
    const TYClass_DictionaryRegistrationItem* item = Item();
    if (!item) return;
    const QString folder = SystemFolder();
    // Two conditions: the name must have the form of a file descriptor, and the folder must give a
    // path for it. An empty folder therefore ends in the same message.
    if (!IsValidFileDescriptor(item->Descriptor()) ||
        RegistrationFileIn(folder, item->Descriptor()).isEmpty()) {
        ShowMessageDlgRes(4169, 2787, mtError);
        return;
    }
    TYClass_DictionaryRegistration* registration = OwnerRegistration();
    if (!registration) registration = QuarvoGlobalDictionaryRegistration();
    if (!registration) return;
    // The registration makes files for its own items: an item of a copy
    // edited here is found by its descriptor there.
    if (!registration->GetRegistrationItemByDescriptor(item->Descriptor())) return;
    // The descriptor limits the call to this one dictionary. The message afterwards appears
    // whenever the call returns without an exception, also if the file was there before.
    registration->CreateEmptyFiles(folder, item->Descriptor());
    RegistrationShowDone("Wörterbüch erstellen");
}

// Besides checking, this carries out the rename, so a call can move a file and save. The order is
// fixed: uniqueness first, then the comparison with FOldDesc, then the rename.
bool TYFRM_DictionaryRegistrationItem::FrameIsValid(bool ShowErrorMessage)
{
    TYClass_DictionaryRegistrationItem* item = Item();
    if (!item) return true;
    const QString desc = item->Descriptor();
    // An item outside a list has no neighbours to clash with, so the search is skipped.
    if (const auto* items = QuarvoCast<TYClass_DictionaryRegistrationItems>(item->ParentQuarvo)) {
        for (int i = 0; i < items->Count(); ++i) {
            const TYClass_DictionaryRegistrationItem* other = items->ItemAt(i);
            // The item is passed over by address, as it would always match itself. Case is
            // ignored, so colours clashes with COLOURS.
            if (other == item || other->Descriptor().compare(desc, Qt::CaseInsensitive) != 0) continue;
            if (ShowErrorMessage) ShowMessageDlgResFmt(5532, TY_VarArgs{desc}, mtError, 2787);
            return false;
        }
    }
    // Without a remembered name, or with the same one, there is no file to move.
    if (FOldDesc.isEmpty() || FOldDesc == desc) return true;
    TDictionaryRenameScope scope;
    scope.SystemFolder = SystemFolder();
    TYClass_ObjectTypeDefinitionsHolder* holder =
        RegistrationAncestor<TYClass_ObjectTypeDefinitionsHolder>(item);
    // The holder's definitions go before those of the frame, since it is the holder that is saved
    // afterwards and it must contain the rewritten references.
    scope.Definitions =
        holder && holder->ObjectTypeDefinitions() ? holder->ObjectTypeDefinitions() : Definitions();
    scope.Description = Description();
    TYClass_DictionaryRegistration* owner = OwnerRegistration();
    // Called from within the rename, after the references are rewritten. Structures are saved
    // first, then the registration; whichever of the two is missing is left out.
    scope.Save = [owner, holder, folder = scope.SystemFolder] {
        if (holder) holder->SaveStructures(folder);
        if (owner) owner->SaveDictionaryRegistration(folder);
    };
    try {
        RenameDictionaryDescriptor(scope, FOldDesc, desc);
    } catch (const EQuarvoError& e) {
        // Nothing was renamed: the item keeps the descriptor its file has.
        item->SetDescriptor(FOldDesc);
        // The item has its old name back already; the guard keeps the edit's change signal from
        // writing to it again.
        InSetupGuard([this] { tbx_Desc->setText(FOldDesc); });
        if (ShowErrorMessage) ShowMessageDlg(e.Message(), GetResString(2787), mtError);
        return false;
    }
    // Must come before FOldDesc is overwritten, because the dictionary is unloaded under its old
    // name.
    if (owner) owner->UnLoadDictionary(FOldDesc);
    FOldDesc = desc;
    return true;
}

// ---- TYFRM_DictionaryRegistrationItems --------------------------------------------------------

TYFRM_DictionaryRegistrationItems::TYFRM_DictionaryRegistrationItems(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    btn_CreateAll = new QPushButton(QStringLiteral("Alle Wörterbücher leer erzeugen"), this);
    btn_CreateAll->setObjectName(QStringLiteral("btn_CreateAll"));
    layout->addWidget(btn_CreateAll, 0, Qt::AlignLeft);
    // The sub-frame is made from its frame class and comes back as a general type. The cast relies
    // on the class named in this call.
    CollectionFrame = static_cast<TYFRM_Collection*>(CreatePropertySubFrame(
        TYFRM_Collection::QFrameClass, this, this, QStringLiteral("CollectionFrame"), 0, 0));
    layout->addWidget(CollectionFrame, 1);
    resize(460, 360);
    connect(btn_CreateAll, &QPushButton::clicked, this, [this] {
        try {
            CreateAllClick();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
}

void TYFRM_DictionaryRegistrationItems::SetPropertyClassObject(TY_Quarvo* AProperty,
                                                               QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The collection frame works on the same object, so the list and this frame show one and the
    // same collection.
    CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

// This frame has no edits of its own; the contents are those of the collection frame.
void TYFRM_DictionaryRegistrationItems::FillEdits()
{
    CollectionFrame->SetupEdits();
}

void TYFRM_DictionaryRegistrationItems::CreateAllClick()
{
    // The search goes upwards from the list, with the global registration as the fallback.
    TYClass_DictionaryRegistration* registration =
        RegistrationAncestor<TYClass_DictionaryRegistration>(GetPropertyClassObject());
    if (!registration) registration = QuarvoGlobalDictionaryRegistration();
    if (!registration) return;
    // A registration without a folder of its own uses that of the global one, the same order as in
    // the frame of a single item.
    QString folder = registration->SystemFolder();
    if (folder.isEmpty() && QuarvoGlobalDictionaryRegistration())
        folder = QuarvoGlobalDictionaryRegistration()->SystemFolder();
    // The registration's own path rule leaves out descriptors that name no
    // plain file of the folder.
    registration->CreateEmptyFiles(folder, QString());
    RegistrationShowDone("Wörterbücher erstellen");
}

// The array is static, so the returned span stays valid after the call. A new frame class of this
// unit has to be entered here to be handed out.
std::span<const TQuarvoFrameClass* const> DictionaryRegistrationFrameClasses()
{
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_DictionaryRegistrationItem::QFrameClass,
        &TYFRM_DictionaryRegistrationItems::QFrameClass,
    };
    return frames;
}
