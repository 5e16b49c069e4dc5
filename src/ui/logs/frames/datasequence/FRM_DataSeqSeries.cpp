/*
 * Builds two pages, one for the title of a series and one for the source of its values, and writes
 * each edit straight to the bound object. Unlike clicks, the text signals used here also fire when
 * code sets the text, so fields must be filled with FInSetup set or the values would be written
 * back. The button handlers for parameter, query and depth fields use the same effect on purpose:
 * they put the dialog's result into the field, and its change handler stores it. The enclosing
 * graphic element supplies the objects whose field names and hints are offered.
 */
#include "ui/logs/frames/datasequence/FRM_DataSeqSeries.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/logs/TYClass_DataSeq.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"
#include "ui/framework/richtext/TYFRM_DLG_EditMakro.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/frames/datasequence/DataSeqFrameRules.h"
#include "ui/logs/frames/datasequence/DataSeqFrameSupport.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_DataSeqSerie)
QUARVO_FRAME_IMPL(TYFRM_DataSeqParam)

namespace {

constexpr qint32 kQueryImage = 90;  // the image of a query entry

// Cuts white space at the end only: "Sand  " has six characters, n drops to 4 and "Sand" is left,
// while blanks in front stay. A text of blanks alone runs down to n = 0 and gives an empty string.
QString DataSeqTrimmedRight(const QString& Text)
{
    qsizetype n = Text.size();
    while (n > 0 && Text[n - 1].isSpace())
        --n;
    return Text.left(n);
}

// The label starts without a picture and is owned by Parent. The picture is set later, when the
// source or the query is shown.
QLabel* DataSeqImageLabel(QWidget* Parent, const char* Name, int Left, int Top)
{
    auto* l = new QLabel(Parent);
    l->setObjectName(QString::fromLatin1(Name));
    l->setGeometry(Left, Top, 16, 16);
    return l;
}

}  // namespace

// ---- Series title -------------------------------------------------------------------------------------

TYFRM_DataSeqSerie::TYFRM_DataSeqSerie(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 60);
    GrfLabel(panel, "LBName", 8, 8, 320, GetResStringColon(3234));
    EDName = GrfLineEdit(panel, "EDName", QRect(8, 28, 320, 22));
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
}

TYClass_DataSeqSerie* TYFRM_DataSeqSerie::Serie() const
{
    return QuarvoCast<TYClass_DataSeqSerie>(GetPropertyClassObject());
}

void TYFRM_DataSeqSerie::FillEdits()
{
    // setText fires textChanged when the text differs, so this relies on FInSetup to stop
    // EDNameChange from storing the title again.
    if (TYClass_DataSeqSerie* s = Serie()) EDName->setText(s->UserCaption());
}

void TYFRM_DataSeqSerie::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { EDName->clear(); });
}

void TYFRM_DataSeqSerie::EDNameChange()
{
    TYClass_DataSeqSerie* s = Serie();
    if (FInSetup || !s) return;
    // Only the stored title is trimmed, not the field. Otherwise the blank typed after a first
    // word would vanish before the second word could be started.
    s->SetUserCaption(DataSeqTrimmedRight(EDName->text()));
    // The displayed name is refreshed after the title is stored, so that it can pick up the new
    // one.
    RefreshClassName();
    PropertyChange(GrfChange::Recalculate);
}

// ---- Data source --------------------------------------------------------------------------------------

TYFRM_DataSeqParam::TYFRM_DataSeqParam(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = DataSeqPanel(this, 420);
    GBParam = GrfGroup(panel, "GBParam", 4, 4, 332, 200, GetResString(3050));
    Leg1 = DataSeqImageLabel(GBParam, "Leg1", 8, 24);
    EDParam = GrfButtonEdit(GBParam, "EDParam", 28, 20, 296);
    LBF1 = GrfLabel(GBParam, "LBF1", 8, 48, 316, GetResStringColon(4616));
    EDFormel = GrfButtonEdit(GBParam, "EDFormel", 8, 66, 316);
    // The formula is changed only through the button's dialog, so this field has no change
    // handler.
    EDFormel->setReadOnly(true);
    LBF2 = GrfLabel(GBParam, "LBF2", 8, 90, 316, GetResStringColon(4223) + QStringLiteral(" $PARAM$ * 1.5"));
    LBA = GrfLabel(GBParam, "LBA", 8, 110, 316, GetResStringColon(5883));
    LegQuery = DataSeqImageLabel(GBParam, "LegQuery", 8, 132);
    EDQuery = GrfButtonEdit(GBParam, "EDQuery", 28, 128, 296);
    LBT = GrfLabel(GBParam, "LBT", 8, 154, 150,
                   GetResStringColon(2240) + QLatin1Char(' ') + GetResString(5824));
    EDDepthField = GrfButtonEdit(GBParam, "EDDepthField", 160, 152, 164);
    lbl_INVZBEG = GrfLabel(GBParam, "lbl_INVZBEG", 8, 178, 150,
                           GetResStringColon(2240) + QLatin1Char(' ') + GetResString(5822));
    tbx_INVZBEG = GrfButtonEdit(GBParam, "tbx_INVZBEG", 160, 176, 164);

    GBSed = GrfGroup(panel, "GBSed", 4, 210, 332, 130, GetResString(3185));
    LBArt = GrfLabel(GBSed, "LBArt", 8, 24, 110, GetResStringColon(1171));
    EDArten = GrfLineEdit(GBSed, "EDArten", QRect(120, 22, 204, 22));
    EDArten->setMaxLength(255);
    LBField = GrfLabel(GBSed, "LBField", 8, 50, 110, GetResStringColon(3231));
    CBFields = new TQuarvoCBDropDown(GBSed);
    CBFields->setObjectName(QStringLiteral("CBFields"));
    CBFields->setEditable(true);
    CBFields->setGeometry(120, 48, 204, 22);
    RBInc = GrfRadio(GBSed, "RBInc", 120, 74, 100, GetResString(2723));
    RBEx = GrfRadio(GBSed, "RBEx", 224, 74, 100, GetResString(2724));
    LBPoints = GrfLabel(GBSed, "LBPoints", 8, 102, 200, GetResStringColon(5660));
    IntvType = new TQuarvoCBDropDownList(GBSed);
    IntvType->setObjectName(QStringLiteral("IntvType"));
    IntvType->setGeometry(210, 100, 114, 22);
    // The position in this list is what DataSeqIntervalPointLine and DataSeqIntervalPointStored
    // translate, so the order of the entries must not change without them.
    IntvType->addItems({GetResString(7863), GetResString(5056), GetResString(7864)});

    GBMultiFrame = GrfGroup(panel, "GBMultiFrame", 4, 346, 332, 56, GetResString(2998));
    LBIndex = GrfLabel(GBMultiFrame, "LBIndex", 8, 26, 200, GetResStringColon(3316));
    EDIndex = GrfSpin(GBMultiFrame, "EDIndex", 220, 24, 80, 0, 0, 65000, 1);

    connect(EDParam, &QLineEdit::textChanged, this, [this] { EDParamChange(); });
    connect(EDParam, &TQuarvoButtonEdit::ButtonClick, this, [this] { EDParamButtonClick(); });
    connect(EDFormel, &TQuarvoButtonEdit::ButtonClick, this, [this] { EDFormelButtonClick(); });
    connect(EDQuery, &QLineEdit::textChanged, this, [this] { EDQueryChange(); });
    connect(EDQuery, &TQuarvoButtonEdit::ButtonClick, this, [this] { EDQueryButtonClick(); });
    for (TQuarvoButtonEdit* e : {EDDepthField, tbx_INVZBEG}) {
        connect(e, &QLineEdit::textChanged, this, [this, e] { DepthFieldChange(e); });
        connect(e, &TQuarvoButtonEdit::ButtonClick, this, [this, e] { DepthFieldButtonClick(e); });
    }
    connect(EDArten, &QLineEdit::textChanged, this, [this] { EDArtenChange(); });
    // currentTextChanged covers both a field picked from the list and a name typed by hand. It
    // also fires while FillFields rebuilds the list.
    connect(CBFields, &QComboBox::currentTextChanged, this, [this] { CBFieldsChange(); });
    for (TQuarvoRadioButton* b : {RBInc, RBEx})
        connect(b, &QRadioButton::clicked, this, [this] { RBClick(); });
    // activated comes only from the user, so setCurrentIndex in FillEdits does not reach the
    // handler.
    connect(IntvType, &QComboBox::activated, this, [this] { IntvTypeChange(); });
    GrfOnSpinEdited(EDIndex, this, [this] { EDIndexChange(); });

    // The dialogs are held as callable members that the handlers test before use. No object is
    // bound yet at this point, so the lambdas ask for the bound object and the position only when
    // they are called.
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
    EditMacroField = [this](const QString& Caption, QString& Value) {
        return EditMacroFieldDlg(GetPropertyClassObject(), 1, Caption, Value, GetCenterPos());
    };
    InputFormula = [this](const QString& Label, QString& Text) {
        return InputStringDlg(Text, Label, false, 0, EDFormel->mapToGlobal(QPoint(0, 0)));
    };
    ChooseQuery = GrfTableChooserAt(&FPropQuarvo, 9, kQueryImage, GetResStringColon(2991), GetResString(5883),
                                    [this] { return GetCenterPos(); });
}

TYClass_DataSeqParam* TYFRM_DataSeqParam::Param() const
{
    return QuarvoCast<TYClass_DataSeqParam>(GetPropertyClassObject());
}

void TYFRM_DataSeqParam::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The element is looked up again with each binding, as another object may sit in another
    // element. It is null when there is none above, and the methods that use it test for that.
    FGraphicElementar = GrfAbove<TYClass_GraphicElementar>(AProperty);
}

void TYFRM_DataSeqParam::FillEdits()
{
    TYClass_DataSeqParam* p = Param();
    if (!p) return;
    EDParam->setText(DataSeqParamNameShown(p->ParamName()));
    EDFormel->setText(p->Formel());
    SetupTableListEntry(p->QueryName(), kQueryImage, EDQuery, LegQuery, 9, TSelectTableOptions());
    EDDepthField->setText(p->DepthFieldName());
    tbx_INVZBEG->setText(p->INVZBEGFieldName());
    EDArten->setText(p->Probenarten());
    (p->ProbenartenExl() ? RBEx : RBInc)->setChecked(true);
    // The stored setting is turned into a line of the list; IntvTypeChange does the reverse.
    IntvType->setCurrentIndex(DataSeqIntervalPointLine(p->PunktDarstellung()));
    // The object number matters only in a frame that holds several objects, so the group stays
    // grey elsewhere and also when no element was found.
    const bool multi = FGraphicElementar && FGraphicElementar->INFO_IsPartOfMFrame();
    for (QWidget* w : std::initializer_list<QWidget*>{GBMultiFrame, LBIndex, EDIndex})
        w->setEnabled(multi);
    EDIndex->SetValue(p->MFrameObjIndex());
    RefreshIndexHint();
    // The field list depends on the object number, which FillFields takes from the bound object
    // and not from EDIndex.
    FillFields();
    Enabling();
}

// Works from the source the object reports, so callers must store their change first. Samples open
// the whole lower group; MES filters open the group but only its interval point list, with types
// and field grey; any other source closes the group.
void TYFRM_DataSeqParam::Enabling()
{
    TYClass_DataSeqParam* p = Param();
    if (!p) return;
    const TSV_DataSequenceSource source = p->DataSequenceSource();
    const bool samples = source == dsqsource_Samples || source == dsqsource_MESSamples;
    const bool sediment = samples || source == dsqsource_MESFilters;
    for (QWidget* w : std::initializer_list<QWidget*>{LBArt, EDArten, LBField, CBFields, RBInc, RBEx})
        w->setEnabled(samples);
    GBSed->setEnabled(sediment);
    LBPoints->setEnabled(sediment);
    IntvType->setEnabled(sediment);
    // The image lists may not exist yet, in which case the old picture stays. A number outside the
    // list, such as -1, clears the picture instead of reading past the end.
    if (GlobalImageListsCreated()) {
        const TQuarvoImageList& list = QuarvoImages(qil_Properties);
        const int image = p->DataSequenceSourceImage();
        Leg1->setPixmap(image >= 0 && image < list.Count() ? list.Pixmap(image) : QPixmap());
    }
}

void TYFRM_DataSeqParam::FillFields()
{
    TYClass_DataSeqParam* p = Param();
    if (!p) return;
    // Emptying the list can empty the edit line too, so the text is saved to be put back when no
    // object can be found.
    const QString keep = CBFields->currentText();
    CBFields->clear();
    // The default belongs to the object shown before, so it is dropped first and cannot survive if
    // no new object is found.
    FDefPrbSignField.clear();
    // Inside a multi-object frame the number names the object (0: all of
    // them, so no single table); elsewhere the frame's only object.
    const std::optional<qint32> index =
        FGraphicElementar
            ? DataSeqFieldObjectIndex(FGraphicElementar->INFO_IsPartOfMFrame(), p->MFrameObjIndex())
            : std::nullopt;
    // An index exists only when the element does, so the element can be used here without a second
    // test.
    TYClass_LoadedQuarvoObject* loaded = index ? FGraphicElementar->DATA_GetObject(*index) : nullptr;
    const TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object) {
        CBFields->setEditText(keep);
        return;
    }
    QStringList fields;
    object->TABLES_GetINVTabFieldNames(9, fields, FDefPrbSignField, 5);
    CBFields->addItems(fields);
    // Qt selects the first entry when items are added to an empty list, so the right text has to
    // be set after addItems. With no field stored in the object, the default one is shown.
    CBFields->setEditText(p->ProbenartenField().isEmpty() ? FDefPrbSignField : p->ProbenartenField());
}

// Puts the name of the numbered object on both the spin and its group. Without an element or a
// bound object the hint is emptied, so that no old name remains.
void TYFRM_DataSeqParam::RefreshIndexHint()
{
    TYClass_DataSeqParam* p = Param();
    const QString hint = FGraphicElementar && p
                             ? FGraphicElementar->DATA_GetFrameObjectNameHint(qint32(p->MFrameObjIndex()))
                             : QString();
    EDIndex->setToolTip(hint);
    GBMultiFrame->setToolTip(hint);
}

void TYFRM_DataSeqParam::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Without the guard the sample name would run EDParamChange and overwrite the parameter of a
    // bound object.
    InSetupGuard([&] {
        EDParam->setText(QStringLiteral("Cone Resistance"));
        RBInc->setChecked(true);
        EDIndex->setEnabled(false);
    });
}

void TYFRM_DataSeqParam::EDParamChange()
{
    TYClass_DataSeqParam* p = Param();
    if (FInSetup || !p) return;
    p->SetParamName(DataSeqParamNameStored(EDParam->text()));
    // The name is stored before the nodes are refreshed, and a parameter that is not below a
    // series simply skips this step.
    if (auto* serie = GrfAbove<TYClass_DataSeqSerie>(p)) serie->TreeViewUI_RefreshNodeName();
    Enabling();
    p->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(GrfChange::RecalculatePictures);
}

// Opens the macro editor when the parameter comes from a query, otherwise the field dialog. A
// cancelled or unset dialog leaves ok false and changes nothing.
void TYFRM_DataSeqParam::EDParamButtonClick()
{
    TYClass_DataSeqParam* p = Param();
    if (FInSetup || !p) return;
    QString value = p->ParamName();
    bool ok = false;
    if (p->ParamFromQuery())
        ok = EditMacro && EditMacro(p, 1, GetResString(3050), QString(), value);
    else
        ok = EditMacroField && EditMacroField(GetResString(3050), value);
    // Showing the choice stores it.
    if (ok) EDParam->setText(DataSeqParamNameShown(value));
}

void TYFRM_DataSeqParam::EDFormelButtonClick()
{
    TYClass_DataSeqParam* p = Param();
    if (FInSetup || !p) return;
    QString text = p->Formel();
    const QString label = GetResString(4616) + QStringLiteral("; ") + GetResStringColon(4223) +
                          QStringLiteral(" $PARAM$ * 1.5");
    // The formula is only stored here; the series evaluates it when drawing.
    if (!InputFormula || !InputFormula(label, text) || text == p->Formel()) return;
    p->SetFormel(text.trimmed());
    InSetupGuard([&] { EDFormel->setText(p->Formel()); });
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_DataSeqParam::EDQueryChange()
{
    TYClass_DataSeqParam* p = Param();
    if (FInSetup || !p) return;
    // The field may show more than the bare query name, so GrfBracketName takes the stored form
    // out of the text.
    p->SetQueryName(GrfBracketName(EDQuery->text()));
    Enabling();
    PropertyChange(GrfChange::RecalculatePictures);
}

// Nothing is stored here directly. The chosen query is shown in EDQuery, and the change of its
// text leads to EDQueryChange.
void TYFRM_DataSeqParam::EDQueryButtonClick()
{
    TYClass_DataSeqParam* p = Param();
    if (FInSetup || !p) return;
    QString descriptor = p->QueryName();
    if (ChooseQuery && ChooseQuery(descriptor)) SetTableListEntry(descriptor, EDQuery, LegQuery);
}

// Serves two fields: EDDepthField sets the depth field name, and the other one sets the INVZBEG
// name. Blanks at both ends are dropped from the stored name but stay in the field.
void TYFRM_DataSeqParam::DepthFieldChange(TQuarvoButtonEdit* Edit)
{
    TYClass_DataSeqParam* p = Param();
    if (FInSetup || !p) return;
    if (Edit == EDDepthField)
        p->SetDepthFieldName(Edit->text().trimmed());
    else
        p->SetINVZBEGFieldName(Edit->text().trimmed());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_DataSeqParam::DepthFieldButtonClick(TQuarvoButtonEdit* Edit)
{
    TYClass_DataSeqParam* p = Param();
    if (FInSetup || !p) return;
    // The number names the property to the macro editor and must match the value read on the next
    // line, so both choices test the same edit.
    const quint8 prop = Edit == EDDepthField ? 10 : 13;
    QString value = Edit == EDDepthField ? p->DepthFieldName() : p->INVZBEGFieldName();
    if (EditMacro && EditMacro(p, prop, GetResString(2240), QString(), value)) Edit->setText(value);
}

void TYFRM_DataSeqParam::EDArtenChange()
{
    TYClass_DataSeqParam* p = Param();
    if (FInSetup || !p) return;
    // The list is stored as typed, with its blanks, unlike the field names.
    p->SetProbenarten(EDArten->text());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_DataSeqParam::CBFieldsChange()
{
    TYClass_DataSeqParam* p = Param();
    if (FInSetup || !p) return;
    // The default name goes in together with the typed one, so FillFields must have run for the
    // current object before this.
    p->SetProbenartenField(DataSeqSampleFieldStored(CBFields->currentText().trimmed(), FDefPrbSignField));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_DataSeqParam::RBClick()
{
    TYClass_DataSeqParam* p = Param();
    if (FInSetup || !p) return;
    // One flag holds the choice, so reading RBEx is enough for a click on either button.
    p->SetProbenartenExl(RBEx->isChecked());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_DataSeqParam::IntvTypeChange()
{
    TYClass_DataSeqParam* p = Param();
    // Qt gives -1 when no line is selected, which stands for no setting and is not stored.
    if (FInSetup || !p || IntvType->currentIndex() < 0) return;
    p->SetPunktDarstellung(DataSeqIntervalPointStored(IntvType->currentIndex()));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_DataSeqParam::EDIndexChange()
{
    TYClass_DataSeqParam* p = Param();
    if (FInSetup || !p) return;
    // Half values go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The clamp comes before
    // the cast, because a number outside the range of quint16 would wrap round to another object.
    p->SetMFrameObjIndex(quint16(std::clamp<qint64>(LogRoundHalfEven(EDIndex->Value()), 0, 65000)));
    // Both the hint and the field list read the number from the object, so they follow the store.
    // The guard around FillFields keeps the rebuilt list from being saved as the user's choice of
    // field.
    RefreshIndexHint();
    InSetupGuard([&] { FillFields(); });
    PropertyChange(GrfChange::RecalculatePictures);
}
