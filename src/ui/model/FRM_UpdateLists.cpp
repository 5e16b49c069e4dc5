/*
 * Builds three property frames by hand and ties their edits directly to the bound object.
 * FillEdits carries the object's values into the edits; the change handlers carry each edit back
 * as soon as its text or index changes, with no separate save step. Both directions meet in
 * FInSetup: while it is set the storing handlers return early, so filling a frame does not write
 * to the object. Changes that alter the item's name in the tree also refresh the class name and
 * report a property change, after the new value is stored.
 */
#include "ui/model/FRM_UpdateLists.h"

#include "foundation/download/TYClass_Updates.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_Update)
QUARVO_FRAME_IMPL(TYFRM_BuildUpdate)
QUARVO_FRAME_IMPL(TYFRM_UpdateAction)

namespace {

// A change that renames the item's node in the tree.
constexpr quint16 kNodeNameChange = 208;
// The image of an invalid entry.
constexpr int kInvalidImage = 420;

// Top is the top of the row, the same value the row's edit gets. The offset of 3 centres the 16
// high label on a 22 high edit: for Top 34 the edit spans 34 to 56 and the label 37 to 53.
TQuarvoLabel* UpdateLabel(QWidget* Parent, const char* Name, int Top, const QString& Text)
{
    auto* l = new TQuarvoLabel(Parent);
    l->setObjectName(QLatin1String(Name));
    l->setGeometry(8, Top + 3, 150, 16);
    l->setText(Text);
    return l;
}

QLineEdit* UpdateEdit(QWidget* Parent, const char* Name, int Top)
{
    auto* e = new QLineEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(160, Top, 220, 22);
    return e;
}

// Finds the spin edit's inner line edit by type, so a handler can follow every change of the text.
// The result is null if there is no such child, and the caller connects to it unchecked.
QLineEdit* SpinLine(TQuarvoSpinEdit* Edit)
{
    return Edit->findChild<QLineEdit*>();
}

}  // namespace

// ---- Major version ----------------------------------------------------------------------------------------

TYFRM_Update::TYFRM_Update(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 390, 36);
    // The caption has a German text only, and reads so in every language.
    lbl_Version = UpdateLabel(panel, "lbl_Version", 6, GetResString(9203));
    tbx_Version = new TQuarvoSpinEdit(panel);
    tbx_Version->setObjectName(QStringLiteral("tbx_Version"));
    tbx_Version->SetSpinValueType(vtInteger);
    tbx_Version->SetMinValue(0);
    // The major version is stored as a quint8, so the limits 0 and 255 are exactly what it can
    // hold.
    tbx_Version->SetMaxValue(255);
    tbx_Version->SetIncrement(1);
    tbx_Version->setGeometry(160, 6, 90, 22);
    connect(SpinLine(tbx_Version), &QLineEdit::textChanged, this, [this] {
        auto* u = QuarvoCast<TYClass_Update>(FPropQuarvo);
        if (FInSetup || !u) return;
        // The fraction is cut off before narrowing, so 9.7 would be stored as 9. The value must be
        // stored before the two calls below, which announce the new name.
        u->SetMajorVersion(quint8(std::trunc(tbx_Version->CheckedValue())));
        RefreshClassName();
        PropertyChange(kNodeNameChange);
    });
}

void TYFRM_Update::FillEdits()
{
    if (auto* u = QuarvoCast<TYClass_Update>(FPropQuarvo)) tbx_Version->SetValue(u->MajorVersion());
}

// ---- Build update -----------------------------------------------------------------------------------------

TYFRM_BuildUpdate::TYFRM_BuildUpdate(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 390, 150);
    lbl_Version = UpdateLabel(panel, "lbl_Version", 6, GetResString(9204));
    tbx_Version = UpdateEdit(panel, "tbx_Version", 6);
    lbl_BuildNr = UpdateLabel(panel, "lbl_BuildNr", 34, QStringLiteral("Build:"));
    tbx_BuildNr = UpdateEdit(panel, "tbx_BuildNr", 34);
    lbl_Time = UpdateLabel(panel, "lbl_Time", 62, QStringLiteral("Build time:"));
    tbx_time = new TQuarvoSpinEdit(panel);
    tbx_time->setObjectName(QStringLiteral("tbx_time"));
    tbx_time->SetSpinValueType(vtFloat);
    // A build time is a day number, such as 45000.75 for three quarters through a day. One second
    // is about 0.0000116 days, so fewer decimals would soon hide the seconds.
    tbx_time->SetFloatDecimals(10);
    tbx_time->setGeometry(160, 62, 220, 22);
    // The build time is the build's own: it is shown, never written here.
    tbx_time->setEnabled(false);
    lbl_TimeFormat = UpdateLabel(panel, "lbl_TimeFormat", 88, QString());
    // Moves the label from the caption column to below the time edit, which ends at 84.
    lbl_TimeFormat->setGeometry(160, 90, 220, 16);
    lbl_Hint =
        UpdateLabel(panel, "lbl_Hint", 112,
                    QStringLiteral("Dieses BuildUpdate wird als Vorlage benutzt. Die BuilTime wird bei "
                                   "jedem Buildprozess neu generiert"));
    lbl_Hint->setGeometry(8, 112, 372, 34);
    lbl_Hint->setWordWrap(true);
    connect(tbx_Version, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // The version is not part of the node's name, so it is stored without a refresh or a
        // property change.
        if (auto* b = QuarvoCast<TYClass_BuildUpdate>(FPropQuarvo); b && !FInSetup) b->SetVersion(Text);
    });
    // Runs for each change of the text, not once at the end: typing "B1" into an empty edit stores
    // twice and reports two name changes.
    connect(tbx_BuildNr, &QLineEdit::textChanged, this, [this](const QString& Text) {
        auto* b = QuarvoCast<TYClass_BuildUpdate>(FPropQuarvo);
        if (FInSetup || !b) return;
        b->SetBuildNr(Text);
        RefreshClassName();
        PropertyChange(kNodeNameChange);
    });
}

void TYFRM_BuildUpdate::FillEdits()
{
    auto* b = QuarvoCast<TYClass_BuildUpdate>(FPropQuarvo);
    if (!b) return;
    tbx_Version->setText(b->Version());
    tbx_BuildNr->setText(b->BuildNr());
    tbx_time->SetValue(b->BuildTime());
    lbl_TimeFormat->setText(DateTimeToOrderedStr(b->BuildTime()));
}

// ---- Update action ----------------------------------------------------------------------------------------

TYFRM_UpdateAction::TYFRM_UpdateAction(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 390, 120);
    lbl_FileName = UpdateLabel(panel, "lbl_FileName", 6, GetResStringColon(6464));
    tbx_FileName = UpdateEdit(panel, "tbx_FileName", 6);
    lbl_NameEnglish = UpdateLabel(panel, "lbl_NameEnglish", 34, GetResString(9206));
    tbx_NameEnglish = UpdateEdit(panel, "tbx_NameEnglish", 34);
    lbl_NameGerman = UpdateLabel(panel, "lbl_NameGerman", 62, GetResString(9205));
    tbx_NameGerman = UpdateEdit(panel, "tbx_NameGerman", 62);
    lbl_UpdateMode = UpdateLabel(panel, "lbl_UpdateMode", 90, GetResStringColon(5652));
    ddl_Overwrite = new QComboBox(panel);
    ddl_Overwrite->setObjectName(QStringLiteral("ddl_Overwrite"));
    ddl_Overwrite->setGeometry(160, 90, 220, 22);
    // The modes in their stored order: 0 same or newer, 1 only new, 2 always, 3 never.
    for (quint32 res : {5656u, 7950u, 5658u, 5657u})
        ddl_Overwrite->addItem(GetResString(res));
    // Connects one edit to one setter of the action; Rename tells whether the change also renames
    // the node. The inner handler copies Set and Rename because it outlives this constructor,
    // while the parameters do not.
    const auto text = [this](QLineEdit* Edit, void (TYClass_UpdateAction::*Set)(const QString&),
                             bool Rename) {
        connect(Edit, &QLineEdit::textChanged, this, [this, Set, Rename](const QString& Text) {
            auto* a = QuarvoCast<TYClass_UpdateAction>(FPropQuarvo);
            if (FInSetup || !a) return;
            (a->*Set)(Text);
            if (!Rename) return;
            RefreshClassName();
            PropertyChange(kNodeNameChange);
        });
    };
    // Created after the file name label, whose area reaches to 158, so the image at 140 to 156
    // lies on top of it.
    img_FileNameInvalid = new QLabel(panel);
    img_FileNameInvalid->setObjectName(QStringLiteral("img_FileNameInvalid"));
    img_FileNameInvalid->setGeometry(140, 9, 16, 16);
    img_FileNameInvalid->setVisible(false);
    text(tbx_FileName, &TYClass_UpdateAction::SetFileName, false);
    // A separate connection without the FInSetup test: the mark must also follow a text that
    // FillEdits puts in.
    connect(tbx_FileName, &QLineEdit::textChanged, this, [this] { ShowFileNameCheck(); });
    text(tbx_NameEnglish, &TYClass_UpdateAction::SetNameEnglish, false);
    text(tbx_NameGerman, &TYClass_UpdateAction::SetNameGerman, true);
    // The index itself is the stored mode. Clearing the choice sends -1, which as a quint8 would
    // become 255, hence the lower bound.
    connect(ddl_Overwrite, &QComboBox::currentIndexChanged, this, [this](int Index) {
        auto* a = QuarvoCast<TYClass_UpdateAction>(FPropQuarvo);
        if (!FInSetup && a && Index >= 0) a->SetUpdatemode(quint8(Index));
    });
}

void TYFRM_UpdateAction::FillEdits()
{
    auto* a = QuarvoCast<TYClass_UpdateAction>(FPropQuarvo);
    if (!a) return;
    tbx_FileName->setText(a->FileName());
    tbx_NameEnglish->setText(a->NameEnglish());
    tbx_NameGerman->setText(a->NameGerman());
    // A mode beyond the list shows none.
    ddl_Overwrite->setCurrentIndex(a->Updatemode() < ddl_Overwrite->count() ? a->Updatemode() : -1);
    // Setting a text equal to the one already shown sends no signal, so the mark is brought up to
    // date here in any case.
    ShowFileNameCheck();
}

void TYFRM_UpdateAction::ShowFileNameCheck()
{
    // The name is kept as typed (lists are prepared by hand), but the update
    // never copies such a file: the frame says so at once.
    const QString name = tbx_FileName->text();
    // An empty name is not marked. "..\a.so" and "C:\a.so" are marked, "BIN\a.so" is not.
    const bool invalid = !name.isEmpty() && !QuarvoUpdateFileNameSafe(name);
    img_FileNameInvalid->setVisible(invalid);
    // Without the image lists the label still becomes visible, only with no picture set.
    if (invalid && GlobalImageListsCreated())
        img_FileNameInvalid->setPixmap(QuarvoImages(qil_Properties).Pixmap(kInvalidImage));
}

std::span<const TQuarvoFrameClass* const> UpdateListFrameClasses()
{
    // The array is static because the returned span only points to it and would dangle with a
    // local one.
    static const TQuarvoFrameClass* const frames[] = {
        &TYFRM_Update::QFrameClass,
        &TYFRM_BuildUpdate::QFrameClass,
        &TYFRM_UpdateAction::QFrameClass,
    };
    return frames;
}
