// The active-method strip above the method area: a button per open
// embedded method with its close button and highlight frame, scrolled when
// it is wider than its place; F8 goes round it.
#include "ui/main/TQuarvoOM.h"

#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/Quarvo_MainCodes.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"

#include <QFrame>
#include <QTabWidget>
#include <QToolButton>

namespace {

// One slot holds a frame at 5 to 81, the method button at 6 to 56 and the close button at 59 to
// 77, all relative to the slot's left edge; the rest is the gap to the next slot.
constexpr int StripSlotWidth = 91;

}  // namespace

// ---- Active-method strip ------------------------------------------------------------------------

void TQuarvoOM::YOM_RefreshActiveMethodList()
{
    TQuarvoMethods* methods = Methods();
    // What the strip would show; unchanged, as on most node changes, its
    // buttons stay as they are.
    std::vector<TShownStripEntry> key;
    // Collected in the order of OpenForms, like the buttons, because YOM_ShowF8ActiveMethod steps
    // through this list by index.
    QStringList active;
    if (methods)
        for (TQuarvoMethodForm* form : methods->OpenForms()) {
            const TY3_MethodReferenz* ref = Handler()->FindMethodReferenz(form->MIdent);
            if (!ref || (ref->MethodShowType != CWS_NoModal && ref->MethodShowType != CWS_NoModalObj))
                continue;
            active << QString::number(int(form->MIdent));
            key.push_back({int(form->MIdent), ref->MethodImage, form->MethodVisible(), form->windowTitle()});
        }
    // Three children per entry (frame, method button, close button) prove that the widgets of the
    // last build are still there. An empty key goes on to the rebuild, which hides the panel and
    // disables BT_CloseAllMethods.
    if (methods && !key.empty() && key == FShownStripKey &&
        MethodIconPanel->children().size() == qsizetype(3 * key.size())) {
        methods->ActiveNoModalMethods = active;
        // The highlight as a rebuild sets it: on the visible method.
        for (const TShownStripEntry& e : key)
            if (auto* frame = MethodIconPanel->findChild<QFrame*>(QStringLiteral("Highlight%1").arg(e.Ident),
                                                                  Qt::FindDirectChildrenOnly))
                frame->setVisible(e.Visible);
        YOM_CheckIconScoller();
        return;
    }
    FShownStripKey = methods ? std::move(key) : std::vector<TShownStripEntry>();
    MethodIconPanel->hide();
    // Deleted at once and not with deleteLater: leftovers would upset the child count tested above
    // and could be found under the same object names as the new widgets.
    for (QWidget* child : MethodIconPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    if (!methods) return;
    methods->ActiveNoModalMethods.clear();
    const TQuarvoImageList& methodImages = QuarvoImages(qil_Methods);
    int slot = 0;
    for (TQuarvoMethodForm* form : methods->OpenForms()) {
        const TY3_MethodReferenz* ref = Handler()->FindMethodReferenz(form->MIdent);
        if (!ref || (ref->MethodShowType != CWS_NoModal && ref->MethodShowType != CWS_NoModalObj)) continue;
        const int ident = int(form->MIdent);
        const int x = StripSlotWidth * slot;
        methods->ActiveNoModalMethods << QString::number(ident);

        auto* frame = new QFrame(MethodIconPanel);
        frame->setObjectName(QStringLiteral("Highlight%1").arg(ident));
        frame->setProperty("tag", ident);
        frame->setGeometry(x + 5, 0, 76, 52);
        // A palette, not a style sheet: the strip is rebuilt on every node change.
        frame->setFrameShape(QFrame::Box);
        QPalette framePalette = frame->palette();
        framePalette.setColor(QPalette::WindowText, WindowsColor(16240293));
        frame->setPalette(framePalette);
        frame->setVisible(form->MethodVisible());

        auto* button = new QToolButton(MethodIconPanel);
        button->setObjectName(QStringLiteral("MethodButton%1").arg(ident));
        button->setProperty("tag", ident);
        button->setAutoRaise(true);
        button->setGeometry(x + 6, 1, 50, 50);
        button->setIconSize(QSize(48, 48));
        button->setToolTip(form->windowTitle());
        if (ref->MethodImage != -1) button->setIcon(methodImages.Icon(ref->MethodImage));
        // The ident is captured, not the form, so a form that is gone by the time of the click is
        // simply not found and the click does nothing.
        connect(button, &QToolButton::clicked, this, [this, ident] { YOM_ActiveMethodClick(ident); });

        auto* close = new QToolButton(MethodIconPanel);
        close->setObjectName(QStringLiteral("MethodClose%1").arg(ident));
        // The sign tells the two buttons of a method apart: 7 brings method 7 to the front, -7
        // asks to close it. This needs idents above zero.
        close->setProperty("tag", -ident);
        close->setAutoRaise(true);
        close->setGeometry(x + 59, 1, 18, 18);
        close->setToolTip(GetResString(3195));
        close->setIcon(QuarvoGlyphPairIcon(38));
        connect(close, &QToolButton::clicked, this, [this, ident] { YOM_ActiveMethodClick(-ident); });
        ++slot;
    }
    if (slot == 0) {
        BT_CloseAllMethods->setEnabled(false);
    } else {
        // The old x is kept, so a scrolled strip stays where it was. Three methods give a width of
        // 91 * 3 + 5 = 278.
        MethodIconPanel->setGeometry(MethodIconPanel->x(), 0, StripSlotWidth * slot + 5, 52);
        MethodIconPanel->show();
        BT_CloseAllMethods->setEnabled(true);
    }
    YOM_CheckIconScoller();
}

// The buttons are named for the way the strip moves: BTMethLeft is enabled while something is cut
// off on the right, BTMethRight while something is cut off on the left. A strip of 278 in a place
// of 200 enables left at x = 0; at x = -91 its right edge is 187, so just right is enabled.
void TQuarvoOM::YOM_CheckIconScoller()
{
    QWidget* strip = MethodIconPanel;
    const int bound = PNMethodScrollBound->width();
    // After methods were closed, a scrolled strip may have shrunk out of view: 96 wide at x = -91
    // ends at 5, so it goes back to 0.
    if (strip->x() + strip->width() < 10) strip->move(0, strip->y());
    const bool scroll = strip->width() > bound || strip->x() < 0;
    BTMethLeft->setVisible(scroll);
    BTMethRight->setVisible(scroll);
    BTMethLeft->setEnabled(strip->x() + strip->width() > bound);
    BTMethRight->setEnabled(strip->x() < 0);
}

void TQuarvoOM::YOM_ScrollStrip(int Delta)
{
    MethodIconPanel->move(MethodIconPanel->x() + Delta, MethodIconPanel->y());
    YOM_CheckIconScoller();
}

void TQuarvoOM::YOM_ActiveMethodClick(int Tag)
{
    if (Tag < 0) {
        PostQuarvoMainMessage(QuarvoCodeTryCloseMethod, -Tag);
        return;
    }
    TQuarvoMethods* methods = Methods();
    TQuarvoMethodForm* form = methods ? methods->FindMethodForm(TMethodIdent(Tag)) : nullptr;
    if (!form || form->MethodVisible()) return;
    const TY3_MethodReferenz* ref = Handler()->FindMethodReferenz(form->MIdent);
    // -1 stands for a method that is tied to no page and can come to the front on the current one;
    // 0 and 1 are the page indexes of TreeOfPage.
    const int page = !ref || ref->MethodTree == MTT_Act ? -1 : (ref->MethodTree == MTT_DB ? 0 : 1);
    if (page < 0 || page == MainPageControl->currentIndex()) {
        form->BringMeToFront();
        return;
    }
    // Asked before anything changes, since the page change can be refused; the method then stays
    // in the background.
    if (!YOM_PageChanging()) return;
    // The flag covers just the switch itself. The follow-up work runs through YOM_PageChanged
    // below, after the form has come to the front.
    FInPageChange = true;
    MainPageControl->setCurrentIndex(page);
    FInPageChange = false;
    form->BringMeToFront();
    YOM_PageChanged();
}

// Shows the frame whose tag equals Ident and hides the others; an ident without a frame leaves no
// highlight.
void TQuarvoOM::YOM_HighlightActiveMethod(TMethodIdent Ident)
{
    for (QFrame* frame : MethodIconPanel->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
        if (frame->objectName().startsWith(QStringLiteral("Highlight")))
            frame->setVisible(frame->property("tag").toInt() == int(Ident));
}

void TQuarvoOM::YOM_ShowF8ActiveMethod(bool Previous)
{
    TQuarvoMethods* methods = Methods();
    if (!methods) return;
    const int current = methods->CurrentActiveNoModalMethodIndex();
    const int count = methods->ActiveNoModalMethods.size();
    if (current < 0 || count == 0) return;
    // Adding count keeps the left operand of % from going negative: of three methods, previous
    // from 0 gives (0 - 1 + 3) % 3 = 2, and next from 2 gives 0. A single method leads to itself.
    const int next = Previous ? (current - 1 + count) % count : (current + 1) % count;
    YOM_ActiveMethodClick(methods->ActiveNoModalMethods.at(next).toInt());
}

void TQuarvoOM::BT_CloseAllMethodsClick()
{
    TQuarvoMethods* methods = Methods();
    if (!methods) return;
    try {
        methods->TryCloseAllQuarvoMethods();
    } catch (...) {
        // Some methods may have closed before the exception, so list and strip are brought up to
        // date before it goes on to the caller.
        YOM_ShowMethods();
        YOM_RefreshActiveMethodList();
        throw;
    }
    YOM_ShowMethods();
    YOM_RefreshActiveMethodList();
}
