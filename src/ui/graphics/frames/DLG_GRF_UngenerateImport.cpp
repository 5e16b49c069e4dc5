/*
 * Builds the controls the ungenerate import dialogs have in common and keeps the file name and the
 * read result they show. A derived dialog places them with the Add helpers, reads in LoadFile and
 * answers through HasPendingImport whether something still waits; that answer decides what
 * RefreshView shows and whether CanClose has to ask. The labels must exist before Prepare, since
 * it ends in RefreshView, which writes to them.
 */
#include "ui/graphics/frames/DLG_GRF_UngenerateImport.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"

#include <QFileInfo>
#include <QLocale>

namespace {
constexpr quint32 kUngTooManyPoints = 1444;

QString Number(double Value)
{
    // Two decimals in the system's notation, so 1234.5 reads 1.234,50 on a German system.
    return QLocale::system().toString(Value, 'f', 2);
}

}  // namespace

TDLG_GRF_UngenerateImport::TDLG_GRF_UngenerateImport(const TGrfUngenerateTexts& Texts, QWidget* Parent)
    : TQuarvoDlgForm(Parent), FTexts(Texts)
{
    setWindowTitle(GetResString(FTexts.Caption));
}

TDLG_GRF_UngenerateImport::~TDLG_GRF_UngenerateImport() = default;

TQuarvoButton* TDLG_GRF_UngenerateImport::AddButton(const char* Name, quint32 Text, int Left, int Top,
                                                    int Width)
{
    auto* b = new TQuarvoButton(this);
    b->setObjectName(QLatin1String(Name));
    b->setText(GetResString(Text));
    b->setGeometry(Left, Top, Width, 28);
    return b;
}

TQuarvoLabel* TDLG_GRF_UngenerateImport::AddLabel(const char* Name, const QString& Text, int Left, int Top,
                                                  int Width)
{
    auto* l = new TQuarvoLabel(this);
    l->setObjectName(QLatin1String(Name));
    l->setText(Text);
    l->setGeometry(Left, Top, Width, 18);
    return l;
}

void TDLG_GRF_UngenerateImport::AddFileLabels(int PointsTop)
{
    BTLoadFile = AddButton("BTLoadFile", 1705, 8, 8);
    LBFile = AddLabel("LBFile", GetResString(1708), 8, 44, 40);
    LBFileName = AddLabel("LBFileName", QString(), 48, 44, 140);
    // A long name stays on one line instead of running into the extent labels; the tool tip holds
    // the full path.
    LBFileName->setWordWrap(false);
    LBMinX = AddLabel("LBMinX", QString(), 8, 68);
    LBMaxX = AddLabel("LBMaxX", QString(), 8, 86);
    LBMinY = AddLabel("LBMinY", QString(), 8, 104);
    LBMaxY = AddLabel("LBMaxY", QString(), 8, 122);
    LBPntC = AddLabel("LBPntC", QString(), 8, PointsTop);
    connect(BTLoadFile, &QPushButton::clicked, this, [this] { BTLoadFileClick(); });
}

void TDLG_GRF_UngenerateImport::AddFootButtons(int Top)
{
    BTEnd = AddButton("BTEnd", 1659, 8, Top, 88);
    BTHelp = AddButton("BTHelp", 2684, 100, Top, 88);
    // Goes through reject, so the button asks the same question as Escape.
    connect(BTEnd, &QPushButton::clicked, this, [this] { reject(); });
    connect(BTHelp, &QPushButton::clicked, this, [topic = FTexts.HelpTopic] { ShowHelpTopic(topic); });
}

void TDLG_GRF_UngenerateImport::Prepare(TYClass_Graphic* AGraphic)
{
    Graphic = AGraphic;
    // A dialog run again must not report the import of an earlier run.
    WasImported = false;
    RefreshView();
}

void TDLG_GRF_UngenerateImport::BTLoadFileClick()
{
    QString name;
    // On Cancel the file read before, if there is one, stays as it is.
    if (!ExecuteOpenDialog(GetResString(FTexts.FileFilter), name, QStringLiteral("Ungenerate"))) return;
    LoadFile(name);
}

void TDLG_GRF_UngenerateImport::ForgetFile()
{
    FileName.clear();
    // A fresh result also resets the point count and the flag for cut polylines. The labels keep
    // the old values until the next RefreshView.
    UngResult = TYLU_UngResult();
}

void TDLG_GRF_UngenerateImport::WarnOverMaxPoints() const
{
    if (UngResult.OverMaxPP)
        ShowMessageDlgResFmt(kUngTooManyPoints, {TY_Variant(qint32(kGrfUngenerateWarnPoints))}, mtWarning,
                             FTexts.Caption);
}

bool TDLG_GRF_UngenerateImport::CanClose()
{
    if (!HasPendingImport()) return true;
    // No is the default button, and any answer but Yes keeps the dialog open.
    return AskMessageDlgRes(FTexts.NotAdded, FTexts.Caption, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                            mtConfirmation) == mrYes;
}

void TDLG_GRF_UngenerateImport::reject()
{
    // Returning without the base call leaves the dialog running.
    if (!CanClose()) return;
    TQuarvoDlgForm::reject();
}

void TDLG_GRF_UngenerateImport::RefreshView()
{
    const bool loaded = HasPendingImport();
    // The name; the whole path as its hint.
    LBFileName->setText(QFileInfo(FileName).fileName());
    LBFileName->setToolTip(FileName);
    const TYLU_UngResult& r = UngResult;
    // Without points there is no extent, so the captions stand alone instead of showing
    // meaningless numbers.
    const bool extent = loaded && r.PntC > 0;
    LBMinX->setText(QStringLiteral("Min-X: ") + (extent ? Number(r.MinX) : QString()));
    LBMaxX->setText(QStringLiteral("Max-X: ") + (extent ? Number(r.MaxX) : QString()));
    LBMinY->setText(QStringLiteral("Min-Y: ") + (extent ? Number(r.MinY) : QString()));
    LBMaxY->setText(QStringLiteral("Max-Y: ") + (extent ? Number(r.MaxY) : QString()));
    LBPntC->setText(GrfLabelColon(GetResString(1447)) + QLatin1Char(' ') +
                    QString::number(loaded ? r.PntC : 0));
}

bool ExecuteUngenerateImportDlg(TDLG_GRF_UngenerateImport& Dialog, TYClass_Graphic& Graphic)
{
    Dialog.Prepare(&Graphic);
    Dialog.MoveToParentCenter();
    Dialog.exec();
    // The result of exec is ignored on purpose: the close button rejects the dialog even after a
    // successful import, so only WasImported tells.
    return Dialog.Result();
}
