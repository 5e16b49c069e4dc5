/*
 * Edits the paper format, size and orientation of a graphic page and can store a custom size as a
 * new system format. Binding an object drops the prepared format list and remembers the current
 * size as the previous one; FillEdits then builds the list when there is none and shows the page's
 * values. The handlers write straight into the page's paper size and report changes that affect
 * the page with PropertyChange. They do nothing while FInSetup is set. After the graphic's or the
 * system's formats change, BuildList has to run before SetupEdits, because FillEdits keeps a list
 * that already exists.
 */
#include "ui/graphics/frames/FRM_PageParams.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/users/TYClass_SystemPaperSizes.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/GRF_PageSizes.h"

#include <QComboBox>
#include <QFocusEvent>

bool GrfSystemConfigEditable()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    // Without a configuration the answer is no, so nothing is written.
    return config && config->ConfigSystem()->SystemEdit();
}

bool GrfSaveSystemPaperSizes(const TY_Quarvo& Sizes, const QString& Caption)
{
    const QString file = TYClass_SystemPaperSizes::PaperSizesFileName();
    if (!GrfSystemConfigEditable()) {
        ShowMessageDlg(GetResString(8689), Caption, mtWarning);
        return false;
    }
    if (file.isEmpty()) {
        ShowMessageDlg(GetResString(1709).replace(QLatin1String("%s"), QStringLiteral("PAPERSIZES.SYS")),
                       Caption, mtError);
        return false;
    }
    // Saving and the later assignment work on this copy, so the caller's Sizes stays untouched.
    QuarvoPtr<TY_Quarvo> copy = Sizes.CreateCopy();
    try {
        copy->SaveQuarvoClassToFile(file);
    } catch (...) {
        // The error names the file and the system's reason.
        ShowMessageDlg(GetQuarvoErrorText(std::current_exception(), false), Caption, mtError);
        return false;
    }
    // Reached only after the file was written, so a failed save leaves the global list as it was.
    // Without a global list the save still counts as done.
    if (TYClass_SystemPaperSizes* global = QuarvoSystemPaperSizes()) global->AssignClass(copy.get());
    return true;
}

QuarvoPtr<TYClass_PaperSizes> GrfPreparedPaperSizes(const TYClass_PaperSizes* GraphicList,
                                                    TYClass_PaperSize* PageSize)
{
    QuarvoPtr<TYClass_PaperSizes> list;
    if (const TYClass_SystemPaperSizes* system = QuarvoSystemPaperSizes())
        list = GrfCopyOf(*system->GetPaperSizes());
    else
        list = TY_Quarvo::CreateRoot<TYClass_PaperSizes>();
    // Runs on the copy or the new empty list, so preparing it for one graphic does not alter the
    // system's list.
    list->PrepareForQVC(GraphicList, PageSize);
    return list;
}

QuarvoPtr<TYClass_SystemPaperSizes> GrfSystemPaperSizesCopy()
{
    if (const TYClass_SystemPaperSizes* system = QuarvoSystemPaperSizes()) return GrfCopyOf(*system);
    return TY_Quarvo::CreateRoot<TYClass_SystemPaperSizes>();
}

void GrfRememberPageSize(TYClass_PageParams& Params)
{
    // Has to run before the size is edited, otherwise the new size would be remembered as the old
    // one. The frame calls it when an object is bound.
    Params.OldPageSizeX = Params.PageSizeX();
    Params.OldPageSizeY = Params.PageSizeY();
    Params.SetOldPaperSize();
}

TQuarvoGroupBox* GrfOrientationGroup(QWidget* Panel, int Top, QObject* Context,
                                     std::function<void(bool Landscape)> Clicked,
                                     TQuarvoRadioButton*& Portrait, TQuarvoRadioButton*& Landscape)
{
    TQuarvoGroupBox* group = GrfGroup(Panel, "GBAlign", 4, Top, Panel->width() - 8, 76, GetResString(1048));
    // Listens to clicked, which Qt emits for the user's click but not for setChecked, so filling
    // the frame does not call Clicked. The connection ends with Context.
    auto radio = [&](const char* Name, int RadioTop, quint32 Text, bool IsLandscape) {
        TQuarvoRadioButton* r = GrfRadio(group, Name, 8, RadioTop, 200, GetResString(Text));
        QObject::connect(r, &QRadioButton::clicked, Context,
                         [Clicked, IsLandscape] { Clicked(IsLandscape); });
        return r;
    };
    Portrait = radio("rbt_AlignPortrait", 22, 1052, false);
    Landscape = radio("rbt_AlignLandscape", 46, 1053, true);
    return group;
}

namespace PageParamsFrame {

constexpr int kWidth = 340;

TQuarvoNumericEdit* SizeEdit(QWidget* Parent, const char* Name, int Left, int Top)
{
    auto* e = new TQuarvoNumericEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(Left, Top, 100, 22);
    e->DefineFloatInput(2, true, false, false);
    // Typed only in the popup.
    e->setReadOnly(true);
    return e;
}

}  // namespace PageParamsFrame

QUARVO_FRAME_IMPL(TYFRM_PageParams)

TYFRM_PageParams::TYFRM_PageParams(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, PageParamsFrame::kWidth, 250);
    lbl_PaperSizes = GrfLabel(panel, "lbl_PaperSizes", 8, 4, 320, GrfLabelColon(GetResString(8677)));
    ddl_PaperSizes = new QComboBox(panel);
    ddl_PaperSizes->setObjectName(QStringLiteral("ddl_PaperSizes"));
    ddl_PaperSizes->setGeometry(8, 22, 240, 22);
    // activated comes only from a choice by the user; setting the index in FillEdits does not
    // reach PaperSizeChosen.
    connect(ddl_PaperSizes, &QComboBox::activated, this, [this](int Index) { PaperSizeChosen(Index); });
    cbx_UserDefined = GrfCheck(panel, "cbx_UserDefined", 256, 23, 80, GetResString(4721));
    connect(cbx_UserDefined, &QCheckBox::clicked, this, [this] { UserDefinedClicked(); });

    GBUser = GrfGroup(panel, "GBUser", 4, 50, PageParamsFrame::kWidth - 8, 84, GetResString(1047));
    GrfLabel(GBUser, "LBB", 8, 20, 100, GrfLabelColon(GetResString(1050)));
    GrfLabel(GBUser, "LBH", 150, 20, 100, GrfLabelColon(GetResString(1051)));
    EDX = PageParamsFrame::SizeEdit(GBUser, "EDX", 8, 38);
    EDY = PageParamsFrame::SizeEdit(GBUser, "EDY", 150, 38);
    GrfLabel(GBUser, "LBBUnit", 112, 41, 30, GetResString(4333));
    GrfLabel(GBUser, "LBHUnit", 254, 41, 30, GetResString(4333));
    // The fields are read-only, so getting the focus is what opens the size popup, by way of
    // eventFilter.
    EDX->installEventFilter(this);
    EDY->installEventFilter(this);
    btn_AddToSystem = GrfSpeedButton(GBUser, "btn_AddToSystem", 8, 62, 43, 0, [this] { AddToSystemClick(); });
    lbl_AddToSystem = GrfLabel(GBUser, "lbl_AddToSystem", 36, 64, 200, GetResString(8675));

    cbx_AsQuicksetting = GrfCheck(panel, "cbx_AsQuicksetting", 8, 140, 320, GetResString(3623));
    connect(cbx_AsQuicksetting, &QCheckBox::clicked, this, [this] { AsQuickSettingClick(); });

    // Placed below the quick setting box: top 166 plus the group's height of 76 ends at 242,
    // inside the panel's 250.
    GBAlign = GrfOrientationGroup(
        panel, 166, this, [this](bool Landscape) { OrientationClicked(Landscape); }, rbt_AlignPortrait,
        rbt_AlignLandscape);
}

// Defined here because the header only forward-declares the class that FList holds.
TYFRM_PageParams::~TYFRM_PageParams() = default;

TYClass_PageParams* TYFRM_PageParams::Params() const
{
    return QuarvoCast<TYClass_PageParams>(FPropQuarvo);
}

void TYFRM_PageParams::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The list belongs to the object bound before, as it was prepared with that graphic's sizes.
    FList.reset();
    if (TYClass_PageParams* p = Params()) GrfRememberPageSize(*p);
}

void TYFRM_PageParams::BuildList()
{
    TYClass_PageParams* p = Params();
    if (!p) return;
    FList = GrfPreparedPaperSizes(p->PaperSizes(), p->PaperSize());
    // Clearing and refilling moves the box's current index, which would send signals for a choice
    // nobody made.
    const QSignalBlocker blocker(ddl_PaperSizes);
    ddl_PaperSizes->clear();
    // Row i of the box is entry i of FList. PaperSizeChosen and FillEdits use the same index for
    // both, so the box must not be sorted or filtered on its own.
    for (int i = 0; i < FList->Count(); ++i)
        ddl_PaperSizes->addItem(FList->PaperSizeAt(i)->Name());
}

void TYFRM_PageParams::FillEdits()
{
    TYClass_PageParams* p = Params();
    if (!p) return;
    if (!FList) BuildList();
    TYClass_PaperSize* size = p->PaperSize();
    const int index = FList->GetIndexByIdent(size->Ident());
    // A size that is not in the list gives a negative index, and the box then shows no selection.
    ddl_PaperSizes->setCurrentIndex(index);
    // A size found in the list takes over the name listed there, without a change being posted.
    if (index >= 0) size->SetName(FList->PaperSizeAt(index)->Name());
    cbx_UserDefined->setChecked(size->IsUserDefined());
    cbx_AsQuicksetting->setChecked(p->AllowQuickConfig());
    (size->IsLandscape() ? rbt_AlignLandscape : rbt_AlignPortrait)->setChecked(true);
    // Reads the state of cbx_UserDefined, so it has to follow the line that sets it.
    SetEnabling();
    ShowSize();
}

void TYFRM_PageParams::SetEnabling()
{
    // Taken from the box and not from the paper size: ticking it opens the fields before a custom
    // size exists.
    const bool custom = cbx_UserDefined->isChecked();
    const bool editable = GrfSystemConfigEditable();
    ddl_PaperSizes->setEnabled(!custom);
    EDX->setEnabled(custom);
    EDY->setEnabled(custom);
    btn_AddToSystem->setEnabled(custom && editable);
    lbl_AddToSystem->setEnabled(custom && editable);
    btn_AddToSystem->setToolTip(editable ? QString() : GetResString(8689));
}

void TYFRM_PageParams::ShowSize()
{
    TYClass_PageParams* p = Params();
    if (!p) return;
    TYClass_PaperSize* size = p->PaperSize();
    // The page size in tenths of a millimetre follows from the paper size.
    EDX->SetValue(size->Width());
    EDY->SetValue(size->Height());
    // Showing the size also marks it as used in the graphic. PaperSizeChosen comes through here
    // after assigning another entry over the page's size, so the mark is set again then.
    size->SetIsInGraphic(true);
}

void TYFRM_PageParams::PaperSizeChosen(int Index)
{
    TYClass_PageParams* p = Params();
    if (FInSetup || !p || !FList || Index < 0 || Index >= FList->Count()) return;
    p->PaperSize()->AssignClass(FList->PaperSizeAt(Index));
    // The assigned entry brings its own orientation, so the one selected in the frame is applied
    // again. This comes before ShowSize, so that the fields show the final width and height.
    p->PaperSize()->SetPageAlign(rbt_AlignLandscape->isChecked());
    ShowSize();
    PropertyChange(GrfChange::NewPage);
}

void TYFRM_PageParams::OrientationClicked(bool Landscape)
{
    TYClass_PageParams* p = Params();
    if (FInSetup || !p) return;
    // False means there is nothing to update: the fields stay and no change is posted.
    if (!p->PaperSize()->SetPageAlign(Landscape)) return;
    ShowSize();
    PropertyChange(GrfChange::NewPage);
}

void TYFRM_PageParams::UserDefinedClicked()
{
    if (FInSetup) return;
    // Only the controls change here. The page keeps its size until the popup is confirmed or a
    // format is chosen, so nothing is posted.
    SetEnabling();
}

void TYFRM_PageParams::SizeFieldEntered(int Field)
{
    TYClass_PageParams* p = Params();
    if (FInSetup || !p || !FList) return;
    qint32 x = p->PageSizeX();
    qint32 y = p->PageSizeY();
    const QPoint at = GBUser->mapToGlobal(QPoint(5, 20));
    // The popup takes x and y and hands back the edited values; when it is cancelled the paper
    // size is not touched.
    if (ExecutePageSizeDlg(x, y, Field, at)) {
        TYClass_PaperSize* size = p->PaperSize();
        // The page size counts in hundredths of the paper size's unit: x = 2100 and y = 2970
        // become a width of 21.0 and a height of 29.7.
        size->SetHeight(y / 100.0);
        size->SetWidth(x / 100.0);
        // Looked up after the new width and height are set. A size that matches a listed format is
        // treated as that format and not as user-defined.
        if (FList->GetIndexByIdent(size->Ident()) < 0) {
            size->SetIsUserDefined(true);
            size->SetName(GetResString(1219));
            // One "User-defined" entry in the graphic's list: the new size
            // replaces an earlier one.
            TYClass_PaperSizes* own = p->PaperSizes();
            // Runs backwards because removing an entry moves the later ones down: with three
            // entries, freeing 1 turns 2 into 1, and that one has already been checked.
            for (int i = own->Count() - 1; i >= 0; --i)
                if (own->PaperSizeAt(i)->Name() == GetResString(1219)) own->AtFree(i);
            // Copied last, so that the entry in the list carries the name and the flag set above.
            own->AddClassCopyToCollection(size);
        } else {
            size->SetIsUserDefined(false);
        }
        // Rebuilt explicitly because the graphic's own list may have changed and FillEdits would
        // go on using the existing one.
        BuildList();
        PropertyChange(GrfChange::NewPage);
        SetupEdits();
    }
    // Also done after a cancel. A field that kept the focus would get no new focus event on the
    // next click, and the popup would not open.
    SetFocusToTreeView();
}

void TYFRM_PageParams::AddToSystemClick()
{
    TYClass_PageParams* p = Params();
    if (FInSetup || !p || !FList || !GrfSystemConfigEditable()) return;
    QString name;
    if (!InputStringDlg(name, GrfLabelColon(GetResString(1087)), true, 255,
                        GBUser->mapToGlobal(QPoint(0, 0))))
        return;
    // Trailing blanks go before the comparison, so "Poster " is found to be the same as "Poster".
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    for (int i = 0; i < FList->Count(); ++i)
        if (FList->PaperSizeAt(i)->Name().compare(name, Qt::CaseInsensitive) == 0) {
            ShowMessageDlg(GetResString(1036).replace(QLatin1String("%s"), name), GetResString(8675),
                           mtWarning);
            return;
        }
    TYClass_PaperSize* size = p->PaperSize();
    QuarvoPtr<TYClass_SystemPaperSizes> system = GrfSystemPaperSizesCopy();
    // The flags and the name are set on the added copy; the page's own size changes only after the
    // save has worked.
    TYClass_PaperSize* added = system->GetPaperSizes()->AddClassCopyToCollection(size);
    added->SetName(name);
    added->SetIsUserDefined(false);
    added->SetIsGraphicOnly(false);
    // The save function has already shown its message, and the page and its list are still
    // unchanged.
    if (!GrfSaveSystemPaperSizes(*system, GetResString(8675))) return;
    size->SetName(name);
    size->SetIsUserDefined(false);
    // The graphic may hold an entry of the same width and height; it gets the new name too, so
    // that one size does not go by two names.
    if (TYClass_PaperSize* own = p->PaperSizes()->Find(size->Width(), size->Height())) own->SetName(name);
    // The prepared list is copied from the global one, which has taken over the new format by now.
    BuildList();
    SetupEdits();
}

void TYFRM_PageParams::AsQuickSettingClick()
{
    TYClass_PageParams* p = Params();
    if (FInSetup || !p) return;
    // Switching the setting off only clears this flag; an entry added earlier stays in the
    // graphic's list.
    p->SetAllowQuickConfig(cbx_AsQuicksetting->isChecked());
    if (p->AllowQuickConfig()) {
        // A copy of the page size unless the list has one; the page's own
        // size keeps its flags.
        TYClass_PaperSizes* own = p->PaperSizes();
        if (own->GetIndexByIdent(p->PaperSize()->Ident()) < 0)
            own->AddClassCopyToCollection(p->PaperSize())->SetIsGraphicOnly(false);
    }
    p->TreeViewUI_RefreshChildNodes(false);
    // Posted as a plain modification and not as a new page, since the page keeps its size.
    PropertyChange(GrfChange::Modified);
}

bool TYFRM_PageParams::eventFilter(QObject* Watched, QEvent* Event)
{
    // Checking the type first is what makes the cast to QFocusEvent below valid.
    if (Event->type() == QEvent::FocusIn && !FInSetup) {
        auto* focus = static_cast<QFocusEvent*>(Event);
        // Focus that only comes back with the window (after the popup
        // closed) opens no popup again.
        if (focus->reason() != Qt::ActiveWindowFocusReason && focus->reason() != Qt::PopupFocusReason) {
            // The popup is queued, so it opens after the focus event has been fully handled and
            // not in the middle of it. If the frame is destroyed before then, Qt drops the call.
            if (Watched == EDX)
                QMetaObject::invokeMethod(
                    this, [this] { SizeFieldEntered(1); }, Qt::QueuedConnection);
            if (Watched == EDY)
                QMetaObject::invokeMethod(
                    this, [this] { SizeFieldEntered(2); }, Qt::QueuedConnection);
        }
    }
    // The event is passed on in each case, so the field still receives its focus as usual.
    return TY3PropertyFrame::eventFilter(Watched, Event);
}
