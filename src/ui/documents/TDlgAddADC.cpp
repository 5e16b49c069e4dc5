/*
 * Leads the user through adding documents to an object's archive, or replacing one of them, in two
 * steps. Step 1 picks a kind and a source, which are collected in DocumentItem; Next() checks
 * them, loads the bytes for storage in the database and turns to step 2. There the chosen
 * description type gets a table and a mask editor bound to that table's record. Ok() posts the
 * editor, builds one entry for each accepted further file and then one for the main document, and
 * hands them to FStore together. An empty ADC_TYPE in DocumentItem means that no document is
 * chosen yet, and the labels, the OK button and Next() rely on it.
 */
#include "ui/documents/TDlgAddADC.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYClass_DatabaseSettingsDocuments.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "documents/model/TQuarvoDocumentStore.h"
#include "documents/model/TYClass_ADC_NewDocument.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "ui/documents/Quarvo_DocumentManagerRules.h"
#include "ui/documents/TDlgAddADCReg.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/frames/Y3FrameDialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <vector>

namespace {

QString AddRes(quint32 ID)
{
    return GetResString(ID);
}

// Null stands for a database without settings or without document settings. Callers read that as
// no restriction: the URL, link and NULL kinds stay allowed and unregistered types are not refused
// on that ground.
const TYClass_DatabaseSettingsDocuments* DocumentSettings(const TYClass_Database& Database)
{
    const TYClass_DatabaseSettings* settings = Database.Settings();
    return settings ? settings->GetDocumentSettings() : nullptr;
}

}  // namespace

TDlgAddADC::TDlgAddADC(TYClass_Database& ADatabase, TQuarvoDocumentStore& Store,
                       TYClass_DocumentsOfObject& Owner, TYClass_DocumentStructureNode* AFolder,
                       TYClass_DocumentItem* OldItem, QWidget* Parent)
    : TQuarvoDlgForm(Parent), Database(ADatabase), DocumentsOfObject(Owner), Folder(AFolder),
      OldDocumentItem(OldItem), FStore(Store)
{
    // The presence of an old item switches the whole dialog to replacing: one file instead of
    // several, the old name kept, and the old document deleted after the new one is stored.
    DoExchange = OldItem != nullptr;
    DocumentItem = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
    setWindowTitle(AddRes(DoExchange ? 2924 : 2856));
    auto* top = new QVBoxLayout(this);
    Steps = new QStackedWidget(this);
    top->addWidget(Steps, 1);

    auto* step1 = new QGroupBox(AddRes(2845) + QStringLiteral(" 1: ") + AddRes(2846));
    auto* grid = new QGridLayout(step1);
    Kinds = new QButtonGroup(this);
    // The order of this table matters. A button's position becomes its ID in Kinds, which is cast
    // to TADCAddType on a click and used by ChooseKind() to find the button again, so the entries
    // must follow the order of that enumeration.
    const std::pair<QRadioButton**, quint32> kinds[] = {{&RBFile, 2523}, {&RBGrafik, 2959}, {&RBLayout, 5939},
                                                        {&RBURL, 2919},  {&RBADCL, 2198},   {&RBNULL, 2920},
                                                        {&RBNew, 1661}};
    int row = 0;
    for (const auto& [button, text] : kinds) {
        *button = new QRadioButton(AddRes(text), step1);
        Kinds->addButton(*button, row);
        grid->addWidget(*button, row++, 0);
    }
    RBFile->setChecked(true);
    RBGrafik->setEnabled(false);
    RBLayout->setEnabled(false);
    const TYClass_DatabaseSettingsDocuments* settings = DocumentSettings(Database);
    RBURL->setEnabled(!settings || settings->AllowURL());
    RBADCL->setEnabled(!settings || settings->AllowLinks());
    RBNULL->setEnabled(!settings || settings->AllowNULL());
    // A folder that takes physical files only leaves the file kind as the one choice, since the
    // other kinds bring no file from disk.
    if (Folder && Folder->AddDocumentToPhysicalFolderOnly())
        for (QRadioButton* b : {RBURL, RBADCL, RBNULL, RBNew})
            b->setEnabled(false);
    SD_File = new QPushButton(QStringLiteral("..."), step1);
    LBSelected = new QLabel(step1);
    LBName = new QLabel(AddRes(1087) + QLatin1Char(':'), step1);
    EdName = new QLineEdit(step1);
    EdName->setMaxLength(254);
    LBADCL = new QLabel(AddRes(2891) + QLatin1Char(':'), step1);
    EDADCL = new QLineEdit(step1);
    EDADCL->setMaxLength(254);
    LBTypeName = new QLabel(step1);
    LBSave = new QLabel(AddRes(2863) + QLatin1Char(':'), step1);
    // RBDataBase and RBLink are kept out of the Kinds group. As ungrouped radio buttons with the
    // same parent they exclude each other, without touching the chosen kind.
    RBDataBase = new QRadioButton(AddRes(2864), step1);
    CBZip = new QCheckBox(AddRes(2912), step1);
    RBLink = new QRadioButton(AddRes(2865), step1);
    LBSaveHint = new QLabel(step1);
    LBSaveHint->setWordWrap(true);
    LBLinkName = new QLabel(step1);
    grid->addWidget(SD_File, 0, 1);
    grid->addWidget(LBSelected, 0, 2);
    grid->addWidget(LBName, 1, 1);
    grid->addWidget(EdName, 1, 2);
    grid->addWidget(LBADCL, 2, 1);
    grid->addWidget(EDADCL, 2, 2);
    grid->addWidget(new QLabel(AddRes(2854) + QLatin1Char(':'), step1), 3, 1);
    grid->addWidget(LBTypeName, 3, 2);
    grid->addWidget(LBSave, 4, 1, 1, 2);
    grid->addWidget(RBDataBase, 5, 1, 1, 2);
    grid->addWidget(CBZip, 6, 1, 1, 2);
    grid->addWidget(RBLink, 7, 1, 1, 2);
    grid->addWidget(LBSaveHint, 8, 1, 1, 2);
    grid->addWidget(LBLinkName, 9, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    LBADCL->hide();
    EDADCL->hide();
    Steps->addWidget(step1);

    auto* step2 = new QWidget;
    auto* step2Layout = new QVBoxLayout(step2);
    auto* types = new QGroupBox(AddRes(2845) + QStringLiteral(" 2: ") + AddRes(2847), step2);
    auto* typesLayout = new QVBoxLayout(types);
    DescView = new QTreeWidget(types);
    DescView->setColumnCount(2);
    DescView->setHeaderHidden(true);
    DescView->setMaximumHeight(110);
    typesLayout->addWidget(DescView);
    BTInstall = new QPushButton(AddRes(4611) + QStringLiteral("..."), types);
    auto* installRow = new QHBoxLayout;
    installRow->addStretch();
    installRow->addWidget(BTInstall);
    typesLayout->addLayout(installRow);
    step2Layout->addWidget(types);
    auto* describe = new QGroupBox(AddRes(2845) + QStringLiteral(" 3: ") + AddRes(2848), step2);
    auto* describeLayout = new QVBoxLayout(describe);
    EditPanel = new QWidget(describe);
    EditPanel->setObjectName(QStringLiteral("EditPanel"));
    describeLayout->addWidget(EditPanel);
    step2Layout->addWidget(describe, 1);
    Steps->addWidget(step2);

    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(AddRes(1699), this);
    ButtonCancel = new QPushButton(AddRes(1652), this);
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    top->addLayout(buttons);
    ButtonOK->setEnabled(false);

    connect(Kinds, &QButtonGroup::idClicked, this, [this](int Id) { ChooseKind(TADCAddType(Id)); });
    connect(SD_File, &QPushButton::clicked, this, [this] {
        if (ActType == ad_new) {
            auto kinds = TY_Quarvo::CreateRoot<TYClass_ADC_NewDocument>();
            QuarvoPtr<TY_Quarvo> made =
                NewCollectionItemInstanceDlg(kinds.get(), SD_File->mapToGlobal(QPoint(SD_File->width(), 0)));
            if (!made) return;
            try {
                CreateDocumentFrom(*made);
            } catch (...) {
                QuarvoApplication::HandleException(std::current_exception());
            }
            return;
        }
        // A cancelled single-file choice yields a list holding one empty string, whereas the
        // multiple choice yields an empty list. The loop below drops empty names so that both end
        // in no call of AddFiles().
        const QStringList files =
            DoExchange ? QStringList{QFileDialog::getOpenFileName(this, AddRes(2856), QString(),
                                                                  QStringLiteral("*"))}
                       : QFileDialog::getOpenFileNames(this, AddRes(2856), QString(), QStringLiteral("*"));
        QStringList chosen;
        for (const QString& f : files)
            if (!f.isEmpty()) chosen << f;
        if (!chosen.isEmpty()) AddFiles(chosen);
    });
    // For a URL the name field holds the address itself, and a link needs both fields. The other
    // kinds don't depend on this handler: RefreshLabels() or ChooseKind() sets the button for
    // them, and Next() tests the name.
    connect(EdName, &QLineEdit::textChanged, this, [this] {
        if (ActType == ad_url) ButtonOK->setEnabled(!EdName->text().isEmpty());
        if (ActType == ad_adcl) ButtonOK->setEnabled(!EdName->text().isEmpty() && !EDADCL->text().isEmpty());
    });
    connect(EDADCL, &QLineEdit::textChanged, this, [this] {
        if (ActType == ad_adcl) ButtonOK->setEnabled(!EdName->text().isEmpty() && !EDADCL->text().isEmpty());
    });
    // The two storage buttons exclude each other, so a change to either one toggles RBDataBase,
    // and this single connection covers both.
    connect(RBDataBase, &QRadioButton::toggled, this, [this] { RefreshLabels(); });
    // One button serves both steps. In step 1 it only moves on, and in step 2 the dialog closes
    // only when Ok() returns true, so a refused entry leaves it open with its contents.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        if (Step == 1)
            Next();
        else if (Ok())
            accept();
    });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(DescView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* Current) {
        if (Current) ChooseDescription(Current->data(0, Qt::UserRole).toString());
    });
    // The registration may have changed the types on offer, so the list is read again, this time
    // without a message if it is empty.
    connect(BTInstall, &QPushButton::clicked, this, [this] {
        ExecuteAddADCReg(Database, FStore, QString(), this);
        FillDescriptionTypes(false);
    });

    // setChecked() does not emit idClicked, so ChooseKind() is called by hand. An old document of
    // another kind stays with the file kind, where a replacement file must be chosen.
    if (DoExchange) {
        if (OldItem->IsURL())
            RBURL->setChecked(true), ChooseKind(ad_url);
        else if (OldItem->IsNULL())
            RBNULL->setChecked(true), ChooseKind(ad_null);
        else if (OldItem->IsADCL())
            RBADCL->setChecked(true), ChooseKind(ad_adcl);
        // These two texts also run the textChanged handlers, which enable OK for a URL or link
        // whose old values are not empty.
        EdName->setText(OldItem->ADC_NAME());
        EDADCL->setText(OldItem->ADC_FILE());
    }
    RefreshLabels();
    // The replacement keeps the old name unless the user types another.
    if (DoExchange) EdName->setText(OldItem->ADC_NAME());
    resize(620, 420);
}

TDlgAddADC::~TDlgAddADC()
{
    // The editor lets go of the record before the item goes.
    FreeDescriptionEditor();
}

// Must run before the description table is replaced or dropped, because the editor works on a
// record inside that table. Calling it without an editor does no harm, as deleting a null pointer
// has no effect.
void TDlgAddADC::FreeDescriptionEditor()
{
    delete EditNote;
    EditNote = nullptr;
    FDescRules.reset();
}

// Info.Descriptors limits the list to the types allowed for the chosen document type. The method
// also decides on the OK button, either itself or through ChooseDescription() when it selects an
// entry.
void TDlgAddADC::FillDescriptionTypes(bool WithMessage)
{
    const QString allowed = Info.Descriptors.trimmed();
    {
        // Filling the view must not start ChooseDescription() for a passing current item. The
        // block ends with this scope, so that the deliberate selection further down does send its
        // signal.
        const QSignalBlocker blocker(DescView);
        DescView->clear();
        ADC_FillDatabaseDescriptionTypes(*DescView, Database, allowed);
    }
    if (DescView->topLevelItemCount() == 0) {
        if (WithMessage && !allowed.isEmpty())
            ShowMessageDlg(GetResStringFmt(2918, {allowed}), AddRes(2877), mtInformation);
        // Without any type the document goes in undescribed.
        ButtonOK->setEnabled(allowed.isEmpty());
        return;
    }
    const QString wanted = DoExchange ? OldDocumentItem->ADC_DESC().trimmed() : QString();
    // A single type is selected for the user. When replacing, the old document's type wins if it
    // is in the list, compared without regard to case; otherwise the choice stays open.
    QTreeWidgetItem* select = DescView->topLevelItemCount() == 1 ? DescView->topLevelItem(0) : nullptr;
    for (int i = 0; i < DescView->topLevelItemCount() && !wanted.isEmpty(); ++i)
        if (DescView->topLevelItem(i)
                ->data(0, Qt::UserRole)
                .toString()
                .compare(wanted, Qt::CaseInsensitive) == 0)
            select = DescView->topLevelItem(i);
    if (select)
        DescView->setCurrentItem(select);
    else
        ButtonOK->setEnabled(!ActDesc.isEmpty());
}

void TDlgAddADC::ChooseDescription(const QString& Descriptor)
{
    // Selecting the same type again, as after a refill of the list, keeps the editor and what was
    // typed into it.
    if (Descriptor.compare(ActDesc, Qt::CaseInsensitive) == 0) return;
    FreeDescriptionEditor();
    ActDesc = Descriptor;
    DocumentItem->SetADC_DESC(Descriptor);
    DocumentItem->SetDescTable(nullptr);
    // Enabled ahead of the structure lookup, because a type without a structure returns early
    // below and must still be confirmable. EditNote is null then, and Ok() skips its syntax check.
    ButtonOK->setEnabled(true);
    try {
        // A DescriptionStructure function, when set, takes the place of the database lookup.
        const TYClass_TableStructure* structure = DescriptionStructure
                                                      ? DescriptionStructure(Descriptor)
                                                      : ADC_DescriptionStructure(Database, Descriptor);
        // A type without a structure describes by its name only: the key row.
        if (!structure) return;
        ADC_LoadDescriptionDictionaries(Database, Descriptor);
        QuarvoPtr<TYClass_Table> table = FStore.NewDescriptionTable(*structure);
        TYClass_Record* record = table->AppendRecord();
        // Old values carry over only when the type stays the same. They are matched by field name,
        // so a different field order does no harm, and ADC_ID is left out because it identifies
        // the old document.
        if (DoExchange &&
            OldDocumentItem->ADC_DESC().trimmed().compare(Descriptor, Qt::CaseInsensitive) == 0) {
            // The old description may not have been read yet, so it is loaded on demand.
            if (!OldDocumentItem->ADC_DESCRecord())
                FStore.LoadDocumentDescription(*OldDocumentItem, *structure);
            if (const TYClass_Record* old = OldDocumentItem->ADC_DESCRecord())
                for (int i = 0; i < table->FieldDefs()->Count(); ++i) {
                    const QString name = table->FieldDefs()->Field(i)->Field_Name();
                    if (name.compare(QLatin1String("ADC_ID"), Qt::CaseInsensitive) != 0)
                        record->SetValue(i, old->GetValue(name));
                }
        }
        record->SetRecordState(trst_new);
        // Fetched before the move below, which leaves the local pointer empty. The structure stays
        // valid because DocumentItem then owns the table.
        TYClass_TableStructure* own = table->TableStructure();
        DocumentItem->SetDescTable(std::move(table));
        const QString tableDesc = own->GetDescription()->Tab_Desc();
        TYClass_InputMaskRegistration* registration = QuarvoInputMaskRegistration();
        TYClass_Mask* mask = registration ? registration->LoadQuarvoMask(tableDesc) : nullptr;
        // The exception ends in the handler below, which removes the editor and its rules before
        // the error is shown. The chosen type itself stays in ActDesc.
        if (!mask) throw EQuarvoError::CreateRes(2750);
        EditNote = TQuarvoMaskEditor::CreateQuarvoPanelDS(EditPanel, false, true, mask, tableDesc,
                                                          DocumentItem->ADC_DESCRecord(), own);
        ADC_BindDescriptionRules(*EditNote, FDescRules, Database, Descriptor);
        EditNote->setGeometry(EditPanel->rect());
    } catch (...) {
        FreeDescriptionEditor();
        QuarvoApplication::HandleException(std::current_exception());
    }
}

void TDlgAddADC::keyPressEvent(QKeyEvent* Event)
{
    // In step 2 the description editor takes the keys it handles while the
    // focus is elsewhere (its field navigation).
    if (Step == 2 && EditNote && !EditNote->isAncestorOf(QApplication::focusWidget())) {
        int key = Event->key();
        // KeyDown() reports through its first argument: a key set to 0 was consumed and must not
        // reach the dialog, where keys such as Enter or Escape have their own effect.
        EditNote->KeyDown(key, Event->modifiers());
        if (key == 0) {
            Event->accept();
            return;
        }
    }
    TQuarvoDlgForm::keyPressEvent(Event);
}

void TDlgAddADC::ResetItem()
{
    DocumentItem->ResetDocumentItem();
    // The type is emptied explicitly because RefreshLabels() and Next() take an empty type as the
    // sign that nothing is chosen.
    DocumentItem->SetADC_TYPE(QString());
}

void TDlgAddADC::ChooseKind(TADCAddType Kind)
{
    // Only a real change of kind discards the chosen files and the item. Clicking the active kind
    // again keeps them, and just the states below are set anew.
    if (Kind != ActType) {
        ActType = Kind;
        ResetItem();
        AddedFiles.clear();
        AddedFileName.clear();
        RefreshLabels();
        // This kind needs no input at all, since Next() supplies a name if the field is empty.
        if (Kind == ad_null) ButtonOK->setEnabled(true);
    }
    const bool link = Kind == ad_adcl;
    SD_File->setVisible(!link);
    LBSelected->setVisible(!link);
    LBADCL->setVisible(link);
    EDADCL->setVisible(link);
    SD_File->setEnabled(Kind == ad_file || Kind == ad_new);
    LBSelected->setEnabled(Kind == ad_file || Kind == ad_new);
    EdName->setEnabled(true);
    LBName->setEnabled(true);
    // For files these three are left alone, as PrepareMainDocument() and RefreshLabels() set them
    // from the rules of the file's type.
    if (Kind != ad_file) {
        RBDataBase->setEnabled(false);
        RBLink->setEnabled(false);
        CBZip->setEnabled(false);
    }
    const QRadioButton* button = qobject_cast<QRadioButton*>(Kinds->button(Kind));
    LBTypeName->setText(Kind == ad_url || Kind == ad_adcl || Kind == ad_null
                            ? QLatin1Char('"') + button->text() + QLatin1Char('"')
                            : QString());
}

bool TDlgAddADC::CreateDocumentFrom(TY_Quarvo& Kind)
{
    const QString type = Kind.GetDocumentType().toUpper();
    const TYClass_DatabaseSettingsDocuments* settings = DocumentSettings(Database);
    const TADCAddObjectInfo info = DOCUMENTS_GetTypeInfo(settings, type);
    // The result is a text ID, with 0 meaning accepted. Text 2908 takes the type as its parameter
    // and is followed by 2909. The check comes before ResetItem(), so a refused kind leaves the
    // current item as it was.
    if (const quint32 refusal = ADC_TypeRefusal(type, settings && settings->RegisteredDocTypesOnly(), info)) {
        ShowMessageDlg(refusal == 2908 ? GetResStringFmt(2908, {type}) + QLatin1Char('\n') + AddRes(2909)
                                       : AddRes(refusal),
                       AddRes(1661), mtError);
        RefreshLabels();
        return false;
    }
    try {
        ResetItem();
        Info = info;
        FFileTypeName = GetFileTypeName(type);
        DocumentItem->SetADC_TYPE(type);
        DocumentItem->SetADC_DATETIME(ADC_DateTimeValue(QDateTime::currentDateTime()));
        DocumentItem->SetADCLink_DatabaseName(Database.DatabaseName());
        DocumentItem->SetADCLink_PRJID(DocumentsOfObject.PRJID);
        DocumentItem->SetADCLink_INVID(DocumentsOfObject.INVID);
        // A created document lives in the database only.
        RBDataBase->setChecked(true);
        RBDataBase->setEnabled(false);
        RBLink->setEnabled(false);
        // ChooseKind() has disabled the box for created documents, so the mark set here from the
        // type's rule is what PrepareData() later follows.
        CBZip->setChecked(Info.ZipOption != zo_uncompressedOnly);
        // An RTF document is archived as its RTF text, which every reader of
        // the archive opens; the other kinds as their object stream.
        QByteArray bytes;
        if (const auto* rtf = dynamic_cast<const TYClass_ADC_NewRTFTemplate*>(&Kind)) {
            bytes = rtf->RTFBytes();
        } else {
            TQuarvoStream stream;
            Kind.SaveQuarvoClassToStream(stream);
            bytes = stream.Bytes();
        }
        DocumentItem->SetData(bytes);
        // The size is capped while it is still 64 bits wide, so the conversion to qint32 works on
        // the limited value.
        DocumentItem->SetADC_SIZE(qint32(qMin<qint64>(bytes.size(), ADC_MaxDocumentBytes)));
    } catch (...) {
        // A half-filled item must not look like a chosen document. After the reset the type is
        // empty again and RefreshLabels() disables OK; the exception then goes on to the caller,
        // which shows it.
        ResetItem();
        RefreshLabels();
        throw;
    }
    RefreshLabels();
    return true;
}

// Brings the labels and buttons of step 1 in line with DocumentItem, AddedFiles and the storage
// choice. It covers files and created documents; for the other kinds it returns without a change.
void TDlgAddADC::RefreshLabels()
{
    if (ActType == ad_new) {
        const bool made = !DocumentItem->ADC_TYPE().isEmpty();
        LBSelected->setText(made ? FFileTypeName : QLatin1Char('<') + AddRes(2454) + QLatin1Char('>'));
        LBTypeName->setText(made ? DocumentItem->ADC_TYPE() + QStringLiteral(" (") + FFileTypeName +
                                       QLatin1Char(')')
                                 : QString());
        LBSave->setEnabled(made);
        LBSaveHint->setVisible(made);
        LBSaveHint->setText(AddRes(2868));
        LBLinkName->hide();
        ButtonOK->setEnabled(made);
        return;
    }
    if (ActType != ad_file) return;
    if (DocumentItem->ADC_TYPE().isEmpty()) {
        LBSelected->setText(QLatin1Char('<') + AddRes(2454) + QLatin1Char('>'));
        EdName->clear();
        EdName->setEnabled(false);
        LBTypeName->clear();
        LBSave->setEnabled(false);
        LBSaveHint->hide();
        LBLinkName->hide();
        ButtonOK->setEnabled(false);
        return;
    }
    if (AddedFiles.size() < 2) {
        LBSelected->setText(DocumentItem->ADC_FILE());
        // When replacing, the name field keeps its text, so that choosing a file does not
        // overwrite the old document's name.
        if (!DoExchange) EdName->setText(DocumentItem->ADC_NAME());
        EdName->setEnabled(true);
    } else {
        // With several files the name field shows their number and is locked, for example the text
        // followed by ":3" for three files. Next() therefore must not use it as a document name.
        const QString chosen = AddRes(2189) + QLatin1Char(':') + QString::number(AddedFiles.size());
        LBSelected->setText(chosen);
        EdName->setText(chosen);
        EdName->setEnabled(false);
    }
    LBTypeName->setText(DocumentItem->ADC_TYPE() + QStringLiteral(" (") + FFileTypeName + QLatin1Char(')'));
    LBSave->setEnabled(true);
    const bool inDatabase = RBDataBase->isChecked();
    // The user may change the box only for storage in the database and when the type leaves
    // zipping open. A disabled box still counts: its mark is read by PrepareData() and Ok().
    CBZip->setEnabled(inDatabase && Info.CanStoreInDB && Info.ZipOption == zo_Userdefined);
    LBSaveHint->show();
    LBSaveHint->setText(AddRes(inDatabase ? 2868 : 2869));
    LBLinkName->setVisible(!inDatabase);
    LBLinkName->setText(AddRes(2870) + QStringLiteral(": ") + DocumentItem->ADC_FILE());
    ButtonOK->setEnabled(true);
}

// Describes a file by its path and attributes without reading its contents. "report.final.pdf"
// gives the type "PDF" and the name "report.final", as only the last suffix is split off.
void TDlgAddADC::SetFileParameters(TYClass_DocumentItem& Item, const QString& FileName) const
{
    const QFileInfo info(FileName);
    Item.SetADC_TYPE(info.suffix().toUpper());
    Item.SetADC_NAME(info.completeBaseName());
    Item.SetADC_FILE(info.absoluteFilePath());
    Item.SetADC_DATETIME(ADC_DateTimeValue(info.lastModified()));
    Item.SetADC_SIZE(qint32(qMin<qint64>(info.size(), ADC_MaxDocumentBytes)));
    Item.SetADCLink_DatabaseName(Database.DatabaseName());
    Item.SetADCLink_PRJID(DocumentsOfObject.PRJID);
    Item.SetADCLink_INVID(DocumentsOfObject.INVID);
}

// Returns the reason for a refusal, or an empty string if the file may go in. The type is tested
// first, then that the file can be read, then the rules of the chosen storage. With AskForLink
// set, a link outside the permitted folder is not refused here, which leaves the question to the
// caller.
QString TDlgAddADC::CheckFile(const QString& FileName, bool InDatabase, bool AskForLink)
{
    const QFileInfo info(FileName);
    const QString type = info.suffix().toUpper();
    const TYClass_DatabaseSettingsDocuments* settings = DocumentSettings(Database);
    const TADCAddObjectInfo typeInfo = DOCUMENTS_GetTypeInfo(settings, type);
    if (const quint32 refusal =
            ADC_TypeRefusal(type, settings && settings->RegisteredDocTypesOnly(), typeInfo))
        return refusal == 2908 ? GetResStringFmt(2908, {type}) + QLatin1Char('\n') + AddRes(2909)
                               : AddRes(refusal);
    if (!info.isFile() || !info.isReadable()) return GetResStringFmt(3692, {FileName});
    if (InDatabase) {
        // The limit is compared with the file's size on disk, so later zipping does not help a
        // further file past it.
        if (!typeInfo.CanStoreInDB || !ADC_WithinSizeLimit(info.size(), typeInfo.MaxDBSize))
            return GetResStringFmt(2914, {typeInfo.MaxDBSize});
    } else {
        if (!typeInfo.CanStoreLink) return AddRes(2915);
        if (!AskForLink && !LinkAccepted(FileName)) return GetResStringFmt(4062, {FileName, QString()});
    }
    return QString();
}

bool TDlgAddADC::PrepareMainDocument(const QString& FileName)
{
    // The item is emptied first, so a refusal below leaves no data of the previously chosen file
    // behind.
    ResetItem();
    const QString type = QFileInfo(FileName).suffix().toUpper();
    const TYClass_DatabaseSettingsDocuments* settings = DocumentSettings(Database);
    Info = DOCUMENTS_GetTypeInfo(settings, type);
    FFileTypeName = GetFileTypeName(type);
    if (const quint32 refusal = ADC_TypeRefusal(type, settings && settings->RegisteredDocTypesOnly(), Info)) {
        if (refusal == 2908)
            ShowMessageDlg(GetResStringFmt(2908, {type}) + QLatin1Char('\n') + AddRes(2909), FileName,
                           mtError);
        else
            ShowMessageDlg(AddRes(refusal), FileName, mtError);
        return false;
    }
    SetFileParameters(*DocumentItem, FileName);
    FavouredLink = Info.FavouredLink;
    const quint32 hint = ADC_FileHint(QFileInfo(FileName).size(), ADC_SameBaseNameExists(FileName));
    if (hint == 2205)
        ShowMessageDlg(AddRes(2205) + QStringLiteral("\n\n") + AddRes(2207), AddRes(2856), mtInformation);
    if (hint == 2208) ShowMessageDlg(GetResStringFmt(2208, {5}), AddRes(2856), mtInformation);
    // Either hint turns the preference towards a link, whatever the type's own setting says.
    if (hint) FavouredLink = true;
    const bool physicalOnly = Folder && Folder->AddDocumentToPhysicalFolderOnly();
    RBDataBase->setEnabled(!physicalOnly && Info.CanStoreInDB);
    RBLink->setEnabled(physicalOnly || Info.CanStoreLink);
    // A preferred link counts only if the type permits links. Example: with FavouredLink true,
    // CanStoreLink false and CanStoreInDB true, the database is chosen. A folder for physical
    // files takes a link regardless of the type's flags.
    if (physicalOnly || (FavouredLink && Info.CanStoreLink) || !Info.CanStoreInDB)
        RBLink->setChecked(true);
    else
        RBDataBase->setChecked(true);
    CBZip->setChecked(Info.ZipOption != zo_uncompressedOnly);
    return true;
}

void TDlgAddADC::AddFiles(const QStringList& Files)
{
    QStringList files = Files;
    if (Folder && Folder->AddDocumentToPhysicalFolderOnly()) {
        QString dropped;
        // RemoveExistingFileLinks() works on the local list, and the names it reports are shown to
        // the user. The remaining files go on.
        if (Folder->RemoveExistingFileLinks(files, dropped))
            ShowMessageDlg(AddRes(6120) + QStringLiteral(":\n\n") + dropped, AddRes(2856), mtInformation);
    }
    if (DoExchange && !files.isEmpty()) {
        // A replacement is a single document, so a new choice supersedes the earlier one instead
        // of adding to it.
        files = QStringList{files.last()};
        AddedFiles.clear();
    }
    // Repeated choices add up, and the last file becomes the main document. Choosing A and then B
    // and C gives three files with C as the main one, whose type sets the storage options.
    AddedFiles << files;
    if (AddedFiles.isEmpty()) return;
    AddedFileName = AddedFiles.last();
    if (!PrepareMainDocument(AddedFileName)) AddedFiles.removeAll(AddedFileName);
    RefreshLabels();
}

// Only a file database restricts links: there the linked file has to pass ADC_LinkInsideFolder()
// for the folder of the database file, so "/data/base.db" gives "/data". Folders for physical
// files are exempt.
bool TDlgAddADC::LinkAccepted(const QString& FileName) const
{
    TYDOBASDatabase* link = Database.YDODatabase();
    if (!link || !link->YDO_IsFileDataBase() || (Folder && Folder->AddDocumentToPhysicalFolderOnly()))
        return true;
    const QString dbFile = link->DesktopDBFileName();
    return ADC_LinkInsideFolder(FileName, QFileInfo(dbFile).absolutePath());
}

// Loads the main document's bytes into DocumentItem, zips them if wanted and tests the size limit.
// On false the user stays in step 1.
bool TDlgAddADC::PrepareData()
{
    QByteArray plain;
    if (ActType == ad_new) {
        // The created kind has its data already.
        if (!DocumentItem->ADC_DATA()) return false;
        plain = DocumentItem->ADC_DATA()->Bytes();
    } else {
        QFile file(AddedFileName);
        if (!file.open(QIODevice::ReadOnly)) {
            ShowMessageDlg(GetResStringFmt(3692, {AddedFileName}), AddRes(2856), mtError);
            return false;
        }
        plain = file.readAll();
    }
    // The unzipped bytes also stay in the local variable, so that a declined compression can be
    // undone without reading the source again.
    DocumentItem->SetData(plain);
    DocumentItem->SetADC_SIZE(qint32(qMin<qint64>(plain.size(), ADC_MaxDocumentBytes)));
    if (CBZip->isChecked()) {
        const qint64 before = DocumentItem->ZipData();
        QString value;
        // ADC_ZipQuestion() judges the two sizes and returns 0 when there is nothing to ask.
        if (const quint32 question = ADC_ZipQuestion(before, DocumentItem->ADC_DATA()->Size(), value)) {
            const QString text = GetResStringFmt(question, {value}) + QLatin1Char('\n') + AddRes(2986);
            if (AskMessageDlg(text, AddRes(2913), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes,
                              mtConfirmation) != mrYes) {
                // Bytes, size and flag go back together. Were the flag left set, Ok() would try to
                // unzip bytes that are not zipped.
                DocumentItem->SetData(plain);
                DocumentItem->SetADC_SIZE(qint32(plain.size()));
                DocumentItem->SetDataCompressed(false);
            }
        }
    }
    // Measured after zipping, so a document above the limit can still fit once it is compressed.
    const qint64 size = DocumentItem->ADC_DATA()->Size();
    if (!ADC_WithinSizeLimit(size, Info.MaxDBSize)) {
        DocumentItem->UnLoadData();
        ShowMessageDlg(GetResStringFmt(2914, {Info.MaxDBSize}) + QStringLiteral("\n\n") +
                           AddRes(Info.CanStoreLink ? 2866 : 2915) + QStringLiteral("\n\n") + AddRes(2867),
                       AddRes(2856), mtInformation);
        return false;
    }
    return true;
}

// Completes DocumentItem for the chosen kind and turns to step 2. Each return of false comes
// before Step changes, so the user can correct the input and press the button again.
bool TDlgAddADC::Next()
{
    if (Step != 1) return false;
    switch (ActType) {
    case ad_url: {
        const QUrl url(EdName->text().trimmed());
        const QString scheme = url.scheme().toLower();
        // Only what a browser or mail program opens safely is archived.
        if (!url.isValid() || !(scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                                scheme == QLatin1String("mailto"))) {
            // The message names the scheme that was refused, such as "ftp". A text without a
            // scheme, such as "notes", is shown as typed.
            ShowMessageDlg(GetResStringFmt(2908, {scheme.isEmpty() ? EdName->text() : scheme}), AddRes(2856),
                           mtError);
            return false;
        }
        ResetItem();
        DocumentItem->SetADC_TYPE(QStringLiteral("URL"));
        DocumentItem->SetADC_NAME(EdName->text().trimmed());
        DocumentItem->SetADC_FILE(EdName->text().trimmed());
        break;
    }
    case ad_adcl:
        ResetItem();
        DocumentItem->SetADC_TYPE(QStringLiteral("ADCL"));
        DocumentItem->SetADC_NAME(EdName->text().trimmed());
        // For a link ADC_FILE holds the text of the second field, which is where the constructor
        // reads it from when the link is replaced.
        DocumentItem->SetADC_FILE(EDADCL->text().trimmed());
        break;
    case ad_null:
        ResetItem();
        DocumentItem->SetADC_TYPE(QStringLiteral("NULL"));
        DocumentItem->SetADC_NAME(EdName->text().trimmed().isEmpty() ? AddRes(2920)
                                                                     : EdName->text().trimmed());
        break;
    case ad_file:
    case ad_new:
        // The type is empty if no file was chosen or the last one was refused.
        if (DocumentItem->ADC_TYPE().isEmpty()) return false;
        if (EdName->text().trimmed().isEmpty()) {
            ShowMessageDlg(AddRes(1643), AddRes(2856), mtError);
            return false;
        }
        if (AddedFiles.size() < 2) DocumentItem->SetADC_NAME(EdName->text().trimmed());
        if (RBDataBase->isChecked()) {
            if (!PrepareData()) return false;
        } else if (!LinkAccepted(AddedFileName)) {
            // LinkAccepted() returns false only when there is a YDODatabase, so the pointer can be
            // used without another test. The question defaults to No.
            const QString text =
                GetResStringFmt(4062, {AddedFileName, Database.YDODatabase()->DesktopDBFileName()}) +
                QStringLiteral("\n\n") + AddRes(4063) + QStringLiteral("\n\n") + AddRes(4064);
            if (AskMessageDlg(text, AddRes(2856), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                              mtConfirmation) != mrYes)
                return false;
        }
        break;
    default: return false;
    }
    // Set again for all kinds, because the URL, link and NULL branches have just reset the item.
    DocumentItem->SetADCLink_DatabaseName(Database.DatabaseName());
    DocumentItem->SetADCLink_PRJID(DocumentsOfObject.PRJID);
    DocumentItem->SetADCLink_INVID(DocumentsOfObject.INVID);
    // Step counts from 1, while the stacked widget counts its pages from 0.
    Step = 2;
    Steps->setCurrentIndex(1);
    ButtonOK->setText(AddRes(1651));
    // Has to come before FillDescriptionTypes(), which enables the button again when a type is
    // selected or none is needed.
    ButtonOK->setEnabled(false);
    FillDescriptionTypes(true);
    return true;
}

// Stores the documents and, when replacing, removes the old one and moves the new one to its
// place. True closes the dialog.
bool TDlgAddADC::Ok()
{
    if (Step != 2) return false;
    // An invalid description keeps the dialog at its faulty field.
    if (EditNote) {
        if (!EditNote->CheckSyntax(false)) return false;
        // Writes the pending input into the record. This must precede the copies below, or the
        // documents would miss the last edit.
        EditNote->PostDataEdit();
    }
    // Each document owns its description table, so each gets a copy. Null is passed on when the
    // type has no structure or no type was chosen.
    const auto descriptionCopy = [this]() -> QuarvoPtr<TYClass_Table> {
        const TYClass_Table* table = DocumentItem->ADC_DESCTable();
        return table ? QuarvoPtr<TYClass_Table>(static_cast<TYClass_Table*>(table->CreateCopy().release()))
                     : nullptr;
    };
    // For URLs, links and the NULL kind the storage buttons have no meaning, so their state is not
    // consulted.
    const bool inDatabase = (ActType == ad_file || ActType == ad_new) && RBDataBase->isChecked();
    const QString folderPath =
        Folder ? DocumentsOfObject.DocumentStructure()->GetADCFinderID(Folder) : QString();
    std::vector<TADCNewDocument> documents;
    QStringList refused;
    // Further files pass the same checks as the main one; the refused ones
    // are named together and the others go in.
    for (const QString& file : AddedFiles) {
        // The main file is skipped here because it is added from DocumentItem after the loop, with
        // its edited name and loaded data.
        if (ActType != ad_file || file.compare(AddedFileName, Qt::CaseInsensitive) == 0) continue;
        const QString reason = CheckFile(file, inDatabase, false);
        if (!reason.isEmpty()) {
            refused << QFileInfo(file).fileName() + QStringLiteral(": ") + reason;
            continue;
        }
        TADCNewDocument d;
        d.Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
        SetFileParameters(*d.Item, file);
        d.Item->SetADC_DESC(DocumentItem->ADC_DESC());
        d.Item->SetDescTable(descriptionCopy());
        if (inDatabase) {
            QFile source(file);
            if (!source.open(QIODevice::ReadOnly)) {
                refused << QFileInfo(file).fileName() + QStringLiteral(": ") + GetResStringFmt(3692, {file});
                continue;
            }
            d.Item->SetData(source.readAll());
            // The path is dropped for a document whose bytes go into the database; a linked one
            // keeps it.
            d.Item->SetADC_FILE(QString());
            d.Zip = CBZip->isChecked();
        }
        d.FolderPath = folderPath;
        documents.push_back(std::move(d));
    }
    if (!refused.isEmpty()) ShowMessageDlg(refused.join(QLatin1Char('\n')), AddRes(2856), mtInformation);
    TADCNewDocument main;
    main.Item = TY_Quarvo::CreateRoot<TYClass_DocumentItem>();
    // The store receives a copy, so DocumentItem and the editor bound to its record remain usable
    // if storing fails and the dialog stays open. Description and data are copied separately.
    main.Item->AssignClass(DocumentItem.get());
    main.Item->SetDescTable(descriptionCopy());
    if (DocumentItem->ADC_DATA()) main.Item->CopyADC_DATA(*DocumentItem);
    if (inDatabase) {
        main.Item->SetADC_FILE(QString());
        // The store zips itself; plain bytes go to it with the wish.
        if (main.Item->DataCompressed()) {
            main.Item->UnZip(true);
            main.Zip = true;
        }
    }
    main.FolderPath = folderPath;
    // The main document goes last on purpose: AddedDocs.last() is taken as its ID when it is moved
    // below and when ExecuteDlgAddADC() returns.
    documents.push_back(std::move(main));
    // The old place of a replaced document, taken by the new one.
    int oldIndex = -1;
    if (DoExchange)
        if (TYClass_DocumentStructureNode* old =
                DocumentsOfObject.FindDocumentNode(OldDocumentItem->ADC_ID()))
            oldIndex = old->ParentNode() ? old->ParentNode()->ChildNodes()->IndexOf(old) : -1;
    // Read ahead, because OldDocumentItem is set to null once the deletion is done.
    const qint32 oldID = DoExchange ? OldDocumentItem->ADC_ID() : 0;
    try {
        // The new documents are stored before the old one is deleted, so a failure here leaves the
        // old document in the archive.
        AddedDocs = FStore.AddDocuments(DocumentsOfObject, documents);
        if (DoExchange) {
            FStore.DeleteDocuments(DocumentsOfObject, {oldID});
            OldDocumentItem = nullptr;
            TYClass_DocumentStructureNode* node = DocumentsOfObject.FindDocumentNode(AddedDocs.last());
            if (node && node->ParentNode() && oldIndex >= 0) {
                TYClass_DocumentStructureNodes* children = node->ParentNode()->ChildNodes();
                // The old index is limited to the last valid position, as the node's parent may
                // now have fewer children. With an old index of 4 and three children the target is
                // 2.
                children->MoveItem(children->IndexOf(node), qMin(oldIndex, children->Count() - 1));
                FStore.SaveStructure(DocumentsOfObject);
            }
        }
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
        // If the documents went in and only a later step failed, the dialog still closes; a second
        // press of OK would store them again.
        return !AddedDocs.isEmpty();
    }
    return true;
}

// Runs the dialog modally and returns the ID of the main document, or -1 if it was cancelled or
// nothing was added. Added is written only on success and may be null.
qint32 ExecuteDlgAddADC(TYClass_Database& Database, TQuarvoDocumentStore& Store,
                        TYClass_DocumentsOfObject& Owner, TYClass_DocumentStructureNode* Folder,
                        QList<qint32>* Added, TYClass_DocumentItem* OldDocumentItem, QWidget* Parent)
{
    TDlgAddADC dialog(Database, Store, Owner, Folder, OldDocumentItem, Parent);
    dialog.MoveToParentCenter();
    if (dialog.exec() != QDialog::Accepted || dialog.AddedDocs.isEmpty()) return -1;
    if (Added) *Added = dialog.AddedDocs;
    return dialog.AddedDocs.last();
}
