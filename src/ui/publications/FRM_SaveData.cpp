/*
 * Lets the user edit a save-data step in two frames: one for its stored configuration, one for the
 * choices left open until the run. Both look up the bound step through Step(), fill their inputs
 * from it in FillEdits and write each change back at once from signal handlers. InSetup() keeps
 * those handlers from storing while the inputs are being filled. The run-time frame writes only
 * the step's User... values, and shows or enables its boxes by what the configuration leaves open.
 */
#include "ui/publications/FRM_SaveData.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"
#include "ui/publications/DLG_SelectAccessDB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_PublicationElementSaveData)
QUARVO_FRAME_IMPL(TYFRM_PublicationElementSaveData_Options)

namespace {

// Gives a resource text an upper-case first letter, for labels put together from two texts. The
// test for an empty text is needed because text[0] must not be accessed then.
QString SaveCapitalised(quint32 Message)
{
    QString text = GetResString(Message);
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// Hands back the same pointer with its own type, so a widget can be created, named and assigned in
// one statement. The names equal the member names, by which the widgets can be found.
template <class W>
W* SaveNamed(W* Widget, const char* Name)
{
    Widget->setObjectName(QLatin1String(Name));
    return Widget;
}

}  // namespace

TYFRM_PublicationElementSaveData::TYFRM_PublicationElementSaveData(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The program's dialog is the default; a caller can replace it after construction.
    EditTranslations = EditLocalizeStringsDlg;
    auto* layout = new QVBoxLayout(this);
    // Each call appends a captioned group below the previous one, so the order of the calls is the
    // order on screen.
    auto box = [&](quint32 Caption) {
        auto* group = new QGroupBox(GetResString(Caption), this);
        layout->addWidget(group);
        return group;
    };
    auto* name = new QVBoxLayout(box(1087));
    EDName = SaveNamed(new QLineEdit(this), "EDName");
    name->addWidget(EDName);
    auto* format = new QVBoxLayout(box(3676));
    CBFormat = SaveNamed(new QComboBox(this), "CBFormat");
    // The position of a text in this list is its enum value: the handler casts the index to
    // TExportFileFormat and FillEdits sets the index from the stored format. The other drop-downs
    // work the same way, so a reordered list would store wrong values. The lists are filled before
    // the signals are connected, so filling them reaches no handler.
    CBFormat->addItems(ExportFileFormatTexts(true));
    format->addWidget(CBFormat);
    auto* header = new QVBoxLayout(box(3590));
    CBHeaderType = SaveNamed(new QComboBox(this), "CBHeaderType");
    CBHeaderType->addItems(ExportHeaderTypeTexts(true));
    header->addWidget(CBHeaderType);
    auto* file = new QFormLayout(box(10099));
    EDFileName = SaveNamed(new TQuarvoButtonEdit(this), "EDFileName");
    file->addRow(new QLabel(GetResStringColon(6114), this));
    file->addRow(EDFileName);
    CBFileNameEnh = SaveNamed(new QComboBox(this), "CBFileNameEnh");
    CBFileNameEnh->addItems(ExportFileNameEnhancementTexts());
    file->addRow(GetResStringColon(6058), CBFileNameEnh);
    auto* excel = new QFormLayout(box(3611));
    EDExcelWSName = SaveNamed(new TQuarvoButtonEdit(this), "EDExcelWSName");
    excel->addRow(SaveCapitalised(1087) + QLatin1Char(' ') + GetResStringColon(6076), EDExcelWSName);
    EDWSIndex = SaveNamed(new QSpinBox(this), "EDWSIndex");
    // The user counts worksheets from 1, the step from 0: 1 to 100 here are the stored indexes 0
    // to 99.
    EDWSIndex->setRange(1, 100);
    excel->addRow(SaveCapitalised(7829) + QLatin1Char(' ') + GetResStringColon(6076), EDWSIndex);
    CBExcelAppend = SaveNamed(new QCheckBox(GetResString(6080), this), "CBExcelAppend");
    excel->addRow(CBExcelAppend);
    layout->addStretch(1);

    // The name is stored before PropertyChange, so whoever receives the report already reads the
    // new one. The step gets the trimmed text while the edit keeps the blanks as typed.
    connect(EDName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (InSetup() || !Step()) return;
        Step()->SetName(Text.trimmed());
        PropertyChange(202);
    });
    // Qt reports index -1 when a drop-down loses its selection; that is no enum value and must not
    // be stored.
    connect(CBFormat, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (!InSetup() && Step() && Index >= 0) Step()->SetExportFormat(TExportFileFormat(Index));
    });
    connect(CBHeaderType, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (!InSetup() && Step() && Index >= 0) Step()->SetExportHeaderType(TExportHeaderType(Index));
    });
    connect(EDFileName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // Comes before the InSetup() test on purpose: the name enhancement depends on there being
        // a file name, also while the frame is being filled. A name of blanks counts as empty.
        CBFileNameEnh->setEnabled(!Text.trimmed().isEmpty());
        if (!InSetup() && Step()) Step()->ExportFileNameLocalizeStrings()->SetUIString(Text.trimmed());
    });
    connect(CBFileNameEnh, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (!InSetup() && Step() && Index >= 0)
            Step()->SetExportFileNameEnhancement(TExportFileNameEnhancement(Index));
    });
    connect(EDExcelWSName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (!InSetup() && Step()) Step()->ExportWorksheetNameLocalizeStrings()->SetUIString(Text.trimmed());
    });
    connect(EDWSIndex, &QSpinBox::valueChanged, this, [this](int Value) {
        if (!InSetup() && Step()) Step()->SetExportWorksheetIndex(Value - 1);
    });
    connect(CBExcelAppend, &QCheckBox::toggled, this, [this](bool On) {
        if (!InSetup() && Step()) Step()->SetExcelAppend(On);
    });
    // Shared by both translation buttons. The click handlers keep a copy of this lambda, since the
    // local one ends with the constructor; it captures nothing but this for the same reason.
    const auto translations = [this](TQuarvoButtonEdit* Edit, quint32 Caption, bool File) {
        TYClass_PublicationElementSaveData* s = Step();
        if (InSetup() || !s || !EditTranslations) return;
        TYClass_LocalizeStrings& strings =
            File ? *s->ExportFileNameLocalizeStrings() : *s->ExportWorksheetNameLocalizeStrings();
        // The dialog gets the step's own strings by reference and opens at the lower left corner
        // of the edit. When it returns false, the edit is left alone.
        if (!EditTranslations(GetResString(Caption), strings, Edit->mapToGlobal(QPoint(0, Edit->height()))))
            return;
        // The strings already hold the new texts, so the edit is set under the guard and its
        // handler does not store the text a second time.
        InSetupGuard([&] { Edit->setText(strings.GetUIString()); });
        CBFileNameEnh->setEnabled(!EDFileName->text().trimmed().isEmpty());
    };
    connect(EDFileName, &TQuarvoButtonEdit::ButtonClick, this,
            [this, translations] { translations(EDFileName, 10099, true); });
    connect(EDExcelWSName, &TQuarvoButtonEdit::ButtonClick, this,
            [this, translations] { translations(EDExcelWSName, 6076, false); });
}

// Looks the object up at each call instead of keeping a pointer, so the handlers follow whatever
// is bound now. Callers must test for null.
TYClass_PublicationElementSaveData* TYFRM_PublicationElementSaveData::Step() const
{
    return QuarvoCast<TYClass_PublicationElementSaveData>(GetPropertyClassObject());
}

void TYFRM_PublicationElementSaveData::FillEdits()
{
    const TYClass_PublicationElementSaveData* s = Step();
    if (!s) return;
    EDName->setText(s->Name());
    CBFormat->setCurrentIndex(s->ExportFormat());
    CBHeaderType->setCurrentIndex(s->ExportHeaderType());
    EDFileName->setText(s->ExportFileName());
    CBFileNameEnh->setCurrentIndex(s->ExportFileNameEnhancement());
    CBFileNameEnh->setEnabled(!s->ExportFileName().isEmpty());
    EDExcelWSName->setText(s->ExportWorksheetName());
    // Reverses the handler's subtraction: the stored index 0 is shown as worksheet 1.
    EDWSIndex->setValue(s->ExportWorksheetIndex() + 1);
    CBExcelAppend->setChecked(s->ExcelAppend());
}

// Puts sample values into three inputs after the base class has switched the mode. The guard keeps
// them out of a bound step.
void TYFRM_PublicationElementSaveData::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        EDName->setText(GetResString(2438));
        CBFormat->setCurrentIndex(0);
        CBHeaderType->setCurrentIndex(2);
    });
}

// ---- Run-time settings ---------------------------------------------------------------------

TYFRM_PublicationElementSaveData_Options::TYFRM_PublicationElementSaveData_Options(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    GB_Format = SaveNamed(new QGroupBox(GetResString(3676), this), "GB_Format");
    auto* format = new QVBoxLayout(GB_Format);
    CBFormat = SaveNamed(new QComboBox(GB_Format), "CBFormat");
    CBFormat->addItems(ExportFileFormatTexts(false));
    format->addWidget(CBFormat);
    layout->addWidget(GB_Format);
    GB_Header = SaveNamed(new QGroupBox(GetResString(3590), this), "GB_Header");
    auto* header = new QVBoxLayout(GB_Header);
    CBHeaderType = SaveNamed(new QComboBox(GB_Header), "CBHeaderType");
    CBHeaderType->addItems(ExportHeaderTypeTexts(false));
    header->addWidget(CBHeaderType);
    layout->addWidget(GB_Header);
    GB_File = SaveNamed(new QGroupBox(GetResString(10099), this), "GB_File");
    auto* file = new QVBoxLayout(GB_File);
    EDFile = SaveNamed(new TQuarvoButtonEdit(GB_File), "EDFile");
    EDFile->SetButtonGlyph(btglyph_3Dots);
    // The user can't type a path; it comes from the button. setText from code still works and
    // still emits textChanged, which is how a chosen file gets stored.
    EDFile->setReadOnly(true);
    file->addWidget(EDFile);
    layout->addWidget(GB_File);
    layout->addStretch(1);

    connect(CBFormat, &QComboBox::currentIndexChanged, this, [this](int Index) {
        TYClass_PublicationElementSaveData* s = Step();
        if (InSetup() || !s || Index < 0) return;
        // The order matters: the new format must be in the step before BeforeCreateUserUI runs,
        // and UserFileName is read only afterwards. The edit is refreshed only if the
        // configuration sets a file name; otherwise the user's own choice stays.
        s->UserFormat = TExportFileFormat(Index);
        s->BeforeCreateUserUI();
        if (!s->ExportFileName().isEmpty()) InSetupGuard([&] { EDFile->setText(s->UserFileName); });
        UpdateBoxes();
    });
    connect(CBHeaderType, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (!InSetup() && Step() && Index >= 0) Step()->UserHeaderType = TExportHeaderType(Index);
    });
    connect(EDFile, &QLineEdit::textChanged, this, [this](const QString& Text) {
        TYClass_PublicationElementSaveData* s = Step();
        // A configured file name wins: text is taken over as the user's file only while the
        // configuration has none.
        if (!InSetup() && s && s->ExportFileName().isEmpty()) s->UserFileName = Text;
    });
    connect(EDFile, &TQuarvoButtonEdit::ButtonClick, this, [this] { FileButtonClick(); });
}

TYClass_PublicationElementSaveData* TYFRM_PublicationElementSaveData_Options::Step() const
{
    return QuarvoCast<TYClass_PublicationElementSaveData>(GetPropertyClassObject());
}

void TYFRM_PublicationElementSaveData_Options::FillEdits()
{
    TYClass_PublicationElementSaveData* s = Step();
    if (!s) return;
    // Values beyond the last entry offered are capped, so a UserFormat above meff_CSV selects the
    // meff_CSV entry. The header type below is limited to meh_LongWithUnit in the same way.
    CBFormat->setCurrentIndex(std::min<int>(s->UserFormat, meff_CSV));
    CBHeaderType->setCurrentIndex(std::min<int>(s->UserHeaderType, meh_LongWithUnit));
    EDFile->setText(s->UserFileName);
    UpdateBoxes();
}

// A box is visible if the configuration leaves its setting to the user, and enabled if the setting
// matters now. Has to run after each change of format, since the header box is enabled for Excel
// and CSV only.
void TYFRM_PublicationElementSaveData_Options::UpdateBoxes()
{
    const TYClass_PublicationElementSaveData* s = Step();
    if (!s) return;
    GB_Format->setVisible(s->ExportFormat() == meff_UserDefined);
    GB_Header->setVisible(s->ExportHeaderType() == meh_UserDefined);
    GB_Header->setEnabled(s->FinalFormat() == meff_Excel || s->FinalFormat() == meff_CSV);
    GB_File->setVisible(s->ShowExportFileName());
    GB_File->setEnabled(s->ExportFileName().isEmpty());
    int height = 0;
    // isHidden() tells whether the box itself was hidden, even while the frame is not on screen
    // yet; isVisible() would be false for all of them then. Two shown boxes of 60 and 50 pixels
    // with a spacing of 6 give 66 + 56 = 122.
    for (QGroupBox* box : {GB_Format, GB_Header, GB_File})
        if (!box->isHidden()) height += box->sizeHint().height() + layout()->spacing();
    setMinimumHeight(height);
}

void TYFRM_PublicationElementSaveData_Options::FileButtonClick()
{
    TYClass_PublicationElementSaveData* s = Step();
    if (!s || !s->ExportFileName().isEmpty()) return;
    // The dialogs work on a copy, so a cancelled one leaves the step's file name as it was.
    QString value = s->UserFileName;
    bool chosen = false;
    // The final format picks the dialog, and a SelectAccessTarget or SelectFile that has been set
    // answers in its place. Formats other than Access and CSV take the workbook branch.
    switch (s->FinalFormat()) {
    case meff_Access:
        chosen =
            SelectAccessTarget ? SelectAccessTarget(value) : SelectAccessDatabase(7559, true, value, this);
        break;
    case meff_CSV:
        chosen = SelectFile ? SelectFile(GetResString(4690), false, value)
                            : ExecuteSaveDialogFilter(GetResString(4690), value, QString(), false);
        break;
    default:
        // Appending needs a workbook that exists.
        chosen = SelectFile         ? SelectFile(GetResString(8844), s->ExcelAppend(), value)
                 : s->ExcelAppend() ? ExecuteOpenDialog(GetResString(8844), value, QString())
                                    : ExecuteSaveDialogFilter(GetResString(8844), value, QString(), false);
        break;
    }
    // Nothing is stored here directly: the edit's textChanged handler writes the path to
    // UserFileName, so this must not run under the setup guard.
    if (chosen) EDFile->setText(value);
}

std::span<const TQuarvoFrameClass* const> SaveDataFrameClasses()
{
    // The returned span only points at the array, which must therefore be static to outlive the
    // call.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_PublicationElementSaveData::QFrameClass,
        &TYFRM_PublicationElementSaveData_Options::QFrameClass,
    };
    return frames;
}
