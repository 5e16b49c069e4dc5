/*
 * Shows the extensions of one record cell on three tabbed pages and writes user changes straight
 * into the record. SetDataType decides which pages are visible, SetupFrame picks the record and
 * field index, and FillEdits copies the cell's extension into the controls and keeps a backup for
 * CancelEdit. EnableLabels works out which extensions the cell can carry; SetupEditMode derives
 * the state of the controls from those labels, so it has to run second. The write handlers go
 * through WriteTarget, which refuses while FInSetup is set, and then send a change code.
 */
#include "ui/measurements/editor/FRM_MesValueExtension.h"

#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "ui/framework/edits/TQuarvoCxDateEdit.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

QUARVO_FRAME_IMPL(TYFRM_MesValueExtension)

namespace {

// Registry section of the remembered page. Below it the data type's descriptor is the entry and
// ExtMesValPage the value; the test spells out the same path.
const QString ExtMesEditKey = QStringLiteral("ChildWindows\\MesEdit");

// A label and its control in a column of a page's grid: each column pair
// takes the widest label, the edits 10 pixels after it, the next column
// 15 pixels after the edits.
void ExtPlace(QGridLayout* Grid, int Row, int Column, QLabel* Label, QWidget* Edit, int Span = 1)
{
    // Three grid columns belong to one logical column: label, edit, gap. Column 2, for example,
    // puts the label in grid column 6 and the edit in 7 and leaves 8 free, which must match the
    // widths set in ExtPageGrid.
    Grid->addWidget(Label, Row, Column * 3, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->addWidget(Edit, Row, Column * 3 + 1, Span, 1);
    Label->setBuddy(Edit);
}

// The horizontal spacing is 0 because the gaps come from the labels' right margin and the 15 pixel
// gap columns. The stretch goes to the column after the last triple, 12 for a page of 4 columns,
// so surplus width collects at the right.
QGridLayout* ExtPageGrid(QWidget* Page, int Columns)
{
    auto* grid = new QGridLayout(Page);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    for (int c = 0; c < Columns; ++c) {
        grid->setColumnMinimumWidth(c * 3 + 1, 0);
        grid->setColumnMinimumWidth(c * 3 + 2, 15);
        // 10 pixels between a label and its edit.
        grid->setColumnMinimumWidth(c * 3, 0);
    }
    grid->setColumnStretch(Columns * 3, 1);
    return grid;
}

QLabel* ExtNewLabel(QWidget* Parent, const char* Name)
{
    auto* label = new QLabel(Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->setContentsMargins(0, 0, 10, 0);
    return label;
}

template <class T>
T* ExtNewEdit(QWidget* Parent, const char* Name)
{
    auto* edit = new T(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    return edit;
}

QLineEdit* ExtNewLine(QWidget* Parent, const char* Name, int MaxLength)
{
    auto* edit = ExtNewEdit<QLineEdit>(Parent, Name);
    edit->setMaxLength(MaxLength);
    edit->setMinimumWidth(120);
    return edit;
}

TQuarvoCxNumericEdit* ExtNewNumber(QWidget* Parent, const char* Name)
{
    auto* edit = ExtNewEdit<TQuarvoCxNumericEdit>(Parent, Name);
    edit->DefineFloatInput(10, true, true, true);
    edit->SetEmptyZero(false);
    edit->setMinimumWidth(90);
    return edit;
}

// Selects the entry that equals the text, case included. An empty text, or one the list lacks,
// gives index -1 and an empty box; the record keeps its value, since setting the index does not
// raise the activated signal the write handlers wait for.
void ExtSelectText(QComboBox* Box, const QString& Text)
{
    const int index =
        Text.isEmpty() ? -1 : Box->findText(Text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    Box->setCurrentIndex(index);
}

}  // namespace

// Trims the text and swaps the locale's decimal separator for a point, so with a comma as
// separator 0,5 becomes 0.5. Nothing here checks that the text is a number.
QString MesValueNumberToStored(const QString& ATyped)
{
    QString text = ATyped.trimmed();
    const QChar separator = QuarvoFormatSettings().DecimalSeparator;
    if (separator != QLatin1Char('.')) text.replace(separator, QLatin1Char('.'));
    return text;
}

// The exponent is expanded before the separator is swapped, while the number still has its stored
// point. A blank text gives an empty one.
QString MesValueNumberToShown(const QString& AStored)
{
    if (AStored.trimmed().isEmpty()) return {};
    QString text = ExpandExponentNotation(AStored.trimmed());
    const QChar separator = QuarvoFormatSettings().DecimalSeparator;
    if (separator != QLatin1Char('.')) text.replace(QLatin1Char('.'), separator);
    return text;
}

// Builds the pages, fills lists and captions, then connects the handlers. The order in which the
// pages are added fixes their indexes at 0, 1 and 2, which the captions, the visibility switches
// and the stored page number rely on.
TYFRM_MesValueExtension::TYFRM_MesValueExtension(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    setObjectName(QStringLiteral("MesValueExtension"));
    // The widest page (laboratory data, four columns) must not widen the
    // editor: the frame takes the width it is given.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(1);
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Pages = new QTabWidget(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    outer->addWidget(Pages, 0, 0);

    PageExt = new QWidget(Pages);
    PageExt->setObjectName(QStringLiteral("PageExt"));
    QGridLayout* ext = ExtPageGrid(PageExt, 2);
    LMesChar = ExtNewLabel(PageExt, "LMesChar");
    EMesChar = ExtNewEdit<QComboBox>(PageExt, "EMesChar");
    EMesChar->addItems({QString(), QStringLiteral("<"), QStringLiteral(">")});
    LMesSensib = ExtNewLabel(PageExt, "LMesSensib");
    EMesSensib = ExtNewNumber(PageExt, "EMesSensib");
    LMesUnit = ExtNewLabel(PageExt, "LMesUnit");
    LMesUnit->setContentsMargins(5, 0, 0, 0);
    LMesMethod = ExtNewLabel(PageExt, "LMesMethod");
    EMesMethod = ExtNewEdit<QComboBox>(PageExt, "EMesMethod");
    EMesMethod->setMinimumWidth(160);
    LMesComment = ExtNewLabel(PageExt, "LMesComment");
    EMesComment = ExtNewEdit<QPlainTextEdit>(PageExt, "EMesComment");
    ExtPlace(ext, 0, 0, LMesChar, EMesChar);
    ExtPlace(ext, 1, 0, LMesSensib, EMesSensib);
    ext->addWidget(LMesUnit, 1, 2);
    ExtPlace(ext, 2, 0, LMesMethod, EMesMethod);
    ext->addWidget(LMesComment, 0, 3, Qt::AlignLeft | Qt::AlignTop);
    ext->addWidget(EMesComment, 0, 4, 3, 1);
    LMesComment->setBuddy(EMesComment);
    // On this page the remarks take the surplus width, so the stretch moves from the column behind
    // the last triple (6) to the edit of the second one (4).
    ext->setColumnStretch(4, 1);
    ext->setColumnStretch(6, 0);
    Pages->addTab(PageExt, QString());

    PageLab = new QWidget(Pages);
    PageLab->setObjectName(QStringLiteral("PageLab"));
    QGridLayout* lab = ExtPageGrid(PageLab, 4);
    LMesLabor = ExtNewLabel(PageLab, "LMesLabor");
    EMesLabor = ExtNewEdit<QComboBox>(PageLab, "EMesLabor");
    LMesMatrix = ExtNewLabel(PageLab, "LMesMatrix");
    EMesMatrix = ExtNewEdit<QComboBox>(PageLab, "EMesMatrix");
    for (QComboBox* box : {EMesLabor, EMesMatrix})
        box->setMinimumWidth(120);
    LMesExtract = ExtNewLabel(PageLab, "LMesExtract");
    EMesExtract = ExtNewLine(PageLab, "EMesExtract", 100);
    LMesLabNr = ExtNewLabel(PageLab, "LMesLabNr");
    EMesLabNr = ExtNewLine(PageLab, "EMesLabNr", 50);
    LMesEvid = ExtNewLabel(PageLab, "LMesEvid");
    EMesEvid = ExtNewNumber(PageLab, "EMesEvid");
    LMesConfid = ExtNewLabel(PageLab, "LMesConfid");
    EMesConfid = ExtNewNumber(PageLab, "EMesConfid");
    LMesSmpDate = ExtNewLabel(PageLab, "LMesSmpDate");
    EMesSmpDate = ExtNewEdit<TQuarvoCxDateEdit>(PageLab, "EMesSmpDate");
    LMesSmpTime = ExtNewLabel(PageLab, "LMesSmpTime");
    EMesSmpTime = ExtNewEdit<TQuarvoCxTimeEdit>(PageLab, "EMesSmpTime");
    LMesPlausi = ExtNewLabel(PageLab, "LMesPlausi");
    EMesPlausi = ExtNewLine(PageLab, "EMesPlausi", 100);
    LMesPrep = ExtNewLabel(PageLab, "LMesPrep");
    EMesPrep = ExtNewLine(PageLab, "EMesPrep", 100);
    LMesRelation = ExtNewLabel(PageLab, "LMesRelation");
    EMesRelation = ExtNewLine(PageLab, "EMesRelation", 100);
    LMesInterp = ExtNewLabel(PageLab, "LMesInterp");
    EMesInterp = ExtNewLine(PageLab, "EMesInterp", 100);
    ExtPlace(lab, 0, 0, LMesLabor, EMesLabor);
    ExtPlace(lab, 1, 0, LMesMatrix, EMesMatrix);
    ExtPlace(lab, 2, 0, LMesExtract, EMesExtract);
    ExtPlace(lab, 0, 1, LMesLabNr, EMesLabNr);
    ExtPlace(lab, 1, 1, LMesEvid, EMesEvid);
    ExtPlace(lab, 2, 1, LMesConfid, EMesConfid);
    ExtPlace(lab, 0, 2, LMesSmpDate, EMesSmpDate);
    ExtPlace(lab, 1, 2, LMesSmpTime, EMesSmpTime);
    ExtPlace(lab, 2, 2, LMesPlausi, EMesPlausi);
    ExtPlace(lab, 0, 3, LMesPrep, EMesPrep);
    ExtPlace(lab, 1, 3, LMesRelation, EMesRelation);
    ExtPlace(lab, 2, 3, LMesInterp, EMesInterp);
    Pages->addTab(PageLab, QString());

    PageCond = new QWidget(Pages);
    PageCond->setObjectName(QStringLiteral("PageCond"));
    QGridLayout* cond = ExtPageGrid(PageCond, 2);
    LMesCreate = ExtNewLabel(PageCond, "LMesCreate");
    EMesCreate = ExtNewLabel(PageCond, "EMesCreate");
    LMesModify = ExtNewLabel(PageCond, "LMesModify");
    EMesModify = ExtNewLabel(PageCond, "EMesModify");
    LMesMature = ExtNewLabel(PageCond, "LMesMature");
    EMesMature = ExtNewEdit<TQuarvoCxDateEdit>(PageCond, "EMesMature");
    LMesLabCond = ExtNewLabel(PageCond, "LMesLabCond");
    EMesLabCond = ExtNewLabel(PageCond, "EMesLabCond");
    LMesLabLab = ExtNewLabel(PageCond, "LMesLabLab");
    EMesLabLab = ExtNewLabel(PageCond, "EMesLabLab");
    ExtPlace(cond, 0, 0, LMesCreate, EMesCreate);
    ExtPlace(cond, 1, 0, LMesModify, EMesModify);
    ExtPlace(cond, 2, 0, LMesMature, EMesMature);
    ExtPlace(cond, 0, 1, LMesLabCond, EMesLabCond);
    ExtPlace(cond, 1, 1, LMesLabLab, EMesLabLab);
    Pages->addTab(PageCond, QString());

    Pages->setCurrentIndex(0);
    // The status page shows only for a data type with laboratory conditions.
    Pages->setTabVisible(2, false);
    FillCatalogueLists();
    PrepareInputFields();

    // Writing: every handler is skipped while the frame fills its controls.
    connect(EMesChar, &QComboBox::activated, this,
            [this] { WriteText(&TMEMClass_MesValueExtension::SetMesChar, EMesChar->currentText(), 303); });
    // The method is stored by its number, not its text, so the entry's item data is needed and
    // WriteText does not fit. The activated signal comes from user choices and not from
    // setCurrentIndex, so FillEdits does not end up here.
    connect(EMesMethod, &QComboBox::activated, this, [this](int Index) {
        if (FInSetup) return;
        TMEMClass_MesValueExtension* ext = WriteTarget();
        if (!ext) return;
        const auto* method =
            reinterpret_cast<const TYClass_MesValueMethod*>(EMesMethod->itemData(Index).value<quintptr>());
        // The empty first line is method 0.
        ext->SetMesMethod(method ? method->Ident() : 0);
        PropertyChange(302);
    });
    // QPlainTextEdit raises textChanged for text set by the program too, so it is the setup check
    // in WriteTarget that keeps filling from being written back as a change.
    connect(EMesComment, &QPlainTextEdit::textChanged, this,
            [this] { WriteText(&TMEMClass_MesValueExtension::SetMesComment, EMesComment->toPlainText()); });
    connect(EMesLabor, &QComboBox::activated, this,
            [this] { WriteText(&TMEMClass_MesValueExtension::SetMesLaboratory, EMesLabor->currentText()); });
    connect(EMesMatrix, &QComboBox::activated, this,
            [this] { WriteText(&TMEMClass_MesValueExtension::SetMesMatrix, EMesMatrix->currentText()); });
    const std::pair<QLineEdit*, void (TMEMClass_MesValueExtension::*)(const QString&)> texts[] = {
        {EMesExtract, &TMEMClass_MesValueExtension::SetMesExtraction},
        {EMesLabNr, &TMEMClass_MesValueExtension::SetMesLabNr},
        {EMesPlausi, &TMEMClass_MesValueExtension::SetMesPlausibility},
        {EMesPrep, &TMEMClass_MesValueExtension::SetMesPreparation},
        {EMesRelation, &TMEMClass_MesValueExtension::SetMesResultRelation},
        {EMesInterp, &TMEMClass_MesValueExtension::SetMesInterpretation},
    };
    // The lambda takes copies of the two pointers, because the array is local and gone when the
    // signal arrives. textEdited is raised by typing, not by setText.
    for (const auto& [edit, setter] : texts)
        connect(edit, &QLineEdit::textEdited, this,
                [this, edit = edit, setter = setter] { WriteText(setter, edit->text()); });
    const std::pair<TQuarvoCxNumericEdit*, void (TMEMClass_MesValueExtension::*)(const QString&)> numbers[] =
        {
            {EMesSensib, &TMEMClass_MesValueExtension::SetMesSensib},
            {EMesEvid, &TMEMClass_MesValueExtension::SetMesEvidence},
            {EMesConfid, &TMEMClass_MesValueExtension::SetMesConfidence},
        };
    // textChanged also comes from setText in FillEdits, which is why WriteNumber checks FInSetup
    // before it converts the text.
    for (const auto& [edit, setter] : numbers)
        connect(edit, &QLineEdit::textChanged, this,
                [this, edit = edit, setter = setter] { WriteNumber(setter, edit); });
    // Dates are written when the edit is left or Enter is pressed, not while typing. If Validate
    // refuses the text, the record keeps its previous date and no code is sent.
    connect(EMesSmpDate, &QLineEdit::editingFinished, this, [this] {
        if (FInSetup || !EMesSmpDate->Validate()) return;
        if (TMEMClass_MesValueExtension* ext = WriteTarget()) {
            ext->SetMesDate(EMesSmpDate->QuarvoDate());
            PropertyChange(302);
        }
    });
    // An empty text goes through and is stored as an empty time; any other text is dropped unless
    // it is a valid time.
    connect(EMesSmpTime, &QLineEdit::editingFinished, this, [this] {
        if (FInSetup) return;
        const QString time = EMesSmpTime->QuarvoTime();
        if (!time.isEmpty() && !IsValidTimeText(time)) return;
        WriteText(&TMEMClass_MesValueExtension::SetMesTime, time);
    });
    connect(EMesMature, &QLineEdit::editingFinished, this, [this] {
        if (FInSetup || !EMesMature->Validate()) return;
        if (TMEMClass_MesValueExtension* ext = WriteTarget()) {
            ext->SetMesMature(EMesMature->QuarvoDate());
            PropertyChange(302);
        }
    });
    connect(Pages, &QTabWidget::currentChanged, this, &TYFRM_MesValueExtension::PageChanged);
    // The labels are settled before SetupEditMode, which reads their state. Clearing FInSetup
    // comes last and lets the write handlers work from here on.
    ClearEdits();
    EnableLabels();
    SetupEditMode(false);
    FInSetup = false;
}

// Rebuilds the three lists. Each starts with an empty line, so a catalogue entry never has index
// 0; FillEdits and the method handler depend on that.
void TYFRM_MesValueExtension::FillCatalogueLists()
{
    for (QComboBox* box : {EMesMethod, EMesLabor, EMesMatrix}) {
        box->clear();
        box->addItem(QString());
    }
    TYClass_MesValueExtensions* catalogue = nullptr;
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    try {
        catalogue =
            NeedQuarvoMesValueExtensions(config ? config->ConfigSystem()->SyslibFolder() : QString(), true);
    } catch (const std::exception&) {
        // A catalogue that cannot be read leaves the lists with their empty lines.
        catalogue = nullptr;
    }
    if (!catalogue) return;
    // The item data is the address of the catalogue's own method object, not a copy; the empty
    // first line has none and reads back as null. Laboratories and matrixes need no such data,
    // because they are stored by their text.
    if (const TYClass_MesValueMethods* methods = catalogue->Methods())
        for (int i = 0; i < methods->Count(); ++i)
            if (const TYClass_MesValueMethod* m = methods->Method(i))
                EMesMethod->addItem(m->Name(), QVariant::fromValue(quintptr(m)));
    TQuarvoTextList names;
    if (catalogue->Laboratories()) catalogue->Laboratories()->GetNameList(names);
    for (const TQuarvoTextItem& item : names)
        EMesLabor->addItem(item.Text);
    // The list is used twice. Without the clear, laboratory names would land among the matrixes
    // when the catalogue has no matrix list.
    names.clear();
    if (catalogue->Matrixes()) catalogue->Matrixes()->GetNameList(names);
    for (const TQuarvoTextItem& item : names)
        EMesMatrix->addItem(item.Text);
}

void TYFRM_MesValueExtension::PrepareInputFields()
{
    Pages->setTabText(0, GetResString(7865));
    Pages->setTabText(1, GetResString(7890));
    Pages->setTabText(2, GetResString(6038));
    const std::pair<QLabel*, quint32> captions[] = {
        {LMesChar, 7403},   {LMesSensib, 7441}, {LMesMethod, 6575},   {LMesComment, 6802},
        {LMesLabor, 7891},  {LMesMatrix, 7888}, {LMesExtract, 7894},  {LMesLabNr, 7892},
        {LMesEvid, 6607},   {LMesConfid, 7893}, {LMesSmpDate, 6161},  {LMesSmpTime, 6167},
        {LMesPlausi, 7895}, {LMesPrep, 7896},   {LMesRelation, 7897}, {LMesInterp, 7898},
        {LMesCreate, 6041}, {LMesModify, 6042}, {LMesMature, 6043},   {LMesLabCond, 6044},
        {LMesLabLab, 6047},
    };
    for (const auto& [label, id] : captions)
        label->setText(GetResStringColon(id));
}

QString TYFRM_MesValueExtension::PageKey() const
{
    return FDataType ? FDataType->Descriptor() : QString();
}

// Call it before SetupFrame: the labels are not worked out again here, and EnableLabels needs the
// data type to find the columns. The cached columns belong to the previous type and are dropped. A
// null type hides the laboratory and status pages.
void TYFRM_MesValueExtension::SetDataType(TYClass_MeasurementDataType* ADataType)
{
    FDataType = ADataType;
    FColumnsOfType.clear();
    const bool lab = ADataType && ADataType->Option_ExtendedParameters();
    const bool cond = ADataType && ADataType->Option_LabCondition();
    Pages->setTabVisible(1, lab);
    Pages->setTabVisible(2, cond);
    if (!ADataType) return;
    bool ok = false;
    int page = RegReadString(ExtMesEditKey, PageKey(), QStringLiteral("ExtMesValPage"), QStringLiteral("0"))
                   .toInt(&ok);
    // The stored text may be no number, out of range, or name a page that this type hides; page 0
    // then stands in. A stored 2 thus opens page 0 when the type has no laboratory conditions.
    if (!ok || page < 0 || page > 2 || !Pages->isTabVisible(page)) page = 0;
    // With signals on, this selection would run PageChanged and write the index back, so a stored
    // 2 would be replaced by the fallback 0.
    const bool blocked = Pages->blockSignals(true);
    Pages->setCurrentIndex(page);
    Pages->blockSignals(blocked);
}

void TYFRM_MesValueExtension::PageChanged(int Index)
{
    if (FInSetup || !FDataType || Index < 0) return;
    RegWriteString(ExtMesEditKey, PageKey(), QStringLiteral("ExtMesValPage"), QString::number(Index));
}

// A change of record or field alone keeps the column cache, which depends on the database, the
// data type and the field type. Record and index are kept as a pair: if either is missing, both
// are reset.
void TYFRM_MesValueExtension::SetupFrame(TYClass_Database* ADatabase, TYClass_Record* ARecord,
                                         int AFieldIndex)
{
    if (FDatabase != ADatabase) FColumnsOfType.clear();
    FDatabase = ADatabase;
    FRecord = ARecord;
    FFieldIndex = ARecord ? AFieldIndex : -1;
    if (FRecord && FFieldIndex >= 0) {
        SetupEdits();
    } else {
        FRecord = nullptr;
        FFieldIndex = -1;
        // Clearing the controls can raise change signals, so it runs under the setup guard. The
        // backup goes as well, so nothing of the former cell remains for a later cancel.
        InSetupGuard([this] {
            FBackupMesValExt.reset();
            ClearEdits();
            EnableLabels();
        });
        SetupEditMode(FAllowEdit);
    }
}

const TYClass_FieldDef* TYFRM_MesValueExtension::FieldDef() const
{
    const TYClass_FieldDefs* fields = FRecord ? FRecord->TableFieldDefs() : nullptr;
    return fields && FFieldIndex >= 0 && FFieldIndex < fields->Count() ? fields->Field(FFieldIndex) : nullptr;
}

// The method box goes to its empty line, the entry for method 0, while the other boxes go to no
// entry. It belongs under FInSetup, as the remarks and the number edits also report changes made
// by the program.
void TYFRM_MesValueExtension::ClearEdits()
{
    EMesChar->setCurrentIndex(-1);
    EMesMethod->setCurrentIndex(0);
    EMesLabor->setCurrentIndex(-1);
    EMesMatrix->setCurrentIndex(-1);
    for (QLineEdit* e : {static_cast<QLineEdit*>(EMesSensib), static_cast<QLineEdit*>(EMesEvid),
                         static_cast<QLineEdit*>(EMesConfid), EMesExtract, EMesLabNr, EMesPlausi, EMesPrep,
                         EMesRelation, EMesInterp, static_cast<QLineEdit*>(EMesSmpDate),
                         static_cast<QLineEdit*>(EMesSmpTime), static_cast<QLineEdit*>(EMesMature)})
        e->clear();
    EMesComment->clear();
    for (QLabel* l : {EMesCreate, EMesModify, EMesLabCond, EMesLabLab, LMesUnit})
        l->clear();
}

// Starts from cleared controls, so nothing of the previous cell stays when this one has no
// extension or a field without a unit.
void TYFRM_MesValueExtension::FillEdits()
{
    const TMEMClass_MesValueExtension* ext = FRecord ? FRecord->GetValueExtRead(FFieldIndex) : nullptr;
    ClearEdits();
    if (ext) {
        // A full copy by value, because the pointer leads into the record, where later typing
        // writes.
        FBackupMesValExt = *ext;
        ExtSelectText(EMesChar, ext->MesChar());
        EMesSensib->setText(MesValueNumberToShown(ext->MesSensib()));
        int method = 0;
        for (int i = 1; i < EMesMethod->count() && ext->MesMethod() != 0; ++i)
            if (const auto* m = reinterpret_cast<const TYClass_MesValueMethod*>(
                    EMesMethod->itemData(i).value<quintptr>());
                m && m->Ident() == ext->MesMethod())
                method = i;
        EMesMethod->setCurrentIndex(method);
        EMesComment->setPlainText(ext->MesComment());
        ExtSelectText(EMesLabor, ext->MesLaboratory());
        ExtSelectText(EMesMatrix, ext->MesMatrix());
        EMesExtract->setText(ext->MesExtraction());
        EMesLabNr->setText(ext->MesLabNr());
        EMesEvid->setText(MesValueNumberToShown(ext->MesEvidence()));
        EMesConfid->setText(MesValueNumberToShown(ext->MesConfidence()));
        EMesSmpDate->SetQuarvoDate(ext->MesDate());
        EMesSmpTime->SetQuarvoTime(ext->MesTime());
        EMesPlausi->setText(ext->MesPlausibility());
        EMesPrep->setText(ext->MesPreparation());
        EMesRelation->setText(ext->MesResultRelation());
        EMesInterp->setText(ext->MesInterpretation());
        // Date and user are joined with a slash: a user alone gives "/user", a date alone ends in
        // the slash, and with neither the text is empty instead of a lone slash.
        const auto who = [](double Date, const QString& User) {
            return Date > 0 || !User.isEmpty()
                       ? (Date > 0 ? DateTimeToDMYHMStr(Date) : QString()) + QLatin1Char('/') + User
                       : QString();
        };
        EMesCreate->setText(who(ext->CreateDate(), ext->CreateUser()));
        EMesModify->setText(who(ext->EditDate(), ext->EditUser()));
        EMesMature->SetQuarvoDate(ext->MesMature());
        EMesLabCond->setText(ext->MesCondText());
        EMesLabLab->setText(ext->FieldLab());
    } else {
        FBackupMesValExt.reset();
    }
    if (const TYClass_FieldDef* field = FieldDef(); field && field->FieldTypeNumeric())
        LMesUnit->setText(field->GetFieldUnitSymbol(FieldAllowUserEditUnit, CurrentUserUnitSystem(),
                                                    CurrentDataInputLanguage(),
                                                    BuildLocalizeDataInputString));
    EnableLabels();
    SetupEditMode(FAllowEdit);
}

// An extension is offered when the database's value table for this field type has its column and
// the kind of field or data type allows it. Without a record, field, database or data type the
// column list stays empty and the labels are disabled. The controls are not touched, so
// SetupEditMode has to follow.
void TYFRM_MesValueExtension::EnableLabels()
{
    const TYClass_FieldDef* field = FieldDef();
    QStringList columns;
    const QString key = field ? QString(field->Field_TypeC()) : QString();
    if (FRecord && field && FDatabase && FDataType && FColumnsOfType.contains(key)) {
        columns = FColumnsOfType.value(key);
    } else if (FRecord && field && FDatabase && FDataType) {
        QuarvoPtr<TYClass_TableStructure> structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        try {
            MEASUREMENTS_GetExtMesValStructure(*FDatabase, FDataType, QString(field->Field_TypeC()),
                                               structure.get());
            // Names are kept in upper case, as the comparison with the rule table below is case
            // sensitive.
            for (int i = 0; i < structure->FieldDefs()->Count(); ++i)
                columns << structure->FieldDefs()->GetFieldName(i).toUpper();
        } catch (const std::exception&) {
            // Without the structure no extension can be edited here.
            columns.clear();
        }
        // One look at the database's columns per field type, not per cell.
        FColumnsOfType.insert(key, columns);
    }
    const bool numeric = field && field->FieldTypeNumeric();
    const bool extended = FDataType && FDataType->Option_ExtendedParameters();
    const bool condition = FDataType && FDataType->Option_LabCondition();
    struct Rule {
        QLabel* Label;
        const char* Column;
        bool Extra;
    };
    // The first page depends on the field being numeric, the other two on the data type. For a
    // text cell of a type with laboratory data, the method is therefore off while the laboratory
    // name can still be on.
    const Rule rules[] = {
        {LMesChar, "MESCHAR", numeric},         {LMesSensib, "MESSENSIB", numeric},
        {LMesMethod, "METHODID", numeric},      {LMesComment, "MESCOMMENT", numeric},
        {LMesLabor, "MESLABORAT", extended},    {LMesMatrix, "MESMATRIX", extended},
        {LMesExtract, "MESEXTRACT", extended},  {LMesLabNr, "MESLABNR", extended},
        {LMesEvid, "MESEVIDENC", extended},     {LMesConfid, "MESCONFIDE", extended},
        {LMesSmpDate, "MESLABDATE", extended},  {LMesSmpTime, "MESLABTIME", extended},
        {LMesPlausi, "MESPLAUSI", extended},    {LMesPrep, "MESPREPARA", extended},
        {LMesRelation, "MESRESRELA", extended}, {LMesInterp, "MESINTERPR", extended},
        {LMesCreate, "MESCREADAT", condition},  {LMesModify, "MESEDITDAT", condition},
        {LMesMature, "MESMATURE", condition},   {LMesLabCond, "MESCOND", condition},
        {LMesLabLab, "FIELD_LAB", condition},
    };
    for (const Rule& r : rules)
        r.Label->setEnabled(r.Extra && columns.contains(QString::fromLatin1(r.Column)));
    LMesUnit->setEnabled(LMesSensib->isEnabled());
}

// A control is enabled when editing is allowed and its label is enabled, so EnableLabels must have
// run for the current cell. The mode is remembered, because FillEdits and SetupFrame apply it
// again when the cell changes.
void TYFRM_MesValueExtension::SetupEditMode(bool AAllowEdit)
{
    FAllowEdit = AAllowEdit;
    const std::pair<QLabel*, QWidget*> edits[] = {
        {LMesChar, EMesChar},       {LMesSensib, EMesSensib},   {LMesMethod, EMesMethod},
        {LMesComment, EMesComment}, {LMesLabor, EMesLabor},     {LMesMatrix, EMesMatrix},
        {LMesExtract, EMesExtract}, {LMesLabNr, EMesLabNr},     {LMesEvid, EMesEvid},
        {LMesConfid, EMesConfid},   {LMesSmpDate, EMesSmpDate}, {LMesSmpTime, EMesSmpTime},
        {LMesPlausi, EMesPlausi},   {LMesPrep, EMesPrep},       {LMesRelation, EMesRelation},
        {LMesInterp, EMesInterp},   {LMesMature, EMesMature},
    };
    for (const auto& [label, edit] : edits)
        edit->setEnabled(AAllowEdit && label->isEnabled());
    // The status texts follow their labels only.
    for (const auto& [label, text] : {std::pair{LMesCreate, EMesCreate}, std::pair{LMesModify, EMesModify},
                                      std::pair{LMesLabCond, EMesLabCond}, std::pair{LMesLabLab, EMesLabLab}})
        text->setEnabled(label->isEnabled());
}

// Restores the extension from the copy FillEdits took, or clears one that came into being since
// the cell was shown. With neither a copy nor an extension there is nothing to undo. The controls
// are refilled last, so that they show the restored values.
void TYFRM_MesValueExtension::CancelEdit()
{
    if (!FRecord || FFieldIndex < 0) return;
    TMEMClass_MesValueExtension* ext = FRecord->GetValueExtRead(FFieldIndex);
    if (!ext && !FBackupMesValExt) return;
    if (FBackupMesValExt) {
        if (TMEMClass_MesValueExtension* target = FRecord->GetValueExtWrite(FFieldIndex))
            *target = *FBackupMesValExt;
    } else if (ext) {
        // The cell had no extensions when shown: every field typed since goes.
        ext->Clear();
    }
    FRecord->SetRecordState(trst_read);
    SetupEdits();
}

// The handlers reach the record through this gate. It refuses while controls are being filled and
// when no cell is shown; callers then leave without sending a change code. ValueNeeded comes
// before the extension is fetched for writing, as that may have to create it.
TMEMClass_MesValueExtension* TYFRM_MesValueExtension::WriteTarget()
{
    if (FInSetup || !FRecord || FFieldIndex < 0) return nullptr;
    FRecord->ValueNeeded(FFieldIndex);
    return FRecord->GetValueExtWrite(FFieldIndex);
}

// The setter runs before the code is sent, so the receiver already finds the new value in the
// record. For 303 that matters, because the editor calculates the record again on it.
void TYFRM_MesValueExtension::WriteText(void (TMEMClass_MesValueExtension::*Setter)(const QString&),
                                        const QString& Value, quint16 Code)
{
    TMEMClass_MesValueExtension* ext = WriteTarget();
    if (!ext) return;
    (ext->*Setter)(Value);
    PropertyChange(Code);
}

void TYFRM_MesValueExtension::WriteNumber(void (TMEMClass_MesValueExtension::*Setter)(const QString&),
                                          TQuarvoCxNumericEdit* Edit)
{
    if (FInSetup) return;
    WriteText(Setter, MesValueNumberToStored(Edit->text()));
}
