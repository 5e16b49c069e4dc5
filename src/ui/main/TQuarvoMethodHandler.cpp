/*
 * Keeps the tables that tie method idents to window factories and to the idents they need, and
 * runs the handler that registers methods and starts them. A row of the method table becomes two
 * entries under one ident, a reference in the keeper FMethods and a class entry; ShowQuarvoMethod
 * wants both, plus a factory, before it builds a window. Factories and needs live outside the
 * handler, so they outlast it and its registrations. A start then takes one of two ways: an
 * embedded window goes to the method area and is returned, a modal or function window is run,
 * closed and answered with null.
 */
#include "ui/main/TQuarvoMethodHandler.h"

#include "core/QuarvoLog.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/Quarvo_MethodTable.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TYOM_Elementar.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

namespace {

// A remembered size below this is no usable size.
constexpr int MinimumRememberedSize = 40;

// Not owned. The handler constructed last is the one found here.
TQuarvoMethodHandler* gMethodHandler = nullptr;

// Built on first use, so a registration that runs while other files set up their globals already
// finds the table.
QHash<qint32, TQuarvoMethodFormFactory>& MethodFormFactories()
{
    static QHash<qint32, TQuarvoMethodFormFactory> factories;
    return factories;
}

QRect PrimaryScreenRect(bool Available)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen both kinds of area are this same rectangle, so the size and position sums
    // in AddMethod still have positive numbers to work with.
    if (!screen) return QRect(0, 0, 1024, 768);
    return Available ? screen->availableGeometry() : screen->geometry();
}

// A remembered height or width: cut to the screen, else the row's default
// when it is no usable size.
qint32 RememberedSize(qint32 Stored, qint32 ScreenSize, qint32 Default)
{
    // On a screen 1080 high a stored 3000 becomes 1079 and a stored 500 stays. A stored 20, or the
    // -1 of a missing entry, falls below the minimum and gives Default, which is not itself cut to
    // the screen.
    if (Stored > ScreenSize) Stored = ScreenSize - 1;
    return Stored >= MinimumRememberedSize ? Stored : Default;
}

int RunModal(TQuarvoMethodForm& Form)
{
    // Blocks in the dialog's own event loop. An accepted dialog gives 1, the value
    // ShowQuarvoMethod compares with.
    return Form.exec();
}

}  // namespace

namespace {

// Holds a single listener: setting another replaces the first.
std::function<void()>& MethodFormsListener()
{
    static std::function<void()> listener;
    return listener;
}

}  // namespace

void RegisterQuarvoMethodForm(TMethodIdent Ident, TQuarvoMethodFormFactory Factory)
{
    // An empty factory is never stored, so an ident found in the table has a callable factory.
    // HasQuarvoMethodForm and QuarvoMethodAvailable rely on this and test only for the key.
    // Binding an ident again replaces its factory.
    if (Factory)
        MethodFormFactories().insert(qint32(Ident), std::move(Factory));
    else
        MethodFormFactories().remove(qint32(Ident));
    // Runs after the table has changed, so the listener can ask QuarvoMethodAvailable and get the
    // new answer. It also runs when the call changed nothing.
    if (const auto& listener = MethodFormsListener()) listener();
}

void SetQuarvoMethodFormsListener(std::function<void()> Listener)
{
    MethodFormsListener() = std::move(Listener);
}

bool HasQuarvoMethodForm(TMethodIdent Ident)
{
    return MethodFormFactories().contains(qint32(Ident));
}

namespace {

QHash<qint32, qint32>& MethodNeeds()
{
    static QHash<qint32, qint32> needs;
    return needs;
}

}  // namespace

void SetQuarvoMethodNeeds(TMethodIdent Ident, TMethodIdent Needed)
{
    // An ident has at most one need; a second call replaces it. Something that depends on two
    // methods has to be written as a chain.
    if (Needed == CWT_Unknown)
        MethodNeeds().remove(qint32(Ident));
    else
        MethodNeeds().insert(qint32(Ident), qint32(Needed));
    if (const auto& listener = MethodFormsListener()) listener();
}

bool QuarvoMethodAvailable(TMethodIdent Ident)
{
    // A chain of needs ends; a loop in it counts as not available.
    qint32 ident = qint32(Ident);
    // If A needs B and B needs C, the steps look at A, B and C, and C, having no need, gives true.
    // One missing factory on the way gives false. Eight idents are looked at in all, so a chain of
    // more than eight also counts as not available.
    for (int step = 0; step < 8; ++step) {
        if (!MethodFormFactories().contains(ident)) return false;
        const auto need = MethodNeeds().constFind(ident);
        if (need == MethodNeeds().cend()) return true;
        ident = *need;
    }
    return false;
}

TQuarvoMethodHandler* QuarvoMethodHandler()
{
    // Null before a handler is constructed and after the current one is destroyed, so callers have
    // to test it.
    return gMethodHandler;
}

// The callbacks get working defaults here and can be replaced afterwards. They fetch the screen or
// the icon when called, so a window icon set after construction is still picked up.
TQuarvoMethodHandler::TQuarvoMethodHandler()
    : ModalRunner(RunModal), ScreenGeometry([] { return PrimaryScreenRect(false); }),
      AvailableScreenGeometry([] { return PrimaryScreenRect(true); }),
      AddPluginImage(
          [](const QPixmap& Picture) { return AddQuarvoImage(qil_Methods, qil_MethodsMasked, Picture); }),
      ProgramIcon([] { return QGuiApplication::windowIcon().pixmap(48, 48); }),
      FMethods(std::make_unique<TQuarvoMethods>())
{
    gMethodHandler = this;
    SetQuarvoMethodImages(this);
}

TQuarvoMethodHandler::~TQuarvoMethodHandler()
{
    // Another handler may have installed itself since; the two comparisons with this keep its
    // registration in place.
    if (QuarvoMethodImages() == this) SetQuarvoMethodImages(nullptr);
    // The windows go while the handler they ask is still there.
    FMethods->CloseAllQuarvoMethods();
    // reset() empties the pointer before it deletes the keeper, so a window still open at this
    // point would find no keeper through Methods(). That is why the windows are closed in a step
    // of their own, and why the global pointer is cleared last.
    FMethods.reset();
    if (gMethodHandler == this) gMethodHandler = nullptr;
}

QRect TQuarvoMethodHandler::Screen() const
{
    // An emptied callback falls back to the primary screen.
    return ScreenGeometry ? ScreenGeometry() : PrimaryScreenRect(false);
}

QRect TQuarvoMethodHandler::AvailableScreen() const
{
    return AvailableScreenGeometry ? AvailableScreenGeometry() : PrimaryScreenRect(true);
}

// ---- Registration ----------------------------------------------------------------------

void TQuarvoMethodHandler::AddMethod(TMethodIdent AMethodIdent, const QString& AMethodClass,
                                     TMethodShowType AMethodShowType, TY3MethodTree AMethodTree,
                                     qint32 AMethodVUID, qint32 AMethodImage, qint32 APopupImage,
                                     TMethodPosSaveType APosSaveType, const QString& ARegistryName,
                                     qint32 ADefaultHeight, qint32 ADefaultWidth)
{
    // Goes in together with the reference below, because a start needs both. Nothing rejects an
    // ident that is already there: the plug-ins add several entries under one ident.
    QuarvoMethodVCLForms.push_back({AMethodIdent, AMethodClass});
    auto ref = std::make_unique<TY3_MethodReferenz>();
    ref->MethodIdent = AMethodIdent;
    ref->MethodShowType = AMethodShowType;
    ref->MethodTree = AMethodTree;
    ref->MethodVUID = AMethodVUID;
    ref->MethodImage = AMethodImage;
    ref->PopupImage = APopupImage;
    ref->MPosSaveType = APosSaveType;
    ref->RegistryName = ARegistryName;
    ref->DefaultHeight = ADefaultHeight;
    ref->DefaultWidth = ADefaultWidth;
    if (!ARegistryName.isEmpty()) {
        // With a registry name the row's own height and width serve only as fallbacks for
        // remembered values. For a method that is not modal, or does not save everything, the four
        // fields stay -1, which ShowQuarvoMethod reads as nothing remembered.
        ref->DefaultTop = ref->DefaultLeft = ref->DefaultHeight = ref->DefaultWidth = -1;
        if (AMethodShowType == CWS_Modal && APosSaveType == MPS_All) {
            const QString key = QStringLiteral("ChildWindows\\");
            const QRect screen = Screen();
            ref->DefaultTop = RegReadInteger(key, ARegistryName, QStringLiteral("Top"), -1);
            ref->DefaultLeft = RegReadInteger(key, ARegistryName, QStringLiteral("Left"), -1);
            // The size is settled before the position, since the clamping below needs the final
            // width and height.
            ref->DefaultHeight =
                RememberedSize(RegReadInteger(key, ARegistryName, QStringLiteral("Height"), -1),
                               screen.height(), ADefaultHeight);
            ref->DefaultWidth =
                RememberedSize(RegReadInteger(key, ARegistryName, QStringLiteral("Width"), -1),
                               screen.width(), ADefaultWidth);
            // A position remembered on a screen that is gone (or larger)
            // would open the dialog out of reach: it stays inside the area
            // windows may use.
            if (ref->DefaultTop != -1 && ref->DefaultLeft != -1) {
                // Uses the available area, not the whole screen that limits the size, so a task
                // bar does not cover the dialog.
                const QRect area = AvailableScreen();
                const int w = qMax(ref->DefaultWidth, 1);
                const int h = qMax(ref->DefaultHeight, 1);
                // With an area from 0 to 1920 and a width of 800, a stored left of 2500 becomes
                // 1120 and a stored -300 becomes 0. The outer qMax wins when the dialog is wider
                // than the area, so its left edge stays visible.
                ref->DefaultLeft = qMax(area.left(), qMin(ref->DefaultLeft, area.left() + area.width() - w));
                ref->DefaultTop = qMax(area.top(), qMin(ref->DefaultTop, area.top() + area.height() - h));
            }
        }
    }
    // Appended at the end. The plug-in readers count on this when they fetch the last reference
    // right after AddMethod.
    FMethods->MethodReferenzes.Add(std::move(ref));
}

void TQuarvoMethodHandler::AddMethod(TMethodIdent AMethodIdent, const QString& AMethodClass,
                                     TMethodShowType AMethodShowType, TY3MethodTree AMethodTree,
                                     qint32 AMethodVUID, qint32 AMethodImage, qint32 APopupImage,
                                     TMethodPosSaveType APosSaveType)
{
    // The empty registry name turns off the reading of remembered values, and -1 for height and
    // width means no size to apply.
    AddMethod(AMethodIdent, AMethodClass, AMethodShowType, AMethodTree, AMethodVUID, AMethodImage,
              APopupImage, APosSaveType, QString(), -1, -1);
}

void TQuarvoMethodHandler::AddMethod(TMethodIdent AMethodIdent, const QString& AMethodClass,
                                     TMethodShowType AMethodShowType, TY3MethodTree AMethodTree,
                                     qint32 AMethodVUID, qint32 AMethodImage, qint32 APopupImage)
{
    AddMethod(AMethodIdent, AMethodClass, AMethodShowType, AMethodTree, AMethodVUID, AMethodImage,
              APopupImage, MPS_None);
}

void TQuarvoMethodHandler::RegisterMethodClasses()
{
    // Both conditions start as false, so without a configuration the conditional rows are left
    // out.
    TQuarvoMethodConditions conditions;
    if (TYClass_QuarvoConfig* config = QuarvoConfig()) {
        if (const TYClass_QuarvoConfigSpecialFunctions* special = config->ConfigSpecialFunctions()) {
            conditions.ObjectCompare = special->ObjectCompare();
            conditions.DBSep3Convert = special->DBSep3Convert();
        }
    }
    RegisterMethodClasses(conditions);
}

void TQuarvoMethodHandler::RegisterMethodClasses(const TQuarvoMethodConditions& Conditions)
{
    for (const TQuarvoMethodRow& row : QuarvoMethodTable()) {
        if (row.Condition == mrc_ObjectCompare && !Conditions.ObjectCompare) continue;
        if (row.Condition == mrc_DBSep3Convert && !Conditions.DBSep3Convert) continue;
        // A row without a registry name passes an empty string, which AddMethod takes as nothing
        // to remember.
        AddMethod(row.MethodIdent, QString::fromLatin1(row.WindowClass), row.ShowType, row.Tree, row.VUID,
                  row.MethodImage, row.PopupImage, row.PosSaveType,
                  row.RegistryName ? QString::fromLatin1(row.RegistryName) : QString(), row.DefaultHeight,
                  row.DefaultWidth);
    }
}

void TQuarvoMethodHandler::UnRegisterMethodClasses()
{
    // Pointers handed out earlier by FindMethodReferenz and FindMethodVCLForm are invalid from
    // here on. Both lists go together, so no ident keeps just one of its two entries.
    FMethods->MethodReferenzes.Clear();
    QuarvoMethodVCLForms.clear();
}

const TQuarvoMethodVCLForm* TQuarvoMethodHandler::FindMethodVCLForm(TMethodIdent Ident) const
{
    // The first entry of an ident wins. The pointer refers into the vector, so a later AddMethod
    // may invalidate it as well.
    for (const TQuarvoMethodVCLForm& f : QuarvoMethodVCLForms)
        if (f.MethodIdent == Ident) return &f;
    return nullptr;
}

TY3_MethodReferenz* TQuarvoMethodHandler::FindMethodReferenz(TMethodIdent Ident) const
{
    return FMethods->MethodReferenzes.Find(Ident);
}

bool TQuarvoMethodHandler::CanStartMethod(TMethodIdent Ident) const
{
    // Only here are the needs of the ident looked at; ShowQuarvoMethod itself tests just the
    // ident's own factory.
    return FindMethodReferenz(Ident) && FindMethodVCLForm(Ident) && QuarvoMethodAvailable(Ident);
}

qint32 TQuarvoMethodHandler::MethodImageIndex(qint32 MethodID) const
{
    const TY3_MethodReferenz* ref = FindMethodReferenz(TMethodIdent(MethodID));
    // An ident that is not registered has no picture: -1.
    return ref ? ref->MethodImage : -1;
}

qint32 TQuarvoMethodHandler::MethodPopupImageIndex(qint32 MethodID) const
{
    const TY3_MethodReferenz* ref = FindMethodReferenz(TMethodIdent(MethodID));
    return ref ? ref->PopupImage : -1;
}

// ---- Dispatch ------------------------------------------------------------------------------

TQuarvoMethodForm* TQuarvoMethodHandler::ShowQuarvoMethod(
    TMethodIdent MethodIdent, qint32 AGlbIndex, QPoint APos, TEW_PosType APosType, TYOM_Elementar* YOMClass,
    const std::function<void(TQuarvoMethodForm*)>& OnCreate, TY_Quarvo* MethodParams)
{
    TQuarvoMethods& keeper = *FMethods;
    // Comes before the search for an open window, so a refusal here also keeps an open one from
    // being brought forward.
    if (!keeper.CheckExclusiveMethods()) return nullptr;
    // A method has one window at a time. A second start gives the open window new start
    // parameters; the index, position, node and OnCreate of that call are not used.
    if (TQuarvoMethodForm* open = keeper.FindMethodForm(MethodIdent)) {
        open->BringMeToFront();
        open->AssignStartParams(MethodParams);
        return open;
    }
    // Points into the registration, which RebuildMethodClasses frees. All reads of it below come
    // before the modal loop runs; keep it so, because events handled in that loop could rebuild
    // the registration.
    const TY3_MethodReferenz* ref = FindMethodReferenz(MethodIdent);
    if (!ref || !FindMethodVCLForm(MethodIdent)) return nullptr;
    // Taken as a copy, so binding or unbinding the ident while the window is built does not touch
    // the factory in use.
    const TQuarvoMethodFormFactory factory = MethodFormFactories().value(qint32(MethodIdent));
    if (!factory) return nullptr;

    // Shared by both ways of starting. The ident, tree roots and index are set before
    // AssignStartParams and OnCreate, so both can rely on them. An exception from
    // AssignStartParams still ends the start; one from OnCreate is only logged.
    auto setUp = [&](TQuarvoMethodForm& Form) {
        Form.MIdent = MethodIdent;
        Form.MPositionType = ref->MPosSaveType;
        Form.MShowType = ref->MethodShowType;
        Form.YOMDB_Databases = YOMDB_Databases;
        Form.YOMSY_System = YOMSY_System;
        Form.GlobalMethodIndex = AGlbIndex;
        Form.AssignStartParams(MethodParams);
        if (OnCreate) {
            try {
                OnCreate(&Form);
            } catch (...) {
                QuarvoLogCaught(u"the method window's OnCreate");
                // What a caller does with the new window cannot stop it.
            }
        }
    };

    if (ref->MethodShowType == CWS_NoModal || ref->MethodShowType == CWS_NoModalObj) {
        const TQuarvoMethodForm* shown = keeper.ShownMethodForm();
        // Has to be read before the new window joins the method area, while the shown window is
        // still the previous one.
        SetPreviousActiveMethod(shown ? shown->MIdent : CWT_Unknown);
        TQuarvoMethodForm* result = nullptr;
        TQuarvoMethodForm* embedded = nullptr;
        try {
            std::unique_ptr<TQuarvoMethodForm> created = factory(nullptr);
            if (created) {
                TQuarvoMethodForm* form = created.get();
                embedded = form;
                // The window flags of an embedded window: a plain child.
                form->setWindowFlags(Qt::Widget);
                // setUp sets this again, but AddToContainer and Initialize run earlier and should
                // already find it.
                form->MPositionType = ref->MPosSaveType;
                keeper.AddToContainer(form);
                created.release();  // owned by the method area from here on
                form->Initialize();
                setUp(*form);
                // A window may refuse at this point; it is then discarded and the caller gets
                // null.
                if (form->CanShowNoModalMethod()) {
                    form->ShowEffectForm(mtr_Blend);
                    form->InitAfterShow();
                    // The node comes after the window is shown and initialised. Its result is
                    // ignored here, whereas a modal or function method goes no further when it is
                    // false.
                    form->TreeViewChange(YOMClass);
                    result = form;
                } else {
                    keeper.DiscardWindow(form);
                }
            }
        } catch (...) {
            // A window that failed before it was set up is of no use; one
            // that failed in its steps stays open.
            if (embedded && embedded->MIdent != MethodIdent &&
                TQuarvoMethodForm::LiveForms().contains(embedded))
                keeper.DiscardWindow(embedded);
            PostQuarvoMainMessage(QuarvoCodeRebuildStrip, 0);
            throw;
        }
        // Posted even when no window came of the start.
        PostQuarvoMainMessage(QuarvoCodeRebuildStrip, 0);
        return result;
    }

    // Turns true once the node has been accepted, so a start that ends earlier does not ask for
    // the focus to move to the tree.
    bool treeFocus = false;
    TQuarvoMethodForm* form = nullptr;
    // The window may already be gone when the run ends. The search by ident and the look into
    // LiveForms find that out without touching the form pointer.
    auto closeWindow = [&] {
        if (keeper.HasMethodForm(MethodIdent))
            keeper.CloseQuarvoMethod(MethodIdent);
        else if (form && TQuarvoMethodForm::LiveForms().contains(form))
            keeper.DiscardWindow(form);  // failed before it knew its ident
    };
    try {
        std::unique_ptr<TQuarvoMethodForm> created = factory(nullptr);
        if (created) {
            form = created.get();
            // Ownership moves to the keeper before Initialize, so a window that fails later is
            // closed through the keeper. The raw pointer is what the steps below use.
            keeper.AdoptWindow(std::move(created));
            form->Initialize();
            setUp(*form);
            if (ref->MethodShowType == CWS_Modal) {
                if (ref->MPosSaveType == MPS_All && ref->DefaultHeight != -1 && ref->DefaultWidth != -1)
                    form->resize(ref->DefaultWidth, ref->DefaultHeight);
                // A remembered position counts only with both coordinates; otherwise the caller's
                // position applies.
                if (ref->DefaultTop != -1 && ref->DefaultLeft != -1)
                    form->MoveToPosition(QPoint(ref->DefaultLeft, ref->DefaultTop), ewpt_TopLeft);
                else
                    form->MoveToPosition(APos, APosType);
                if (form->TreeViewChange(YOMClass)) {
                    // Sizeable with remembered sizes, a fixed dialog frame otherwise.
                    form->setSizeGripEnabled(ref->MPosSaveType == MPS_All);
                    // Changing a window flag hides a visible widget in Qt, so this has to come
                    // before the dialog is shown.
                    form->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, ref->MPosSaveType != MPS_All);
                    form->InitAfterShow();
                    treeFocus = true;
                    // True means there is nothing to ask: the OK step follows at once and no
                    // dialog appears. Otherwise it follows only on result 1, so a cancelled dialog
                    // changes nothing through it.
                    if (form->ExecuteWithoutShow()) {
                        form->ExecuteModalOK(treeFocus);
                    } else {
                        form->AddModalTransition();
                        if (ModalRunner(*form) == 1) form->ExecuteModalOK(treeFocus);
                    }
                }
            } else if (form->TreeViewChange(YOMClass)) {
                // A function method is never run as a dialog: its work is the OK step, done as
                // soon as it accepts the node.
                form->MoveToPosition(APos, APosType);
                treeFocus = true;
                form->ExecuteModalOK(treeFocus);
            }
        }
    } catch (...) {
        // The same closing steps as after a normal run, then the exception goes on to the caller.
        closeWindow();
        if (treeFocus) PostQuarvoMainMessage(QuarvoCodeFocusTree, 0);
        throw;
    }
    closeWindow();
    if (treeFocus) PostQuarvoMainMessage(QuarvoCodeFocusTree, 0);
    return nullptr;
}

TQuarvoMethodForm* TQuarvoMethodHandler::GraphicMethodNeeded()
{
    if (TQuarvoMethodForm* open = FMethods->FindMethodForm(CWT_GrfMain)) {
        open->BringMeToFront();
        if (auto* graphic = dynamic_cast<IQuarvoGraphicMethod*>(open)) graphic->QuickView_Off();
        return open;
    }
    // Started with index -1 and no node. The callback runs inside setUp, so the quick view setting
    // is in place before the window gets its TreeViewChange.
    return ShowQuarvoMethod(CWT_GrfMain, -1, QPoint(-1, -1), ewpt_Ignore, nullptr,
                            [](TQuarvoMethodForm* Form) {
                                if (auto* graphic = dynamic_cast<IQuarvoGraphicMethod*>(Form))
                                    graphic->SetStartWithQV(false);
                            });
}

void TQuarvoMethodHandler::InternalExecuteMethodParams(qint32 MethodID, const QString& MethodParams)
{
    // Four of the numbers just post a start and ignore MethodParams. Number 2 goes on below, and
    // an unknown number does nothing.
    switch (MethodID) {
    case 1: PostQuarvoMainMessage(QuarvoCodeStartMethod, CWT_BASEditor); return;
    case 3: PostQuarvoMainMessage(QuarvoCodeStartMethod, CWT_MESEditor); return;
    case 8: PostQuarvoMainMessage(QuarvoCodeStartMethod, CWT_ADCManager); return;
    case 56: PostQuarvoMainMessage(QuarvoCodeStartMethod, CWT_ADCStartMethod); return;
    case 2: break;
    default: return;
    }
    SendQuarvoMainMessage(QuarvoCodeStartMethod,
                          FMethods->HasMethodForm(CWT_GrfMain) ? CWT_SwitchToGll : CWT_GrfMain);
    // Lets pending events run before the graphic window is looked up.
    QCoreApplication::processEvents();
    if (MethodParams.isEmpty()) return;
    auto* graphic = dynamic_cast<IQuarvoGraphicMethod*>(FMethods->FindMethodForm(CWT_GrfMain));
    // Null when the window did not open or does not offer the graphic interface; the parameters
    // are then dropped.
    if (!graphic) return;
    TExtMemIniFile ini;
    // The text is parsed only to choose the call; the window gets the whole text unchanged.
    // Section Method with Name=zoomcrosssection, in whatever case, opens a graphic file, and
    // everything else, also text without that section, goes to the quick view.
    ini.SetStringsFromString(MethodParams);
    if (ini.SectionExists(QStringLiteral("Method")) &&
        ini.ReadString(QStringLiteral("Method"), QStringLiteral("Name"), QString())
                .compare(QLatin1StringView("ZoomCrossSection"), Qt::CaseInsensitive) == 0)
        graphic->COM_OpenGraphicFile(MethodParams);
    else
        graphic->QuickView_COMLayoutNeeded(MethodParams);
}
