/*
 * Builds two property frames: the list of unit systems with a button that updates the catalogue,
 * and the editor for one unit system's name and creator. The list frame passes its object and its
 * set-up on to a collection sub-frame. In the editor, binding an object decides what may be edited
 * and where the rows sit, FillEdits shows the values, and the edits' change handlers write them
 * back unless FInSetup is set. The image beside the creator and the decision to store it both come
 * from CheckUnitSystemCreator, so they follow the same rule.
 */
#include "ui/model/FRM_UnitSystems.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/units/TYClass_GUnitSystem.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/framework/frames/Y3CollectionFrame.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_Unitsystems)
QUARVO_FRAME_IMPL(TYfrm_UnitSystem)

void CheckUnitSystemCreator(const QString& Text, bool Predefined, QString& Message, int& ImageIndex)
{
    // Blanks around the text do not count: a text of blanks only is treated as empty, and the
    // reserved name is found with blanks around it and in any case.
    const QString text = Text.trimmed();
    if (text.isEmpty()) {
        Message = GetResString(7993);
        ImageIndex = 93;
    } else if (!Predefined && text.compare(QLatin1String("Quarvo"), Qt::CaseInsensitive) == 0) {
        Message = GetResString(8715);
        ImageIndex = 93;
    } else {
        Message.clear();
        // The creator's change handler compares with this number to decide whether to store, so
        // the two must be changed together.
        ImageIndex = 364;
    }
}

// ---- TYFRM_Unitsystems -----------------------------------------------------------

TYFRM_Unitsystems::TYFRM_Unitsystems(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new TQuarvoPanel(this);
    top->setObjectName(QStringLiteral("TopPanel"));
    top->setFixedHeight(32);
    spd_DownloadUnits = new TQuarvoSpeedButton(top);
    spd_DownloadUnits->setObjectName(QStringLiteral("spd_DownloadUnits"));
    spd_DownloadUnits->setGeometry(6, 5, 22, 22);
    // Without the global image lists the button simply has no icon; the frame can still be built.
    if (GlobalImageListsCreated()) spd_DownloadUnits->setIcon(QuarvoGlyphPairIcon(150));
    auto* label = new TQuarvoLabel(top);
    label->setObjectName(QStringLiteral("lbl_Units"));
    label->setGeometry(34, 8, 400, 16);
    label->setText(GetResString(8780));
    layout->addWidget(top);
    // The sub-frame takes all the height the 32 pixel panel leaves, through the stretch of 1
    // below.
    CollectionFrame = CreatePropertySubFrame(TYFRM_Collection::QFrameClass, this, this,
                                             QStringLiteral("CollectionFrame"), 0, 0);
    layout->addWidget(CollectionFrame, 1);
    resize(420, 320);
    connect(spd_DownloadUnits, &QToolButton::clicked, this, [] {
        // Catalogue and configuration are fetched at each click, not when the frame is built; if
        // either is absent the click does nothing.
        TYClass_GUnitSystem* catalogue = QuarvoGUnitSystem();
        const TYClass_QuarvoConfig* config = QuarvoConfig();
        if (!catalogue || !config || !config->ConfigSystem()) return;
        try {
            // Qt does not support exceptions leaving a slot, so whatever the update throws is
            // caught here and handed to the application's handler.
            catalogue->UserUpdateFile(config->ConfigSystem()->ConfigFolder());
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
}

void TYFRM_Unitsystems::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The sub-frame gets the same handler as this frame, so it deals with the host directly.
    CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_Unitsystems::FillEdits()
{
    CollectionFrame->SetupEdits();
}

// ---- TYfrm_UnitSystem -------------------------------------------------------------

TYfrm_UnitSystem::TYfrm_UnitSystem(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The height of 150 is the layout with the warning: 54 for its panel and 96 for the two rows.
    // SetPropertyClassObject sets it anew for each object.
    TQuarvoPanel* panel = CreateFramePanel(this, 420, 150);
    TopPanel = new TQuarvoPanel(panel);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    TopPanel->setGeometry(0, 0, 420, 54);
    auto* image = new QLabel(TopPanel);
    image->setObjectName(QStringLiteral("img_Warning"));
    image->setGeometry(8, 6, 20, 20);
    if (GlobalImageListsCreated()) image->setPixmap(QuarvoImages(qil_Properties).Icon(420).pixmap(16, 16));
    lbl_Warning = new QLabel(TopPanel);
    lbl_Warning->setObjectName(QStringLiteral("lbl_Warning"));
    lbl_Warning->setGeometry(32, 4, 380, 46);
    lbl_Warning->setWordWrap(true);
    lbl_Warning->setText(GetResString(8716) + u' ' + GetResString(8717));
    auto* lblName = new TQuarvoLabel(panel);
    lblName->setObjectName(QStringLiteral("lbl_Name"));
    lblName->setGeometry(8, 64, 120, 16);
    lblName->setText(GetResStringColon(1087));
    tbx_Name = new TQuarvoEdit(panel);
    tbx_Name->setObjectName(QStringLiteral("tbx_Name"));
    tbx_Name->setGeometry(132, 62, 226, 22);
    Btn_Translations = new QToolButton(panel);
    Btn_Translations->setObjectName(QStringLiteral("Btn_Translations"));
    Btn_Translations->setText(QStringLiteral("..."));
    Btn_Translations->setGeometry(362, 62, 24, 22);
    auto* lblCreated = new TQuarvoLabel(panel);
    lblCreated->setObjectName(QStringLiteral("lbl_CreatedBy"));
    lblCreated->setGeometry(8, 94, 120, 16);
    lblCreated->setText(GetResStringColon(8714));
    tbx_CreatedBy = new TQuarvoEdit(panel);
    tbx_CreatedBy->setObjectName(QStringLiteral("tbx_CreatedBy"));
    tbx_CreatedBy->setGeometry(132, 92, 226, 22);

    // Filling the edit stores nothing: the shown name may be a fallback of
    // another language.
    connect(tbx_Name, &QLineEdit::textChanged, this, [this](const QString& Text) {
        TYClass_UnitSystem* s = System();
        if (FInSetup || !s || !s->Name()) return;
        // The model gets the trimmed name while the edit keeps the blanks, so the user can go on
        // typing after a space.
        s->Name()->SetUIString(Text.trimmed());
        RefreshClassName();
    });
    connect(Btn_Translations, &QToolButton::clicked, this, [this] {
        TYClass_UnitSystem* s = System();
        // The translations follow the name edit: where the name may not be changed, neither may
        // they.
        if (!s || !s->Name() || tbx_Name->isReadOnly() || !tbx_Name->isEnabled()) return;
        const QPoint at = tbx_Name->mapToGlobal(QPoint(5, tbx_Name->height() + 5));
        if (EditLocalizeStringsDlg(GetResString(1880), *s->Name(), at)) {
            // The name shown may have changed with the translations. It is set under the guard, or
            // the change handler would store it, fallback or not, as the name in the user's
            // language.
            InSetupGuard([&] { tbx_Name->setText(s->CurrentName()); });
        }
        RefreshClassName();
    });
    connect(tbx_CreatedBy, &QLineEdit::textChanged, this, [this](const QString& Text) {
        TYClass_UnitSystem* s = System();
        if (FInSetup || !s) return;
        QString message;
        int image = 0;
        CheckUnitSystemCreator(Text, s->IsPredefinedUnitSystem(), message, image);
        // The image is refreshed for refused texts too. Such a text stays in the edit while the
        // unit system keeps the creator stored last. A permitted one is stored as typed; only the
        // check trims it.
        ShowCreatorCheck();
        // A creator that is not permitted is refused; an empty one is stored
        // and refused by the unit system's own check.
        if (image == 364 || Text.trimmed().isEmpty()) s->SetCreatedBy(Text);
    });
}

TYClass_UnitSystem* TYfrm_UnitSystem::System() const
{
    // Null while no unit system is bound; the handlers and methods here test for it.
    return QuarvoCast<TYClass_UnitSystem>(FPropQuarvo);
}

void TYfrm_UnitSystem::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // Must come first, since System() reads the object the base class takes over.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_UnitSystem* s = System();
    const bool predefined = s && s->IsPredefinedUnitSystem();
    tbx_Name->setReadOnly(predefined);
    tbx_Name->setEnabled(!predefined);
    tbx_CreatedBy->setEnabled(!predefined);
    Btn_Translations->setEnabled(!predefined);
    // Without the warning its panel takes no room.
    const bool noWarning = !s || predefined || s->IsMapped();
    TopPanel->setVisible(!noWarning);
    const int top = noWarning ? 0 : TopPanel->height();
    // The positions are worked out from fixed offsets, not from where the controls are, so binding
    // again and again does not make them drift. With the warning, top is 54 and the edits sit at
    // 62 and 92; without it they sit at 8 and 38, and the panel shrinks from 150 to 96.
    for (QWidget* w : std::initializer_list<QWidget*>{tbx_Name, Btn_Translations, tbx_CreatedBy})
        w->move(w->x(), (w == tbx_CreatedBy ? 38 : 8) + top);
    // The two labels are not kept as members and are found by object name, so a renamed label
    // would silently stay where it is.
    if (auto* l = findChild<QWidget*>(QStringLiteral("lbl_Name"))) l->move(l->x(), 10 + top);
    if (auto* l = findChild<QWidget*>(QStringLiteral("lbl_CreatedBy"))) l->move(l->x(), 40 + top);
    if (TQuarvoPanel* panel = FindFramePanel()) panel->resize(panel->width(), 96 + top);
}

void TYfrm_UnitSystem::FillEdits()
{
    TYClass_UnitSystem* s = System();
    if (!s) return;
    tbx_Name->setText(s->CurrentName());
    tbx_CreatedBy->setText(s->CreatedBy());
    // Called here because the change handler returns early during set-up, and setting an unchanged
    // text sends no signal at all.
    ShowCreatorCheck();
}

void TYfrm_UnitSystem::ShowCreatorCheck()
{
    TYClass_UnitSystem* s = System();
    const bool predefined = s && s->IsPredefinedUnitSystem();
    TQuarvoEditNotify* notify = tbx_CreatedBy->Notify();
    // Installed again on each call, because the function holds a copy of the predefined flag,
    // which must match the unit system bound now.
    notify->OnRefreshValidationImage = [predefined](QWidget*, const QString& Text, QString& Message,
                                                    int& Image) {
        CheckUnitSystemCreator(Text, predefined, Message, Image);
    };
    // Runs the check on the present text at once, without waiting for the next key.
    notify->DoChange(tbx_CreatedBy->text());
}
