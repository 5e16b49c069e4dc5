/*
 * Four property frames edit where a picture comes from and how it is drawn: a fixed picture's
 * source, a variable picture's source, the draw options and the bar-code options. FillEdits loads
 * the controls from the object behind FPropQuarvo; handlers store the user's change and post a
 * GrfChange code. Combo boxes and edits also signal when code fills them, so handlers return while
 * FInSetup is set, and code that sets controls outside FillEdits does so within InSetupGuard.
 * Dialogs are called through replaceable function members that are tested before use. Enabled
 * states are derived from the radio buttons and the model, so they are refreshed after either
 * changes.
 */
#include "ui/graphics/frames/FRM_PictureFrames.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/basic/Ext_bmp.h"
#include "graphics/basic/TYClass_PictureBarCodeOptions.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"
#include "graphics/document/elements/TYClass_DrawVarPicture.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_DLG_VarPictADC.h"

#include <QFile>
#include <QFocusEvent>
#include <QLabel>

QUARVO_FRAME_IMPL(TYFRM_PictureDataSource)
QUARVO_FRAME_IMPL(TYFRM_VarPicture)
QUARVO_FRAME_IMPL(TYFRM_PictureDrawOptions)
QUARVO_FRAME_IMPL(TYFRM_PictureBarCodeOptions)

QStringList GrfBarCodeTypeNames()
{
    // The position in this list is the symbology's numeric value. The bar-code frame casts the
    // combo index straight to TBarCodeSymbology, so sorting the names or adding an entry in front
    // would select the wrong type.
    QStringList names;
    for (int i = 0; i < kBarCodeSymbologyCount; ++i)
        names << BarCodeSymbologyDisplayName(TBarCodeSymbology(i));
    return names;
}

QString GrfPictureOpenFilter()
{
    const QString patterns =
        QStringLiteral("*.wmf;*.emf;*.ygf;*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif");
    // Text and patterns are separated by a bar, and the patterns appear twice: once in the visible
    // text and once as the filter proper, as in "Image (*.bmp)|*.bmp".
    return QStringLiteral("Image (") + patterns + QStringLiteral(")|") + patterns;
}

namespace {

// Goes from an object up to its picture and from there to the data source, so that the draw
// options can ask about a source they do not own. Null when there is no picture above.
TYClass_PictureDataSource* PictureDataSourceOf(TY_Quarvo* Object)
{
    auto* picture = GrfAbove<TYClass_Picture>(Object);
    return picture ? picture->PictureDataSource() : nullptr;
}

TQuarvoButton* PictureButton(QWidget* Parent, const char* Name, int Left, int Top, int Width,
                             const QString& Text)
{
    // The parent widget owns the button, so callers need not delete it.
    auto* b = new TQuarvoButton(Parent);
    b->setObjectName(QLatin1String(Name));
    b->setGeometry(Left, Top, Width, 26);
    b->setText(Text);
    return b;
}

}  // namespace

// ---- A fixed picture's data source -----------------------------------------------------------------

TYFRM_PictureDataSource::TYFRM_PictureDataSource(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 176);
    RBFile = GrfRadio(panel, "RBFile", 8, 6, 150, QStringLiteral("File"));
    BtLoad = PictureButton(panel, "BtLoad", 8, 30, 160, QStringLiteral("Load image..."));
    BtDelete = PictureButton(panel, "BtDelete", 172, 30, 160, QStringLiteral("Remove image"));
    BTSave = PictureButton(panel, "BTSave", 8, 60, 160, QStringLiteral("Save graphic as ..."));
    RBLayoutList = GrfRadio(panel, "RBLayoutList", 8, 94, 150, QStringLiteral("Layout list"));
    CBLLImages = new TQuarvoCBDropDown(panel);
    CBLLImages->setObjectName(QStringLiteral("CBLLImages"));
    CBLLImages->setGeometry(8, 116, 324, 22);
    LBLLHint =
        GrfLabel(panel, "LBLLHint", 8, 140, 324,
                 QStringLiteral("Choose an image from the list. The list only contains images when the "
                                "current layout is part of a layout list, which also contains images."));
    // The hint is too long for one line, so it is wrapped and then given a height of 34.
    LBLLHint->setWordWrap(true);
    LBLLHint->setGeometry(8, 140, 324, 34);
    // The combo repeats the hint as its tooltip, taken from the label so that the two texts cannot
    // differ.
    CBLLImages->setToolTip(LBLLHint->text());
    connect(RBFile, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(RBLayoutList, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(BtLoad, &QPushButton::clicked, this, [this] { BtLoadClick(); });
    connect(BtDelete, &QPushButton::clicked, this, [this] { BtDeleteClick(); });
    connect(BTSave, &QPushButton::clicked, this, [this] { BTSaveClick(); });
    // This signal also comes from clear, addItems and setCurrentIndex, all of which FillEdits
    // calls.
    connect(CBLLImages, &QComboBox::currentTextChanged, this, [this] { CBLLImagesChange(); });
    // The member takes filter, key and file name, but the dialog function wants the file name
    // before the key. Both are strings, so mixing them up may well compile.
    ChooseOpenFile = [](const QString& Filter, const QString& Key, QString& FileName) {
        return ExecuteOpenDialog(Filter, FileName, Key);
    };
    ChooseSaveFile = [](const QString& Filter, const QString& Key, QString& FileName) {
        return ExecuteSaveDialogFilter(Filter, FileName, Key, false);
    };
}

TYClass_PictureDataSource* TYFRM_PictureDataSource::Source() const
{
    return QuarvoCast<TYClass_PictureDataSource>(FPropQuarvo);
}

bool TYFRM_PictureDataSource::Removable() const
{
    // True only for a picture held by the source itself: an empty source, a layout-list reference
    // and a document picture have nothing to remove here. It decides about the buttons and about
    // the question in RBClick.
    const TYClass_PictureDataSource* s = Source();
    if (!s) return false;
    const TGraphPictureType t = s->PictureType();
    return t != gpt_empty && t != gpt_Layoutlist && t != gpt_adc;
}

void TYFRM_PictureDataSource::FillEdits()
{
    TYClass_PictureDataSource* s = Source();
    // Clearing comes before the null test, so names of a previous object do not linger when there
    // is no source.
    CBLLImages->clear();
    if (!s) return;
    QStringList names;
    // Either step may fail to find something: no graphic element above, or no layout list for it.
    // The combo then simply stays empty.
    if (auto* element = GrfAbove<TYClass_GraphicElementar>(s))
        if (auto* list = QuarvoCast<TYClass_LayoutList>(element->INFO_GetPictureLayoutList()))
            list->GetImageNames(names);
    CBLLImages->addItems(names);
    if (s->PictureType() == gpt_Layoutlist) {
        RBLayoutList->setChecked(true);
        // MatchFixedString ignores case. A stored name that is not in the list gives index -1, so
        // nothing is selected, while the name in the model stays as it is.
        CBLLImages->setCurrentIndex(CBLLImages->findText(s->DataSourceName(), Qt::MatchFixedString));
    } else {
        // All types other than the layout list show as File, an empty source included.
        RBFile->setChecked(true);
        // Adding items may have selected the first one, so the selection is taken back.
        CBLLImages->setCurrentIndex(-1);
    }
    // Must come last, because it reads the radio buttons set above.
    SetEnabling();
}

void TYFRM_PictureDataSource::SetEnabling()
{
    const TYClass_PictureDataSource* s = Source();
    CBLLImages->setEnabled(RBLayoutList->isChecked());
    BtLoad->setEnabled(RBFile->isChecked());
    BtDelete->setEnabled(Removable());
    // Saving needs real bytes: the data must exist and must not be empty. Removable alone would
    // also enable the button for a picture whose data is missing.
    BTSave->setEnabled(Removable() && s && s->PictureData() && s->PictureData()->Size() > 0);
}

void TYFRM_PictureDataSource::RBClick()
{
    TYClass_PictureDataSource* s = Source();
    // FInRBClick keeps a second click from being handled while the question below is open.
    if (FInSetup || !s || FInRBClick) return;
    FInRBClick = true;
    // The destructor resets the flag on any way out, including the early return after a refusal; a
    // flag left set would make the radio buttons dead for good.
    struct Done {
        bool& Flag;
        ~Done() { Flag = false; }
    } done{FInRBClick};
    // Only a switch to the layout list with a picture present asks first. With an empty source the
    // type changes at once.
    if (RBLayoutList->isChecked() && Removable()) {
        const QString text =
            QStringLiteral("The current image will be deleted?") + QLatin1Char(' ') + GetResString(5839);
        if (AskMessageDlg(text, QStringLiteral("Confirmation"), MsgDlgButton(mbYes) | MsgDlgButton(mbNo),
                          mbNo, mtConfirmation) != mrYes) {
            // A refusal leaves the model as it was, so only the radio button has to go back to
            // File.
            InSetupGuard([this] { RBFile->setChecked(true); });
            return;
        }
        // Reached only after a Yes, or the picture would be lost without the user's consent.
        s->ClearPicture();
    }
    s->SetPictureType(RBFile->isChecked() ? gpt_empty : gpt_Layoutlist);
    SetEnabling();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_PictureDataSource::CBLLImagesChange()
{
    TYClass_PictureDataSource* s = Source();
    if (FInSetup || !s) return;
    // The name is stored, not the index, so the choice does not depend on the order of the list.
    s->SetDataSourceName(CBLLImages->currentText());
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_PictureDataSource::BtLoadClick()
{
    TYClass_PictureDataSource* s = Source();
    if (FInSetup || !s) return;
    QString file;
    // A cancelled dialog ends here, before anything in the source has changed.
    if (!ChooseOpenFile || !ChooseOpenFile(GrfPictureOpenFilter(), QStringLiteral("Images"), file)) return;
    try {
        s->NewPictureFromFile(file);
    } catch (const EPlatformError& e) {
        // The model keeps its picture; the user learns why.
        ShowMessageDlg(e.Message(), QString(), mtError);
        return;
    }
    // A loaded picture makes Removable true, so the remove and save buttons have to be updated.
    SetEnabling();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_PictureDataSource::BtDeleteClick()
{
    TYClass_PictureDataSource* s = Source();
    // Removable is tested again here, so a direct call on a layout-list source changes nothing.
    if (FInSetup || !s || !Removable()) return;
    s->ClearPicture();
    SetEnabling();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_PictureDataSource::BTSaveClick()
{
    TYClass_PictureDataSource* s = Source();
    if (FInSetup || !s || !s->PictureData()) return;
    QString file;
    if (!ChooseSaveFile || !ChooseSaveFile(s->GetSaveFileFilter(), QStringLiteral("Images"), file)) return;
    QFile out(file);
    // An open that fails and a write that returns -1 or fewer bytes than the picture holds are
    // reported alike, with the file's own error text. The model is only read, so no change is
    // posted.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(s->PictureData()->Bytes()) != s->PictureData()->Bytes().size()) {
        ShowMessageDlg(out.errorString(), QString(), mtError);
        return;
    }
}

void TYFRM_PictureDataSource::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Shows the frame with File chosen, under the guard so that the setting is not taken for user
    // input.
    InSetupGuard([this] { RBFile->setChecked(true); });
}

// ---- A variable picture's data source --------------------------------------------------------------

TYFRM_VarPicture::TYFRM_VarPicture(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 300);
    RBFile = GrfRadio(panel, "RBFile", 8, 6, 160, QStringLiteral("File"));
    RBLayoutList = GrfRadio(panel, "RBLayoutList", 8, 28, 160, QStringLiteral("Layout list"));
    RBADC = GrfRadio(panel, "RBADC", 8, 50, 160, QStringLiteral("Documents"));
    RBClass = GrfRadio(panel, "RBClass", 172, 6, 160, QStringLiteral("Object graphic"));
    RBBarCode = GrfRadio(panel, "RBBarCode", 172, 28, 160, QStringLiteral("Barcode / QR code"));
    LBDS = GrfLabel(panel, "LBDS", 8, 78, 320, QStringLiteral("Data source:"));
    Leg1 = new QLabel(panel);
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setGeometry(8, 98, 16, 16);
    EDQuery = GrfButtonEdit(panel, "EDQuery", 28, 96, 304);
    LBMacro = GrfLabel(panel, "LBMacro", 8, 124, 320, QStringLiteral("Data source macro:"));
    EDMacro = GrfButtonEdit(panel, "EDMacro", 8, 142, 324);
    // The text cannot be typed; it changes only through the macro editor or the document search.
    EDMacro->setReadOnly(true);
    // Lets eventFilter open the macro editor as soon as the field gets the focus.
    EDMacro->installEventFilter(this);
    LBNorm = GrfLabel(panel, "LBNorm", 8, 170, 320, QStringLiteral("Standard:"));
    CBL_TRC = new TQuarvoCBDropDown(panel);
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 188, 324, 22);
    BTADC = PictureButton(panel, "BTADC", 8, 216, 160, QStringLiteral("Search document..."));
    CBPrintIcon = GrfCheck(panel, "CBPrintIcon", 8, 248, 324, QStringLiteral("Print document symbol"));
    CBRepeat = GrfCheck(panel, "CBRepeat", 8, 272, 324, QStringLiteral("Single document on any page."));
    // A single handler serves the five buttons and finds out by itself which one is checked.
    for (TQuarvoRadioButton* r : {RBFile, RBLayoutList, RBADC, RBClass, RBBarCode})
        connect(r, &QRadioButton::clicked, this, [this] { RBSourceClick(); });
    connect(EDQuery, &QLineEdit::textChanged, this, [this] { EDQueryChange(); });
    connect(EDQuery, &TQuarvoButtonEdit::ButtonClick, this, [this] { EDQueryButtonClick(); });
    // The address of FPropQuarvo is passed, not its value, because the object shown by the frame
    // changes after construction.
    ChooseQuery = GrfTableChooserAt(&FPropQuarvo, 1, 90, QStringLiteral("Queries"),
                                    QStringLiteral("Data source"), [this] { return GetCenterPos(); });
    connect(EDMacro, &TQuarvoButtonEdit::ButtonClick, this, [this] { EDMacroEnter(); });
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, [this] { CBL_TRCChange(); });
    connect(BTADC, &QPushButton::clicked, this, [this] { BTADCClick(); });
    connect(CBPrintIcon, &QCheckBox::clicked, this, [this] { CBPrintIconClick(); });
    connect(CBRepeat, &QCheckBox::clicked, this, [this] { CBRepeatClick(); });
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
    // The search dialog works on the source itself, so BTADCClick reads the result back from
    // there.
    SearchDocument = [this](TYClass_PictureDataSource* Source) {
        return ShowVarPictADCDialog(this, Source, true);
    };
}

TYClass_PictureDataSource* TYFRM_VarPicture::Source() const
{
    return QuarvoCast<TYClass_PictureDataSource>(FPropQuarvo);
}

void TYFRM_VarPicture::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Filling the combo can change its index, and CBL_TRCChange would then store a translation
    // type nobody chose.
    InSetupGuard([this] { GrfFillTranslationTypes(CBL_TRC); });
}

void TYFRM_VarPicture::FillEdits()
{
    TYClass_PictureDataSource* s = Source();
    if (!s) return;
    // The array is indexed by the source's numeric value, so its order must follow
    // TGraphVarPictureSource from file to bar code. A value above gvps_BarCode shows as File
    // instead of reading past the end.
    TQuarvoRadioButton* const bySource[] = {RBFile, RBLayoutList, RBADC, RBClass, RBBarCode};
    bySource[s->VarPictureSource() <= gvps_BarCode ? s->VarPictureSource() : 0]->setChecked(true);
    SetupTableListEntry(s->MacroDataSource(), 90, EDQuery, Leg1, 1, TSelectTableOptions());
    EDMacro->setText(s->PictureSourceMacro());
    GrfSelectTranslationType(CBL_TRC, s->MacroTRC());
    CBPrintIcon->setChecked(s->PrintIcon());
    CBRepeat->setChecked(s->ShowSingleDocOnEveryPage());
    // Depends on the radio button checked above, so it has to stay at the end.
    SetEnabling();
}

void TYFRM_VarPicture::SetEnabling()
{
    const bool adc = RBADC->isChecked();
    const bool classData = RBClass->isChecked();
    // The button needs both the Documents source and a search function to call.
    BTADC->setEnabled(adc && SearchDocument);
    CBPrintIcon->setEnabled(adc);
    // For an object graphic the macro, the standard and the repeat option do not apply; the query
    // edit is not in this list and stays usable. The list type is spelled out because the pointers
    // have different types.
    for (QWidget* w : std::initializer_list<QWidget*>{LBMacro, EDMacro, LBNorm, CBL_TRC, CBRepeat})
        w->setEnabled(!classData);
}

void TYFRM_VarPicture::RebuildElementNode()
{
    // Without a host or an object there is no tree to update, and the call does nothing. The
    // handlers call it after PropertyChange, when the source already holds the new value.
    if (IQuarvoFrameHost* host = FrameHost(); host && FPropQuarvo)
        host->RebuildParentNodesAndReselect(FPropQuarvo, 110);
}

void TYFRM_VarPicture::RBSourceClick()
{
    TYClass_PictureDataSource* s = Source();
    if (FInSetup || !s) return;
    // The checks run in turn, and File is the answer when none of the other four is set. Clicking
    // Documents gives gvps_adc, and SetEnabling then opens the search button and the symbol
    // option.
    const TGraphVarPictureSource source = RBLayoutList->isChecked() ? gvps_layoutlist
                                          : RBADC->isChecked()      ? gvps_adc
                                          : RBClass->isChecked()    ? gvps_classdata
                                          : RBBarCode->isChecked()  ? gvps_BarCode
                                                                    : gvps_file;
    s->SetVarPictureSource(source);
    SetEnabling();
    PropertyChange(GrfChange::RecalculatePictures);
    RebuildElementNode();
}

void TYFRM_VarPicture::EDQueryChange()
{
    TYClass_PictureDataSource* s = Source();
    if (FInSetup || !s) return;
    // What is stored is the result of GrfBracketName, not the text as displayed.
    s->SetMacroDataSource(GrfBracketName(EDQuery->text()));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_VarPicture::EDQueryButtonClick()
{
    TYClass_PictureDataSource* s = Source();
    if (FInSetup || !s) return;
    QString descriptor = s->MacroDataSource();
    // Only the edit is set here. Its textChanged signal leads to EDQueryChange, which writes the
    // model and posts the change, so doing that here too would post it twice.
    if (ChooseQuery && ChooseQuery(descriptor)) SetTableListEntry(descriptor, EDQuery, Leg1);
}

void TYFRM_VarPicture::EDMacroEnter()
{
    TYClass_PictureDataSource* s = Source();
    if (FInSetup || !s) return;
    QString macro = s->PictureSourceMacro();
    // The editor works on a local copy of the macro, so cancelling leaves source, edit and tree as
    // they were.
    if (EditMacro && EditMacro(s, 7, QStringLiteral("Data source macro"), QString(), macro)) {
        s->SetPictureSourceMacro(macro);
        EDMacro->setText(macro);
        PropertyChange(GrfChange::RecalculatePictures);
        RebuildElementNode();
    }
    // Done after a cancel as well. It takes the focus off the field, so that the next click into
    // it is again a focus event and reopens the editor.
    SetFocusToTreeView();
}

void TYFRM_VarPicture::CBL_TRCChange()
{
    TYClass_PictureDataSource* s = Source();
    if (FInSetup || !s) return;
    s->SetMacroTRC(GrfChosenTranslationType(CBL_TRC));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_VarPicture::BTADCClick()
{
    TYClass_PictureDataSource* s = Source();
    if (FInSetup || !s || !SearchDocument) return;
    if (SearchDocument(s)) {
        // The dialog has already changed the source; only the display has to catch up before the
        // change is posted.
        InSetupGuard([this, s] { EDMacro->setText(s->PictureSourceMacro()); });
        PropertyChange(GrfChange::RecalculatePictures);
        RebuildElementNode();
    }
}

void TYFRM_VarPicture::CBPrintIconClick()
{
    TYClass_PictureDataSource* s = Source();
    if (FInSetup || !s) return;
    s->SetPrintIcon(CBPrintIcon->isChecked());
    // Posts only Modified, neither a redraw nor a recalculation.
    PropertyChange(GrfChange::Modified);
}

void TYFRM_VarPicture::CBRepeatClick()
{
    TYClass_PictureDataSource* s = Source();
    if (FInSetup || !s) return;
    s->SetShowSingleDocOnEveryPage(CBRepeat->isChecked());
    PropertyChange(GrfChange::Redraw);
}

bool TYFRM_VarPicture::eventFilter(QObject* Watched, QEvent* Event)
{
    // The type is tested first, which makes the cast to QFocusEvent valid.
    if (Watched == EDMacro && Event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(Event)->reason();
        // Focus that merely returns when the window is activated or a popup closes must not count.
        // Otherwise closing the macro editor could open it again at once.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) EDMacroEnter();
    }
    // The event is always passed on, so the edit still gets its focus event once the editor has
    // closed.
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

void TYFRM_VarPicture::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample values must not reach a real source: setting the query text, for one, would run
    // EDQueryChange and overwrite its data source.
    InSetupGuard([this] {
        RBADC->setChecked(true);
        SetTableListEntry(QStringLiteral("34\tAutomatic"), EDQuery, Leg1);
        EDMacro->setText(QStringLiteral("$LONGNAME$"));
        CBL_TRC->SetQuarvoHelpText(QStringLiteral("Automatic"));
        // Run after Documents has been checked, so that the sample view shows the matching
        // controls enabled.
        SetEnabling();
    });
}

// ---- Draw options ----------------------------------------------------------------------------------

TYFRM_PictureDrawOptions::TYFRM_PictureDrawOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 190);
    GBBitmap = GrfGroup(panel, "GBBitmap", 4, 0, 332, 100, QStringLiteral("Bitmap image option"));
    RBOpaque = GrfRadio(GBBitmap, "RBOpaque", 8, 20, 150, QStringLiteral("opaque"));
    RBTransp = GrfRadio(GBBitmap, "RBTransp", 8, 44, 150, QStringLiteral("transparent"));
    RBTC = GrfRadio(GBBitmap, "RBTC", 8, 68, 150, QStringLiteral("transparent color"));
    ColorBox = GrfColorBox(GBBitmap, "ColorBox", 168, 66, 150);
    CBKeep = GrfCheck(panel, "CBKeep", 8, 106, 324, QStringLiteral("Keep proportions"));
    BTPage = PictureButton(panel, "BTPage", 8, 132, 324, QStringLiteral("Fit to page"));
    BTPortal = PictureButton(panel, "BTPortal", 8, 160, 324, QStringLiteral("Fit to portal page resolution"));
    // Which portal width and height apply is not settled: the button stays
    // disabled rather than post a change nobody acts on.
    BTPortal->setEnabled(false);
    // These buttons sit in the group box, so they exclude one another and no others in the frame.
    for (TQuarvoRadioButton* r : {RBOpaque, RBTransp, RBTC})
        connect(r, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(ColorBox, &TQuarvoGDIComboBox::GDISelect, this, [this] { ColorBoxChange(); });
    connect(CBKeep, &QCheckBox::clicked, this, [this] { CBKeepClick(); });
    connect(BTPage, &QPushButton::clicked, this, [this] { BTPageClick(); });
}

TYClass_PictureDrawOptions* TYFRM_PictureDrawOptions::Options() const
{
    return QuarvoCast<TYClass_PictureDrawOptions>(FPropQuarvo);
}

void TYFRM_PictureDrawOptions::FillEdits()
{
    TYClass_PictureDrawOptions* o = Options();
    if (!o) return;
    (o->Transparent() ? RBTransp : o->TransparentByColor() ? RBTC : RBOpaque)->setChecked(true);
    ColorBox->SetGDIColor(TWinColor(o->TransparentColor()));
    CBKeep->setChecked(o->KeepAspect());
    // The class-data case counts only below a variable picture; elsewhere VarPictureSource is not
    // considered and the bitmap options stay enabled.
    const TYClass_PictureDataSource* s = PictureDataSourceOf(o);
    const bool classData =
        s && GrfAbove<TYClass_DrawVarPicture>(o) && s->VarPictureSource() == gvps_classdata;
    GBBitmap->setEnabled(!classData);
    for (QWidget* w : std::initializer_list<QWidget*>{RBOpaque, RBTransp, RBTC, ColorBox})
        w->setEnabled(!classData);
    // Fitting to the page is offered only when a TYClass_DrawPicture lies above the options.
    BTPage->setEnabled(GrfAbove<TYClass_DrawPicture>(o) != nullptr);
}

void TYFRM_PictureDrawOptions::RBClick()
{
    TYClass_PictureDrawOptions* o = Options();
    if (FInSetup || !o) return;
    // Both flags are written on every click, so at most one is true afterwards: opaque gives false
    // and false, transparent color gives false and true. FillEdits tests Transparent first, so it
    // would win if both were set.
    o->SetTransparent(RBTransp->isChecked());
    o->SetTransparentByColor(RBTC->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_PictureDrawOptions::ColorBoxChange()
{
    TYClass_PictureDrawOptions* o = Options();
    if (FInSetup || !o) return;
    // Only the color is stored. Choosing one does not switch the mode to transparent color.
    o->SetTransparentColor(qint32(ColorBox->GDIColor()));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_PictureDrawOptions::CBKeepClick()
{
    TYClass_PictureDrawOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetKeepAspect(CBKeep->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_PictureDrawOptions::BTPageClick()
{
    if (FInSetup || !Options()) return;
    // Nothing in the options changes here; the scaling is left to whoever handles the posted code.
    PropertyChange(GrfChange::PictureScaleToPage);
}

// ---- Bar-code options ------------------------------------------------------------------------------

TYFRM_PictureBarCodeOptions::TYFRM_PictureBarCodeOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 170);
    LBType = GrfLabel(panel, "LBType", 8, 6, 100, QStringLiteral("Type:"));
    DRType = new TQuarvoCBDropDown(panel);
    DRType->setObjectName(QStringLiteral("DRType"));
    DRType->setGeometry(8, 24, 324, 22);
    // Filled before the signal is connected, so the index change caused by the first item reaches
    // no handler.
    DRType->addItems(GrfBarCodeTypeNames());
    CBShowText = GrfCheck(panel, "CBShowText", 8, 52, 324, QStringLiteral("Show text"));
    GBRotation = GrfGroup(panel, "GBRotation", 4, 76, 332, 48, QStringLiteral("Rotation"));
    RB0 = GrfRadio(GBRotation, "RB0", 8, 20, 70, QStringLiteral("0"));
    RBP90 = GrfRadio(GBRotation, "RBP90", 88, 20, 70, QStringLiteral("+90"));
    RBM90 = GrfRadio(GBRotation, "RBM90", 168, 20, 70, QStringLiteral("-90"));
    RB180 = GrfRadio(GBRotation, "RB180", 248, 20, 70, QStringLiteral("180"));
    LBColor = GrfLabel(panel, "LBColor", 8, 134, 60, QStringLiteral("Color:"));
    ColorBox = GrfColorBox(panel, "ColorBox", 70, 130, 160);
    connect(DRType, &QComboBox::currentIndexChanged, this, [this] { DRTypeChange(); });
    connect(CBShowText, &QCheckBox::clicked, this, [this] { CBShowTextClick(); });
    for (TQuarvoRadioButton* r : {RB0, RBP90, RBM90, RB180})
        connect(r, &QRadioButton::clicked, this, [this] { RBRotationClick(); });
    connect(ColorBox, &TQuarvoGDIComboBox::GDISelect, this, [this] { ColorBoxChange(); });
}

TYClass_PictureBarCodeOptions* TYFRM_PictureBarCodeOptions::Options() const
{
    return QuarvoCast<TYClass_PictureBarCodeOptions>(FPropQuarvo);
}

void TYFRM_PictureBarCodeOptions::FillEdits()
{
    TYClass_PictureBarCodeOptions* o = Options();
    if (!o) return;
    const int type = o->BarCodeSymbology();
    // A symbology beyond the known ones is shown as the first entry. The model keeps its own value
    // until the user picks another.
    DRType->setCurrentIndex(type < kBarCodeSymbologyCount ? type : 0);
    CBShowText->setChecked(o->ShowText());
    // The order must match the values of the rotation constants: 0, +90, -90, 180. Anything above
    // ra180 is shown as 0 degrees.
    TQuarvoRadioButton* const byAngle[] = {RB0, RBP90, RBM90, RB180};
    byAngle[o->CXRotationAngle() <= ra180 ? o->CXRotationAngle() : 0]->setChecked(true);
    ColorBox->SetGDIColor(TWinColor(o->Color()));
}

void TYFRM_PictureBarCodeOptions::DRTypeChange()
{
    TYClass_PictureBarCodeOptions* o = Options();
    // An index of -1 means no selection and must not be cast to a symbology.
    if (FInSetup || !o || DRType->currentIndex() < 0) return;
    o->SetBarCodeSymbology(TBarCodeSymbology(DRType->currentIndex()));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_PictureBarCodeOptions::CBShowTextClick()
{
    TYClass_PictureBarCodeOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetShowText(CBShowText->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_PictureBarCodeOptions::RBRotationClick()
{
    TYClass_PictureBarCodeOptions* o = Options();
    if (FInSetup || !o) return;
    // The inverse of the table in FillEdits; with none of the three checked the angle is ra0. A
    // new angle needs an entry in both places.
    o->SetCXRotationAngle(RBP90->isChecked()   ? raPlus90
                          : RBM90->isChecked() ? raMinus90
                          : RB180->isChecked() ? ra180
                                               : ra0);
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_PictureBarCodeOptions::ColorBoxChange()
{
    TYClass_PictureBarCodeOptions* o = Options();
    if (FInSetup || !o) return;
    // The counterpart of the TWinColor cast in FillEdits, as the model keeps a plain qint32.
    o->SetColor(qint32(ColorBox->GDIColor()));
    PropertyChange(GrfChange::Redraw);
}
