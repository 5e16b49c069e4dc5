/*
 * Shows the options of a symbol log's data source in a property frame and writes user changes back
 * to them. The constructor builds the controls and connects them. FillEdits then copies the stored
 * options into the controls, and a handler for each kind of input writes the new value to the
 * object before reporting it through PropertyChange. The handlers return early while FInSetup is
 * set or when Source() yields null, so filling the controls is not taken for user input. Two
 * helpers, RefreshTableLabel and Refresh, rebuild the explanatory labels from the current choice
 * and the stored values.
 */
#include "ui/logs/frames/log/FRM_SymbolLog.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/logs/TYClass_SymbolLog.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"

#include <QLabel>

QUARVO_FRAME_IMPL(TYFRM_SymbolLogDataSource)

namespace {

// Controls 324 wide placed at x = 8 leave a margin of 8 on the right as well: 8 + 324 + 8 = 340.
constexpr int kSymbolFrameWidth = 340;

}  // namespace

TYFRM_SymbolLogDataSource::TYFRM_SymbolLogDataSource(QWidget* Parent) : TLogSideFrame(Parent)
{
    SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(this, kSymbolFrameWidth, 290);
    resize(kSymbolFrameWidth, 290);
    GrfLabel(panel, "LBTab", 8, 6, 300, GetResStringColon(1151));
    CBSources = new TQuarvoCBDropDownList(panel);
    CBSources->setObjectName(QStringLiteral("CBSources"));
    CBSources->setGeometry(8, 24, 324, 22);
    LBAuto = GrfLabel(panel, "LBAuto", 8, 50, 80, GetResStringColon(3134));
    LBSelTab = GrfLabel(panel, "LBSelTab", 90, 50, 242, QString());
    GrfLabel(panel, "LBType", 8, 76, 300, GetResStringColon(1509));
    CBGroups = new TQuarvoCBDropDownList(panel);
    CBGroups->setObjectName(QStringLiteral("CBGroups"));
    CBGroups->setGeometry(8, 94, 324, 22);
    // Entries are added in index order because SymbolLogGroupIndex and SymbolLogGroupCode
    // translate between list position and stored code. Sorting or skipping entries here would
    // store the wrong group.
    for (int i = 0; i < kSymbolLogGroupCount; ++i)
        CBGroups->addItem(GetResString(SymbolLogGroupCaption(i)));
    CBSub = GrfCheck(panel, "CBSub", 8, 122, 320, GetResString(4635));
    CBLegend = GrfCheck(panel, "CBLegend", 8, 144, 320, GetResString(1811));
    GrfLabel(panel, "LBNorm", 8, 170, 300, GetResStringColon(1128));
    CBL_TRC = new TQuarvoCBDropDown(panel);
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 188, 324, 22);
    LBSelNorm = GrfLabel(panel, "LBSelNorm", 8, 212, 324, QString());
    Multi.Create(panel, 8, 234, 324);
    // QComboBox emits activated, and the boxes emit clicked, on user action and not when code sets
    // a value, so FillEdits does not trigger these handlers.
    connect(CBSources, &QComboBox::activated, this, [this] { CBSourcesChange(); });
    connect(CBGroups, &QComboBox::activated, this, [this] { CBGroupsChange(); });
    for (TQuarvoCheckBox* c : {CBSub, CBLegend})
        connect(c, &QCheckBox::clicked, this, [this, c] { CBClick(c); });
    connect(CBL_TRC, &QComboBox::activated, this, [this] { CBL_TRCChange(); });
    GrfOnSpinEdited(Multi.EDIndex, this, [this] { EDIndexChange(); });
}

TYClass_SymbolLogDataSource* TYFRM_SymbolLogDataSource::Source() const
{
    return QuarvoCast<TYClass_SymbolLogDataSource>(GetPropertyClassObject());
}

void TYFRM_SymbolLogDataSource::FillEdits()
{
    TYClass_SymbolLogDataSource* s = Source();
    if (!s) return;
    if (SideElement().HasElement()) {
        // Layer tables only, with the ground description types.
        TQuarvoChoiceList list;
        SideElement().FillLogTables(list, s->DataSource(), true, false);
        LogShowChoice(CBSources, list);
    } else {
        CBSources->clear();
    }
    // Must follow the filling or clearing of CBSources, because the label is worked out from the
    // entry selected there.
    RefreshTableLabel();
    CBSub->setChecked(s->UseComponentData());
    CBLegend->setChecked(s->ShowInLegend());
    CBGroups->setCurrentIndex(SymbolLogGroupIndex(s->GroupCode()));
    Multi.EDIndex->SetValue(s->MFrameObjIndex());
    GrfFillTranslationTypes(CBL_TRC);
    GrfSelectTranslationType(CBL_TRC, s->SymbolLogTRC());
    // Comes last because the standard label is built with CBL_TRC, which has to be filled and
    // selected by then.
    Refresh();
}

void TYFRM_SymbolLogDataSource::RefreshTableLabel()
{
    TYClass_SymbolLogDataSource* s = Source();
    const QString text = s && SideElement().HasElement()
                             ? SideElement().LogTableInUse(LogChoiceOf(CBSources), s->DataSource())
                             : QString();
    LBSelTab->setText(text);
    LBSelTab->setToolTip(text);
}

void TYFRM_SymbolLogDataSource::Refresh()
{
    TYClass_SymbolLogDataSource* s = Source();
    if (!s) return;
    Multi.Refresh(SideElement(), s->MFrameObjIndex());
    const qint32 stored = s->SymbolLogTRC();
    // The range test precedes the cast because quint8 wraps: a stored -1 would become 255 and 256
    // would become 0, naming a standard that was not stored. Such values leave the label empty.
    LBSelNorm->setText(
        stored < 0 || stored > 255
            ? QString()
            : LogStandardLabel(CBL_TRC, quint8(stored), SideElement().LayerTRC(s->DataSource())));
}

void TYFRM_SymbolLogDataSource::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        LBSelTab->setText(GetResString(1038));
        CBGroups->clear();
        CBGroups->addItem(GetResString(1826));
        CBGroups->setCurrentIndex(0);
    });
}

void TYFRM_SymbolLogDataSource::CBSourcesChange()
{
    TYClass_SymbolLogDataSource* s = Source();
    if (FInSetup || !s) return;
    // The key is extracted from the visible entry text, so the wording produced by FillLogTables
    // has to stay readable for LogBracketKey.
    s->SetDataSource(LogBracketKey(CBSources->currentText()));
    RefreshTableLabel();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SymbolLogDataSource::CBGroupsChange()
{
    TYClass_SymbolLogDataSource* s = Source();
    if (FInSetup || !s) return;
    s->SetGroupCode(SymbolLogGroupCode(CBGroups->currentIndex()));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SymbolLogDataSource::CBClick(TQuarvoCheckBox* Box)
{
    TYClass_SymbolLogDataSource* s = Source();
    if (FInSetup || !s) return;
    // Two boxes are connected to this handler, so the else branch means CBLegend. A third box
    // would need a branch of its own.
    if (Box == CBSub)
        s->SetUseComponentData(CBSub->isChecked());
    else
        s->SetShowInLegend(CBLegend->isChecked());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SymbolLogDataSource::CBL_TRCChange()
{
    TYClass_SymbolLogDataSource* s = Source();
    if (FInSetup || !s) return;
    s->SetSymbolLogTRC(GrfChosenTranslationType(CBL_TRC));
    // Reads the standard back from the object, so it must run after the setter.
    Refresh();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SymbolLogDataSource::EDIndexChange()
{
    TYClass_SymbolLogDataSource* s = Source();
    if (FInSetup || !s) return;
    // Stored first, since Refresh passes the object's index, not the spin edit's, to the
    // multi-object group.
    s->SetMFrameObjIndex(Multi.Chosen());
    Refresh();
    PropertyChange(GrfChange::RecalculatePictures);
}
