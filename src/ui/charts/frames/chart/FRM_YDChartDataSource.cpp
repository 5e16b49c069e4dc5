/*
 * Edits which measuring points a chart series draws, in one frame for ordinary charts and a
 * smaller one for grain charts. Plain properties run through the binding tables, and
 * AfterBindingChange then updates whatever depends on them. The field box and the query need
 * checks before they are stored, so FieldChange, QueryCommit and QueryButtonClick write them to
 * the source and report the change themselves. Filling a widget fires the same signals as typing,
 * so these handlers return while FInSetup is set. FElement, looked up when a source is bound,
 * supplies the object for the field list and tells whether the chart sits in a multi-object frame.
 */
#include "ui/charts/frames/chart/FRM_YDChartDataSource.h"

#include "core/TY_PropertyImages.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDChart.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>

QUARVO_FRAME_IMPL(TYFRM_YDChartDataSource)
QUARVO_FRAME_IMPL(TYFRM_YDChartDataSourceGrain)

namespace {

using K = TGrfBindKind;
using T = TGrfBindTrim;
// The bindings and the handlers written by hand report the same change code, which the tests read
// back as 203.
constexpr quint16 kChart = GrfChange::RecalculatePictures;
// The image of a field the shown table lacks.
constexpr int kInvalidFieldImage = 420;

// The names are the object names given in the constructor, so the two must be changed together.
// Rows with the same number are one choice, each button standing for the value in its row.
// AfterBindingChange asks for the numbers 1 and 5. The field box and the query have no row,
// because their text is checked or cut down to a key before it is stored.
constexpr TGrfBinding kChartDataSource[] = {
    {"RdB_Location", 1, K::RadioValue, ydds_Locations, T::None, kChart},
    {"RdB_Filters", 1, K::RadioValue, ydds_Filters, T::None, kChart},
    {"RdB_Samples", 1, K::RadioValue, ydds_Samples, T::None, kChart},
    {"RdB_Query", 1, K::RadioValue, ydds_QueryResult, T::None, kChart},
    {"EDArten", 3, K::Text, 0, T::None, kChart},
    {"RBInc", 4, K::RadioValue, 0, T::None, kChart},
    {"RBEx", 4, K::RadioValue, 1, T::None, kChart},
    {"EDIndex", 5, K::IntSpin, 0, T::None, kChart},
};
// The spin has the same name as in the larger frame but edits another property, the sample number.
constexpr TGrfBinding kChartDataSourceGrain[] = {
    {"EDIndex", 10, K::IntSpin, 0, T::None, kChart},
};

// Makes a 16 by 16 picture label that belongs to Parent. A negative Image makes an empty label to
// be filled later. The label also stays empty when the image lists do not exist or the index is
// beyond the list, so the frame can be built without them.
QLabel* SourceImage(QWidget* Parent, const char* Name, int Left, int Top, int Image)
{
    auto* l = new QLabel(Parent);
    l->setObjectName(QString::fromLatin1(Name));
    l->setGeometry(Left, Top, 16, 16);
    if (Image >= 0 && GlobalImageListsCreated()) {
        const TQuarvoImageList& list = QuarvoImages(qil_Properties);
        if (Image < list.Count()) l->setPixmap(list.Pixmap(Image));
    }
    return l;
}

}  // namespace

std::span<const TGrfBinding> ChartDataSourceBindings()
{
    return kChartDataSource;
}
std::span<const TGrfBinding> ChartDataSourceGrainBindings()
{
    return kChartDataSourceGrain;
}

// "prbart" against the default "PRBART" gives an empty string, "PRBNOTE" comes back unchanged.
// With no default known, a typed name is kept as it is, and an empty choice stays empty in either
// case.
QString ChartDataSourceFieldStored(const QString& Chosen, const QString& DefaultField)
{
    return Chosen.compare(DefaultField, Qt::CaseInsensitive) == 0 ? QString() : Chosen;
}

// ---- Data source ----------------------------------------------------------------------------------

TYFRM_YDChartDataSource::TYFRM_YDChartDataSource(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kChartDataSource, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 290);
    GBx_MstArt = GrfGroup(panel, "GBx_MstArt", 8, 4, 284, 132, GetResString(7758));
    Leg1 = SourceImage(GBx_MstArt, "Leg1", 8, 22, 97);
    RdB_Location = GrfRadio(GBx_MstArt, "RdB_Location", 28, 20, 240, GetResString(6546));
    Leg2 = SourceImage(GBx_MstArt, "Leg2", 8, 44, 41);
    RdB_Filters = GrfRadio(GBx_MstArt, "RdB_Filters", 28, 42, 240, GetResString(7759));
    Leg3 = SourceImage(GBx_MstArt, "Leg3", 8, 66, 77);
    RdB_Samples = GrfRadio(GBx_MstArt, "RdB_Samples", 28, 64, 240, GetResString(7760));
    Leg4 = SourceImage(GBx_MstArt, "Leg4", 8, 88, PR_Query);
    RdB_Query = GrfRadio(GBx_MstArt, "RdB_Query", 28, 86, 240, GetResString(2384));
    // Starts without a picture; the label is handed over together with EDQuery whenever a query is
    // shown.
    LegQuery = SourceImage(GBx_MstArt, "LegQuery", 28, 111, -1);
    EDQuery = GrfButtonEdit(GBx_MstArt, "EDQuery", 48, 108, 228);
    LBSed = GrfLabel(panel, "LBSed", {8, 142, 284, 16}, GetResString(3288) + QLatin1Char(':'));
    LBArt = GrfLabel(panel, "LBArt", {8, 165, 80, 16}, GetResString(3289) + QLatin1Char(':'));
    EDArten = GrfLineEdit(panel, "EDArten", QRect(90, 162, 202, 22));
    EDArten->setMaxLength(255);
    LBField = GrfLabel(panel, "LBField", {8, 191, 80, 16}, GetResString(3231) + QLatin1Char(':'));
    CBFields = new TQuarvoCBDropDown(panel);
    CBFields->setObjectName(QStringLiteral("CBFields"));
    // Editable, so that a name can be typed even when no object is loaded and the list is empty.
    CBFields->setEditable(true);
    CBFields->setGeometry(90, 188, 202, 22);
    IMInvalidField = new QLabel(panel);
    IMInvalidField->setObjectName(QStringLiteral("IMInvalidField"));
    IMInvalidField->setGeometry(70, 191, 16, 16);
    IMInvalidField->setVisible(false);
    RBInc = GrfRadio(panel, "RBInc", 90, 214, 100, GetResString(2723));
    RBEx = GrfRadio(panel, "RBEx", 192, 214, 100, GetResString(2724));
    GBMultiFrame = GrfGroup(panel, "GBMultiFrame", 8, 238, 284, 48, GetResString(2998));
    LBIndex = GrfLabel(GBMultiFrame, "LBIndex", {8, 23, 190, 16}, GetResString(3316) + QLatin1Char(':'));
    // The number counts from 0 and stops at 65000: a typed 70000 is stored as 65000.
    EDIndex = GrfSpin(GBMultiFrame, "EDIndex", 200, 20, 76, 0, 0, 65000, 1);
    // Auto-exclusive buttons find their rivals among all buttons below their
    // parent, the source types' inside the group box too: include and exclude
    // are one choice of their own.
    auto* incEx = new QButtonGroup(this);
    incEx->addButton(RBInc);
    incEx->addButton(RBEx);
    ConnectBindings();
    // These two widgets are missing from the binding table, so their signals are connected by
    // hand. The field box reports each change of its text, including those made by FillFields.
    connect(CBFields, &QComboBox::currentTextChanged, this, [this] { FieldChange(); });
    connect(EDQuery, &QLineEdit::editingFinished, this, [this] { QueryCommit(); });
    connect(EDQuery, &TQuarvoButtonEdit::ButtonClick, this, [this] { QueryButtonClick(); });
    // The chooser gets the address of FPropQuarvo and not its value, because no source is bound
    // yet during construction.
    ChooseQuery = GrfTableChooserAt(&FPropQuarvo, 8, PR_Query, GetResStringColon(2991), GetResString(3141),
                                    [this] { return GetCenterPos(); });
}

void TYFRM_YDChartDataSource::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_GrfBoundFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Looked up again at each binding, so that it belongs to the source now shown. The other
    // methods test it for null before they use it.
    FElement = GrfAbove<TYClass_GraphicElementar>(AProperty);
}

// The bound widgets are filled first. The field list, the enabling and the hints that follow read
// the source itself, not the widgets.
void TYFRM_YDChartDataSource::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* source = QuarvoCast<TYClass_YDChartDataSource>(FPropQuarvo);
    if (!source) return;
    // A stored type that none of the four buttons stands for is shown as samples. This is display
    // only: the stored value stays, and no change is reported.
    ChartCheckWhenNone({RdB_Location, RdB_Filters, RdB_Query}, RdB_Samples);
    SetupTableListEntry(source->QueryName(), PR_Query, EDQuery, LegQuery, 8, TSelectTableOptions());
    FillFields();
    Enable();
    RefreshHints();
}

// Rebuilds the field list for the current source type and shows the stored field, or the default
// when none is stored. Must run while FInSetup is set: clearing the box emits a text change, which
// FieldChange would otherwise take for an emptied field and store over the user's choice.
void TYFRM_YDChartDataSource::FillFields()
{
    auto* source = QuarvoCast<TYClass_YDChartDataSource>(FPropQuarvo);
    CBFields->clear();
    FDefaultField.clear();
    if (!source) return;
    const quint8 type = source->DataSourceType();
    // A query result has no field list from the object. For the other types the element or its
    // loaded object may be missing; the list then stays empty and FDefaultField too.
    TYClass_LoadedQuarvoObject* loaded =
        FElement && type != ydds_QueryResult ? FElement->DATA_GetObject() : nullptr;
    const TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (object) {
        QStringList fields;
        // One call delivers both the names to offer and the default field. For the sample table in
        // the tests these are PRBART, PRBNOTE and PRBKIND, with PRBART as the default.
        object->TABLES_GetINVTabFieldNames(type, fields, FDefaultField, 5);
        CBFields->addItems(fields);
    }
    // An empty stored field means the default, so the box shows the default's name instead of
    // nothing.
    CBFields->setEditText(source->INVArtenField().isEmpty() ? FDefaultField : source->INVArtenField());
}

// The query and the selection by field contents exclude each other. The object number depends only
// on where the chart sits, not on the source type.
void TYFRM_YDChartDataSource::Enable()
{
    auto* source = QuarvoCast<TYClass_YDChartDataSource>(FPropQuarvo);
    if (!source) return;
    const bool query = source->DataSourceType() == ydds_QueryResult;
    EDQuery->setEnabled(query);
    for (QWidget* w : std::initializer_list<QWidget*>{LBSed, LBArt, EDArten, LBField, CBFields, RBInc, RBEx})
        w->setEnabled(!query);
    const bool multi = FElement && FElement->INFO_IsPartOfMFrame();
    for (QWidget* w : std::initializer_list<QWidget*>{GBMultiFrame, LBIndex, EDIndex})
        w->setEnabled(multi);
}

void TYFRM_YDChartDataSource::RefreshHints()
{
    auto* source = QuarvoCast<TYClass_YDChartDataSource>(FPropQuarvo);
    // Outside a multi-object frame the hint is empty, which also removes one set earlier.
    const QString hint = FElement && source && FElement->INFO_IsPartOfMFrame()
                             ? FElement->DATA_GetFrameObjectNameHint(source->MFrameObjIndex())
                             : QString();
    GBMultiFrame->setToolTip(hint);
    EDIndex->setToolTip(hint);
}

// Called after a bound widget has changed the source, so the methods called here already read the
// new value.
void TYFRM_YDChartDataSource::AfterBindingChange(const TGrfBinding& Binding)
{
    if (Binding.Ident == 1) {
        // A new source type lists the fields of its own table; refilling is
        // no choice of the user's and writes nothing.
        InSetupGuard([&] { FillFields(); });
        Enable();
        FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
    } else if (Binding.Ident == 5) {
        RefreshHints();
    }
}

// Runs on each change of the text, not only when the entry is finished. While "PRBKIND" is being
// typed, "PRBK" is a name the table lacks: it is marked and the stored field stays until the name
// is complete.
void TYFRM_YDChartDataSource::FieldChange()
{
    auto* source = QuarvoCast<TYClass_YDChartDataSource>(FPropQuarvo);
    if (FInSetup || !source) return;
    // The field selects measuring points by its contents: a name the shown
    // table lacks is marked and not stored. Without a shown object there is
    // no list to check against, and the name is kept as typed.
    QString chosen = CBFields->currentText().trimmed();
    // MatchFixedString compares the whole text but ignores case, so "prbkind" finds "PRBKIND". An
    // empty box is not searched for; it means the default and is not invalid.
    const int known = chosen.isEmpty() ? -1 : CBFields->findText(chosen, Qt::MatchFixedString);
    const bool invalid = CBFields->count() > 0 && !chosen.isEmpty() && known < 0;
    IMInvalidField->setVisible(invalid);
    if (invalid) {
        if (GlobalImageListsCreated())
            IMInvalidField->setPixmap(QuarvoImages(qil_Properties).Pixmap(kInvalidFieldImage));
        return;
    }
    // The table's own spelling replaces the typed one before it is compared and stored.
    if (known >= 0) chosen = CBFields->itemText(known);
    const QString stored = ChartDataSourceFieldStored(chosen, FDefaultField);
    // Several texts can lead to the same stored value, such as an empty box and the default's
    // name. Without this test each would report a change.
    if (stored == source->INVArtenField()) return;
    source->SetINVArtenField(stored);
    PropertyChange(kChart);
}

void TYFRM_YDChartDataSource::QueryCommit()
{
    auto* source = QuarvoCast<TYClass_YDChartDataSource>(FPropQuarvo);
    // Only what the user typed counts: the entry shown for the stored name
    // may lack it, and merely leaving the field must not store that.
    if (FInSetup || !source || !EDQuery->isModified()) return;
    // Leaving the field after pressing Return finishes the editing a second time; with the mark
    // cleared, that second call ends at the test above.
    EDQuery->setModified(false);
    // The source keeps just the key: "Other [Q2]" is stored as "Q2".
    const QString name = ChartTableListKey(EDQuery->text());
    if (name == source->QueryName()) return;
    source->SetQueryName(name);
    PropertyChange(kChart);
}

// The chooser starts from the stored name and overwrites it with the chosen entry; on cancel
// nothing has been touched. The full entry is shown, only its key is stored.
void TYFRM_YDChartDataSource::QueryButtonClick()
{
    auto* source = QuarvoCast<TYClass_YDChartDataSource>(FPropQuarvo);
    if (FInSetup || !source || !ChooseQuery) return;
    QString descriptor = source->QueryName();
    if (!ChooseQuery(descriptor)) return;
    // Showing the entry is not input by the user, so it is done under the guard; the storing
    // follows below.
    InSetupGuard([&] { SetTableListEntry(descriptor, EDQuery, LegQuery); });
    EDQuery->setToolTip(EDQuery->text());
    const QString name = ChartTableListKey(descriptor);
    if (name == source->QueryName()) return;
    source->SetQueryName(name);
    PropertyChange(kChart);
}

void TYFRM_YDChartDataSource::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Help may be shown with no source bound, as in the tests. The guard keeps the checked buttons
    // from being handled as a choice that would have to be stored.
    InSetupGuard([&] {
        RdB_Filters->setChecked(true);
        RBInc->setChecked(true);
        LBIndex->setEnabled(false);
        EDIndex->setEnabled(false);
    });
}

// ---- Data source of a grain chart -----------------------------------------------------------------

TYFRM_YDChartDataSourceGrain::TYFRM_YDChartDataSourceGrain(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kChartDataSourceGrain, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 60);
    GBMultiFrame = GrfGroup(panel, "GBMultiFrame", 8, 4, 284, 50, GetResString(2998));
    LBIndex = GrfLabel(GBMultiFrame, "LBIndex", {8, 23, 190, 16}, GetResStringColon(3670));
    // The spin's minimum sets a typed 0 back to 1 before it is stored.
    EDIndex = GrfSpin(GBMultiFrame, "EDIndex", 200, 20, 76, 0, 1, 65000, 1);
    ConnectBindings();
}

void TYFRM_YDChartDataSourceGrain::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_GrfBoundFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FElement = GrfAbove<TYClass_GraphicElementar>(AProperty);
}

// There is no source type to consider here: the sample number can be edited exactly when the chart
// is part of a multi-object frame.
void TYFRM_YDChartDataSourceGrain::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    const bool multi = FElement && FElement->INFO_IsPartOfMFrame();
    for (QWidget* w : std::initializer_list<QWidget*>{GBMultiFrame, LBIndex, EDIndex})
        w->setEnabled(multi);
    RefreshHints();
}

void TYFRM_YDChartDataSourceGrain::RefreshHints()
{
    auto* source = QuarvoCast<TYClass_YDChartDataSource>(FPropQuarvo);
    // Sample numbers start at 1, the objects of the frame at 0: sample 3 asks for the hint of
    // object 2. The conversion comes before the subtraction, so that a 0 would give -1 in signed
    // arithmetic.
    const QString hint = FElement && source && FElement->INFO_IsPartOfMFrame()
                             ? FElement->DATA_GetFrameObjectNameHint(qint32(source->SampleNumber()) - 1)
                             : QString();
    GBMultiFrame->setToolTip(hint);
    EDIndex->setToolTip(hint);
}

void TYFRM_YDChartDataSourceGrain::AfterBindingChange(const TGrfBinding&)
{
    // The table has a single row, so there is no need to ask which property changed.
    RefreshHints();
}

void TYFRM_YDChartDataSourceGrain::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        LBIndex->setEnabled(false);
        EDIndex->setEnabled(false);
    });
}
