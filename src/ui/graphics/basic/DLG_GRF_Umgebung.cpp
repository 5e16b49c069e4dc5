/*
 * Shows the graphic editor's settings on four tabs and puts them into effect. ReadCurrent gathers
 * them from the shared options and the registry into one value structure, ShowValues and Values
 * carry that structure to and from the widgets, and ApplyOK stores it on OK. ApplyOK ends by
 * freeing the symbol, sign, colour and palette registries and creating them again, so pointers to
 * them must not be kept across it. The change of the library under ChangeQUARDEF stands apart: its
 * button acts at once, without waiting for OK.
 */
#include "ui/graphics/basic/DLG_GRF_Umgebung.h"

#include "core/Quarvo_SystemStartup.h"
#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TGRF_UserPalettesREG.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_ACADColors.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/graphics/basic/Quarvo_GraphicWidgets.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The names of the start-up table's routines the rebuild runs.
const char* const kFreeOrder[] = {"symbol libraries", "sign libraries", "AutoCAD colours", "user palettes"};
// This name and those in kFreeOrder are compared with the names in the start-up table as exact
// text. If one is changed there alone, the rebuild no longer finds the step and takes its direct
// call instead.
const char* const kLibrariesStep = "symbol and sign libraries, AutoCAD colours and user palettes";

// The configured system library folder, else the one the registries were made on.
QString SyslibFolder()
{
    // The order is configuration, sign registry, symbol registry. An empty string comes back when
    // none of them exists.
    if (const TYClass_QuarvoConfig* config = QuarvoConfig()) return config->ConfigSystem()->SyslibFolder();
    if (const TSGN_SgnReg* signs = QuarvoSgnReg()) return signs->SyslibFolder();
    if (const TSGN_SymReg* symbols = QuarvoSymReg()) return symbols->SyslibFolder();
    return QString();
}

TQuarvoGDIComboBox* ColourBox(QWidget* Parent, const char* Name)
{
    auto* box = new TQuarvoGDIComboBox(Parent);
    box->setObjectName(QString::fromLatin1(Name));
    box->SetGDIStyle(sbsColor);
    return box;
}

}  // namespace

// ---- The controller ------------------------------------------------------------------------------

TGraphicEnvironmentValues TGraphicEnvironmentController::ReadCurrent()
{
    const TGraphicEditorOptions& o = GraphicEditorOptions();
    TGraphicEnvironmentValues v;
    v.MarkerWide = o.MarkerWide;
    v.DefaultSelectionColor = o.DefaultSelectionColor;
    v.FixedSelectionColor = o.FixedSelectionColor;
    v.SectionToolColor = o.SectionToolColor;
    v.ShowPositionPoint = o.ShowPositionPoint;
    v.PositionPointColor = o.PositionPointColor;
    v.ShowAnchorPoint = o.ShowAnchorPoint;
    v.AnchorPointColor = o.AnchorPointColor;
    v.ShowFrameIcons = o.ShowFrameIcons;
    v.PropertyAlign = o.PropertyAlign;
    v.ShowAlignLines = o.ShowAlignLines;
    // The palette folder is not part of the editor options but is read from the registry, under
    // the same key and name to which ApplyOK writes it.
    v.Directory = RegReadString(UserPalOptKey(), UserPalOptSection(), QStringLiteral("Directory"), QString());
    // The option counts one more than the steps shown: a stored 11 is shown as 10. ApplyOK adds
    // the one again, so both places must agree.
    v.UndoSteps = o.UndoStepCount - 1;
    v.UndoMemoryKB = int(o.UndoStepMemory / 1024);
    v.WMFToClipBoard = o.WMFToClipBoard;
    v.UseScale = o.UseScale;
    v.Scale = o.Scale;
    v.AutoSignScale = o.AutoSignScale;
    v.DefaultSignLib = DefaultSignTable();
    // This is a fixed preset for the list and not a stored choice. ApplyOK ignores the field; only
    // the button beside the list uses it.
    v.ChangeQUARDEF = QString::fromLatin1(kQuarvoDefaultSignTable);
    return v;
}

QStringList TGraphicEnvironmentController::AvailableSignLibraries()
{
    const TSGN_SgnReg* signs = QuarvoSgnReg();
    // Without a sign registry the result is an empty list, and both library boxes are then empty
    // too.
    return signs ? signs->SGN_List() : QStringList();
}

// The order of the steps matters: options are saved first, the library is loaded before it is
// named the default, and the rebuild comes last so that it uses the new default.
void TGraphicEnvironmentController::ApplyOK(const TGraphicEnvironmentValues& Values)
{
    TGraphicEditorOptions& o = GraphicEditorOptions();
    // 1. Markings, colours and switches.
    o.MarkerWide = Values.MarkerWide;
    // This second width has no field in the dialog and is derived here, so that a width of 5 gives
    // 6. Code that sets MarkerWide elsewhere has to keep the pair in step.
    o.MarkerWide1 = Values.MarkerWide + 1;
    o.DefaultSelectionColor = Values.DefaultSelectionColor;
    o.FixedSelectionColor = Values.FixedSelectionColor;
    o.SectionToolColor = Values.SectionToolColor;
    o.ShowPositionPoint = Values.ShowPositionPoint;
    o.PositionPointColor = Values.PositionPointColor;
    o.ShowAnchorPoint = Values.ShowAnchorPoint;
    o.AnchorPointColor = Values.AnchorPointColor;
    o.ShowFrameIcons = Values.ShowFrameIcons;
    o.ShowAlignLines = Values.ShowAlignLines;
    o.PropertyAlign = Values.PropertyAlign;
    // 2. Undo: the options hold the steps plus one and the memory in bytes.
    const int steps = Values.UndoSteps >= 0 && Values.UndoSteps <= 20 ? Values.UndoSteps : 10;
    o.UndoStepCount = steps + 1;
    // Memory outside 100 to 500000 kB becomes 5000 kB, which is stored as 5120000 bytes.
    // ReadCurrent divides by 1024 again.
    const int kb = Values.UndoMemoryKB >= 100 && Values.UndoMemoryKB <= 500000 ? Values.UndoMemoryKB : 5000;
    o.UndoStepMemory = qint64(kb) * 1024;
    // 3. Page 3.
    o.AutoSignScale = Values.AutoSignScale;
    o.WMFToClipBoard = Values.WMFToClipBoard;
    o.UseScale = Values.UseScale;
    o.Scale = Values.Scale;
    // 4., 5.
    SaveGraphicEditorOptions();
    RegWriteString(UserPalOptKey(), UserPalOptSection(), QStringLiteral("Directory"), Values.Directory);
    // 6. The default library: its load error ends the OK here.
    if (TSGN_SgnReg* signs = QuarvoSgnReg()) signs->LoadSignLib(Values.DefaultSignLib, false);
    SetDefaultSignTable(Values.DefaultSignLib);
    RegWriteString(UserPalOptKey(), UserPalOptSection(), QStringLiteral("DefaultSignLIB"),
                   Values.DefaultSignLib);
    // 7.
    RebuildStylingRegistries();
}

// Frees the four registries one by one and then creates them together. Each part prefers the
// routine registered in the start-up table and falls back to a direct call.
void TGraphicEnvironmentController::RebuildStylingRegistries()
{
    const TQuarvoSystemStartupTable& table = QuarvoSystemStartupTable();
    // The folder has to be fetched before anything is freed, because without a configuration it
    // comes from the very registries the loop removes.
    const QString syslib = SyslibFolder();
    for (const char* name : kFreeOrder) {
        const QString n = QString::fromLatin1(name);
        auto step = std::find_if(table.FreeRegistries.begin(), table.FreeRegistries.end(),
                                 [&](const TQuarvoShutdownStep& S) { return S.Name == n; });
        // A step that is in the table but has no function is passed over without a fallback. The
        // direct calls serve only names the table lacks.
        if (step != table.FreeRegistries.end()) {
            if (step->Free) step->Free();
        } else if (n == u"symbol libraries") {
            FreeQuarvoSymReg();
        } else if (n == u"sign libraries") {
            FreeQuarvoSgnReg();
        } else if (n == u"AutoCAD colours") {
            // The final else takes any name not tested above it. A further name in kFreeOrder
            // would therefore free the user palettes unless it gets a branch of its own.
            FreeACADColors();
        } else {
            FreeUserPalettes();
        }
    }
    const QString libraries = QString::fromLatin1(kLibrariesStep);
    auto make = std::find_if(table.SystemRegistries.begin(), table.SystemRegistries.end(),
                             [&](const TQuarvoStartupStep& S) { return S.Name == libraries; });
    // Unlike the freeing above, a step without a function counts as missing here, so the
    // registries are still created by the direct calls below.
    if (make != table.SystemRegistries.end() && make->Make) {
        make->Make();
        return;
    }
    CreateQuarvoSymReg(syslib);
    // DefaultSignTable is asked here and not passed in, which is why ApplyOK has to set the new
    // default before it calls this method.
    CreateQuarvoSgnReg(syslib, DefaultSignTable());
    InitializeACADColors(syslib);
    LoadUserPalettes();
}

void TGraphicEnvironmentController::ExecuteChangeQUARDEF(const QString& Library)
{
    // The message carries only a 0, so the library's name travels through this registry value. It
    // has to be written before the message is posted.
    RegWriteString(UserPalOptKey(), UserPalOptSection(), QStringLiteral("ChangeQUARDEF"), Library);
    PostQuarvoMainMessage(QuarvoCodeChangeQUARDEF, 0);
}

QString TGraphicEnvironmentController::UndoInformation(qint32 BSCount, qint32 BSMemory)
{
    // Memory comes first, in whole kB, then the steps, which are one fewer than the count and at
    // least 0. A count of 11 with 2097152 bytes gives 2048 and 10; a count of 0 gives 0 steps.
    return GetResStringFmt(1550, {BSMemory / 1024, qMax(BSCount - 1, 0)});
}

// ---- The dialog ----------------------------------------------------------------------------------

TDLG_GRF_Umgebung::TDLG_GRF_Umgebung(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DLG_GRF_Umgebung"));
    auto* layout = new QVBoxLayout(this);
    Pages = new QTabWidget(this);
    layout->addWidget(Pages);
    // Makes a label without text that carries its message number and suffix as properties.
    // SetControlText walks through FLabels to fill them in, so a label made this way needs no
    // member and no line there.
    auto label = [this](QWidget* Parent, quint32 Message, const QString& Suffix = QString()) {
        auto* l = new QLabel(Parent);
        l->setProperty("message", Message);
        l->setProperty("suffix", Suffix);
        FLabels << l;
        return l;
    };

    // Page 1.
    auto* p1 = new QWidget(Pages);
    auto* f1 = new QFormLayout(p1);
    P1_EdSelWide = new QSpinBox(p1);
    P1_EdSelWide->setRange(3, 20);
    f1->addRow(label(p1, 1611), P1_EdSelWide);
    DefCol = ColourBox(p1, "DefCol");
    f1->addRow(label(p1, 3274), DefCol);
    FixCol = ColourBox(p1, "FixCol");
    f1->addRow(label(p1, 3275), FixCol);
    SecCol = ColourBox(p1, "SecCol");
    f1->addRow(label(p1, 3276), SecCol);
    auto* pp = new QHBoxLayout;
    PPDraw = new QCheckBox(p1);
    PPCol = ColourBox(p1, "PPCol");
    pp->addWidget(PPDraw);
    pp->addWidget(PPCol, 1);
    f1->addRow(label(p1, 5831), pp);
    auto* anchors = new QHBoxLayout;
    AnchorDraw = new QCheckBox(p1);
    AnchorCol = ColourBox(p1, "AnchorCol");
    anchors->addWidget(AnchorDraw);
    anchors->addWidget(AnchorCol, 1);
    f1->addRow(label(p1, 8686), anchors);
    CBShowFrameIcons = new QCheckBox(p1);
    f1->addRow(CBShowFrameIcons);
    auto* align = new QHBoxLayout;
    // Qt makes radio buttons with the same parent exclude each other. This pair is alone on its
    // page; a second pair on p1 would join it unless it had its own button group or container.
    RBLeft = new QRadioButton(p1);
    RBRight = new QRadioButton(p1);
    align->addWidget(RBLeft);
    align->addWidget(RBRight);
    align->addStretch(1);
    f1->addRow(label(p1, 3523), align);
    CBShowAlignLines = new QCheckBox(p1);
    f1->addRow(CBShowAlignLines);
    auto* folder = new QHBoxLayout;
    P1_LBPal = new QLabel(p1);
    P1_LBPal->setFrameShape(QFrame::StyledPanel);
    P1_SpeedPal = new QToolButton(p1);
    P1_SpeedPal->setText(QStringLiteral("..."));
    folder->addWidget(P1_LBPal, 1);
    folder->addWidget(P1_SpeedPal);
    f1->addRow(label(p1, 1556), folder);
    // The tabs are added without titles, which SetControlText sets by position. GetHelpID and
    // SetHelpCtrlClassMode count on the same order, so a tab inserted in between shifts all three.
    Pages->addTab(p1, QString());

    // Page 2.
    auto* p2 = new QWidget(Pages);
    auto* f2 = new QFormLayout(p2);
    P2_REMaxStep = new QSpinBox(p2);
    P2_REMaxStep->setRange(0, 20);
    f2->addRow(label(p2, 1548), P2_REMaxStep);
    P2_REMaxMem = new QSpinBox(p2);
    // These limits match the check in ApplyOK. If only the spin box were widened, a larger entry
    // would be replaced by 5000 there.
    P2_REMaxMem->setRange(100, 500000);
    P2_REMaxMem->setSingleStep(1000);
    P2_REMaxMem->setSuffix(QStringLiteral(" kB"));
    f2->addRow(label(p2, 1549), P2_REMaxMem);
    P2_ActMem = new QLabel(p2);
    f2->addRow(P2_ActMem);
    Pages->addTab(p2, QString());

    // Page 3.
    auto* p3 = new QWidget(Pages);
    auto* f3 = new QFormLayout(p3);
    auto* clip = new QHBoxLayout;
    RBWMF = new QRadioButton(QStringLiteral("WMF"), p3);
    RBEMF = new QRadioButton(QStringLiteral("EMF"), p3);
    clip->addWidget(RBWMF);
    clip->addWidget(RBEMF);
    clip->addStretch(1);
    f3->addRow(label(p3, 3067), clip);
    auto* scale = new QHBoxLayout;
    CBScale = new QCheckBox(p3);
    RWMFFakt = new QDoubleSpinBox(p3);
    // With fewer decimals the smallest factor, 0.00000001, would be rounded to 0, and factors read
    // from the options would lose digits.
    RWMFFakt->setDecimals(8);
    RWMFFakt->setRange(0.00000001, 1000000);
    scale->addWidget(CBScale, 1);
    scale->addWidget(RWMFFakt);
    f3->addRow(scale);
    P1_SignScale = new QCheckBox(p3);
    f3->addRow(P1_SignScale);
    Pages->addTab(p3, QString());

    // Page 4.
    auto* p4 = new QWidget(Pages);
    auto* f4 = new QFormLayout(p4);
    CBDefS = new QComboBox(p4);
    f4->addRow(label(p4, 4330), CBDefS);
    auto* change = new QHBoxLayout;
    CBChangeQUARDEF = new QComboBox(p4);
    BTChange = new QPushButton(p4);
    change->addWidget(CBChangeQUARDEF, 1);
    change->addWidget(BTChange);
    f4->addRow(label(p4, 4594), change);
    Pages->addTab(p4, QString());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);

    connect(P1_SpeedPal, &QToolButton::clicked, this, &TDLG_GRF_Umgebung::P1_SpeedPalClick);
    connect(BTChange, &QPushButton::clicked, this, &TDLG_GRF_Umgebung::BTChangeClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TDLG_GRF_Umgebung::OKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    CreateHintsAndTags();
    SetControlText();
}

void TDLG_GRF_Umgebung::CreateHintsAndTags() {}

void TDLG_GRF_Umgebung::SetControlText()
{
    setWindowTitle(GetResString(1544));
    Pages->setTabText(0, GetResString(1545));
    Pages->setTabText(1, GetResString(1547));
    Pages->setTabText(2, GetResString(1704) + QStringLiteral(" / ") + GetResString(3064));
    Pages->setTabText(3, GetResString(2556));
    // The number and suffix are read back from the properties set by the label helper in the
    // constructor.
    for (QLabel* l : FLabels)
        l->setText(GetResString(l->property("message").toUInt()) + l->property("suffix").toString());
    PPDraw->setText(GetResString(1179));
    AnchorDraw->setText(GetResString(1179));
    CBShowFrameIcons->setText(GetResString(3311));
    RBLeft->setText(GetResString(1017));
    RBRight->setText(GetResString(1019));
    CBShowAlignLines->setText(GetResString(1055));
    CBScale->setText(GetResString(3065));
    P1_SignScale->setText(GetResString(2817));
    BTChange->setText(GetResString(3526));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    // During construction the two counters still have their initial values, since the caller sets
    // them afterwards. The text is therefore set again in showEvent.
    P2_ActMem->setText(TGraphicEnvironmentController::UndoInformation(DlgBSCount, DlgBSMemory));
}

qint32 TDLG_GRF_Umgebung::GetHelpID() const
{
    // The help page follows the visible tab. The fourth tab has none of its own and gives -1.
    switch (Pages->currentIndex()) {
    case 0: return 3226;
    case 1: return 3227;
    case 2: return 3228;
    default: return -1;
    }
}

void TDLG_GRF_Umgebung::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    // Mode 2 opens the second tab and mode 3 the third; any other mode leaves the current tab as
    // it is.
    if (HelpCtrlClassMode == 2) Pages->setCurrentIndex(1);
    if (HelpCtrlClassMode == 3) Pages->setCurrentIndex(2);
}

// The spin boxes limit what they are given, so an option outside a range is shown as the nearest
// limit, and OK then stores that limit. A marker width of 2, for example, becomes 3.
void TDLG_GRF_Umgebung::ShowValues(const TGraphicEnvironmentValues& V)
{
    P1_EdSelWide->setValue(V.MarkerWide);
    DefCol->SetGDIColor(V.DefaultSelectionColor);
    FixCol->SetGDIColor(V.FixedSelectionColor);
    SecCol->SetGDIColor(V.SectionToolColor);
    PPDraw->setChecked(V.ShowPositionPoint);
    PPCol->SetGDIColor(V.PositionPointColor);
    AnchorDraw->setChecked(V.ShowAnchorPoint);
    AnchorCol->SetGDIColor(V.AnchorPointColor);
    CBShowFrameIcons->setChecked(V.ShowFrameIcons);
    (V.PropertyAlign == 1 ? RBRight : RBLeft)->setChecked(true);
    CBShowAlignLines->setChecked(V.ShowAlignLines);
    P1_LBPal->setText(V.Directory);
    P2_REMaxStep->setValue(V.UndoSteps);
    P2_REMaxMem->setValue(V.UndoMemoryKB);
    (V.WMFToClipBoard ? RBWMF : RBEMF)->setChecked(true);
    CBScale->setChecked(V.UseScale);
    RWMFFakt->setValue(V.Scale);
    P1_SignScale->setChecked(V.AutoSignScale);
    const QStringList libraries = TGraphicEnvironmentController::AvailableSignLibraries();
    CBDefS->clear();
    CBDefS->addItems(libraries);
    CBDefS->setCurrentIndex(int(libraries.indexOf(V.DefaultSignLib, 0)));
    if (CBDefS->currentIndex() < 0) CBDefS->setCurrentText(V.DefaultSignLib);
    CBChangeQUARDEF->clear();
    CBChangeQUARDEF->addItems(libraries);
    // A name that is not in the list gives index -1, which leaves the box without a selection.
    CBChangeQUARDEF->setCurrentIndex(int(libraries.indexOf(V.ChangeQUARDEF)));
}

TGraphicEnvironmentValues TDLG_GRF_Umgebung::Values() const
{
    TGraphicEnvironmentValues v;
    v.MarkerWide = P1_EdSelWide->value();
    v.DefaultSelectionColor = DefCol->GDIColor();
    v.FixedSelectionColor = FixCol->GDIColor();
    v.SectionToolColor = SecCol->GDIColor();
    v.ShowPositionPoint = PPDraw->isChecked();
    v.PositionPointColor = PPCol->GDIColor();
    v.ShowAnchorPoint = AnchorDraw->isChecked();
    v.AnchorPointColor = AnchorCol->GDIColor();
    v.ShowFrameIcons = CBShowFrameIcons->isChecked();
    // Only 0 and 1 come back from here. ShowValues shows any value but 1 as left, so a stored 2
    // would be saved as 0 on OK.
    v.PropertyAlign = RBRight->isChecked() ? 1 : 0;
    v.ShowAlignLines = CBShowAlignLines->isChecked();
    v.Directory = P1_LBPal->text();
    v.UndoSteps = P2_REMaxStep->value();
    v.UndoMemoryKB = P2_REMaxMem->value();
    v.WMFToClipBoard = RBWMF->isChecked();
    v.UseScale = CBScale->isChecked();
    v.Scale = RWMFFakt->value();
    v.AutoSignScale = P1_SignScale->isChecked();
    v.DefaultSignLib = CBDefS->currentText();
    v.ChangeQUARDEF = CBChangeQUARDEF->currentText();
    return v;
}

void TDLG_GRF_Umgebung::showEvent(QShowEvent* Event)
{
    // The widgets are filled on the first show only. A dialog that is hidden and shown again would
    // otherwise lose the entries the user has not yet confirmed.
    if (!FShown) {
        FShown = true;
        ShowValues(TGraphicEnvironmentController::ReadCurrent());
        P2_ActMem->setText(TGraphicEnvironmentController::UndoInformation(DlgBSCount, DlgBSMemory));
    }
    TQuarvoDlgForm::showEvent(Event);
}

void TDLG_GRF_Umgebung::P1_SpeedPalClick()
{
    // SelectFolder starts from the folder shown and changes this local copy. The label takes it
    // over only on success, and the registry only on OK.
    QString folder = P1_LBPal->text();
    // The folder keeps its letter case: the file system here tells cases apart.
    if (SelectFolder(GetResString(1658) + QStringLiteral(":"), folder, QStringLiteral("GRFPaletteFolder")))
        P1_LBPal->setText(folder);
}

void TDLG_GRF_Umgebung::BTChangeClick()
{
    // Takes effect at once with the entry now selected, and a later Cancel does not take it back.
    TGraphicEnvironmentController::ExecuteChangeQUARDEF(CBChangeQUARDEF->currentText());
}

void TDLG_GRF_Umgebung::OKClick()
{
    // accept is reached only when ApplyOK returns, so a library that fails to load with an
    // exception does not close the dialog as confirmed.
    TGraphicEnvironmentController::ApplyOK(Values());
    accept();
}

void ShowGraphicEnvironmentDlg(qint32 BSCount, qint32 BSMemory)
{
    TDLG_GRF_Umgebung dialog;
    // The counters have to be set before exec, because showEvent prints them when the dialog
    // appears.
    dialog.DlgBSCount = BSCount;
    dialog.DlgBSMemory = BSMemory;
    dialog.MoveToParentCenter();
    // The result of exec is not needed, since OKClick has already applied the values by the time
    // it returns.
    dialog.exec();
}
