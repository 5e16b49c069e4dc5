/*
 * Gives Qt's standard widgets the program's own placement, colours and click handlers. Panels
 * split their drawing between the frame QFrame paints and a few styles painted here. A caption
 * panel wraps one label: its setters and its resize event end in a placement step that asks the
 * label how much room its text needs, then aligns it. Buttons, tool bars and menus take handlers
 * as std::function and wrap them in connections bound to the button or action, so a handler is
 * dropped together with its control. An empty handler is simply not connected.
 */
#include "ui/framework/controls/Quarvo_Controls.h"

#include "core/TY_Resources.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QBoxLayout>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

// ---- Label ----------------------------------------------------------------------------

TQuarvoLabel::TQuarvoLabel(QWidget* Parent) : QLabel(Parent)
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    // Without this QLabel guesses the format, and a caption that looks like markup would be
    // rendered as rich text instead of shown as written.
    setTextFormat(Qt::PlainText);
}

// The spacing is stored in the font, so text measured with this label's font, as GetRect does,
// includes it.
void TQuarvoLabel::SetTracing(int Value)
{
    FTracing = Value;
    QFont f = font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, Value);
    setFont(f);
    // Right-aligned labels keep their right edge when they resize.
    const int right = RightEnd();
    // Resizing keeps x and changes the width, so the right edge had to be read before this. A
    // right-aligned label at x 100 and 50 wide ends at 150; grown to 60 it moves to x 90 and still
    // ends at 150.
    adjustSize();
    if (alignment() & Qt::AlignRight) move(right - width(), y());
    update();
}

// Meant to be called for several labels with the same MaxRightEnd, which ends up as the furthest
// right edge. The value is read as well as written, so the caller must initialise it, and a
// shorter label never lowers it.
void TQuarvoLabel::CaptionCEnd(quint32 CaptionResID, int& MaxRightEnd)
{
    setText(GetResStringColon(CaptionResID));
    adjustSize();
    MaxRightEnd = qMax(MaxRightEnd, RightEnd());
}

// Works on copies of the current font and palette, so everything not named here, such as the
// letter spacing from SetTracing, is kept.
void TQuarvoLabel::SetMaskEditStyles(const QString& FontName, int Size, const QColor& Color)
{
    QFont f = font();
    f.setFamily(FontName);
    f.setPointSize(Size);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Color);
    setPalette(p);
}

// Left wins over Centre, and with neither set the text goes to the right whatever Right says. The
// vertical alignment is left as it was.
void TQuarvoLabel::SetFontClassAlignment(bool Left, bool Centre, bool Right)
{
    Q_UNUSED(Right);
    const Qt::Alignment v = alignment() & Qt::AlignVertical_Mask;
    setAlignment(v | (Left ? Qt::AlignLeft : Centre ? Qt::AlignHCenter : Qt::AlignRight));
}

// With word wrap the lines break at the label's present width, so the width must be set before
// this is called. Without it the bound is so large that only line breaks in the text start a new
// line.
QRect TQuarvoLabel::GetRect() const
{
    const QFontMetrics fm(font());
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    const QRect bound = wordWrap() ? QRect(0, 0, qMax(1, width()), 100000) : QRect(0, 0, 100000, 100000);
    // The alignment flags are taken out because they would move the result to the far side or the
    // middle of the huge bound; callers want the size of the text.
    return fm.boundingRect(bound, flags & ~int(Qt::AlignVertical_Mask) & ~int(Qt::AlignHorizontal_Mask),
                           text());
}

// ---- Bevel and panels -------------------------------------------------------------------

TQuarvoBevel::TQuarvoBevel(QWidget* Parent) : QFrame(Parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
}

TQuarvoPanel::TQuarvoPanel(QWidget* Parent) : QFrame(Parent)
{
    SetPanelStyle(yps_WithoutBorder);
}

// Styles with a case here get a frame from QFrame. The others fall to NoFrame, and some of those
// are drawn in paintEvent instead, so a new style may need an entry in both places.
void TQuarvoPanel::SetPanelStyle(TQuarvoPanelStyle Style)
{
    FPanelStyle = Style;
    setLineWidth(1);
    setMidLineWidth(0);
    switch (Style) {
    case yps_Raised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case yps_Lowered:
    case yps_StatusPanel: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case yps_Frame: setFrameStyle(QFrame::Box | QFrame::Sunken); break;
    case yps_Border:
    case yps_HighlightBorder: setFrameStyle(QFrame::Box | QFrame::Raised); break;
    case yps_Single: setFrameStyle(QFrame::Box | QFrame::Plain); break;
    default: setFrameStyle(QFrame::NoFrame); break;
    }
    // The highlight styles read the Light colour once, at this call, and store it as the panel's
    // own background.
    if (Style == yps_HighlightBorder || Style == yps_HighlightPanel)
        ForceColor(palette().color(QPalette::Light));
    update();
}

void TQuarvoPanel::ForceColor(const QColor& Color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, Color);
    setPalette(p);
    // A child widget normally lets its parent's background show through; the Window colour set
    // above becomes visible only with this flag.
    setAutoFillBackground(true);
}

// Inside a box layout the margins are set on the layout itself, so they are shared by all its
// widgets and the last call wins. Otherwise the geometry is computed once from the parent's
// present size and does not follow later resizes. A panel without a parent only loses its own
// margins.
void TQuarvoPanel::AlignMargins(Qt::Alignment Align, int Left, int Top, int Right, int Bottom)
{
    setContentsMargins(0, 0, 0, 0);
    if (auto* box = parentWidget() ? qobject_cast<QBoxLayout*>(parentWidget()->layout()) : nullptr) {
        box->setAlignment(this, Align);
        box->setContentsMargins(Left, Top, Right, Bottom);
    } else if (parentWidget()) {
        // Without a layout: place it inside the parent with the margins.
        const QRect r = parentWidget()->rect().adjusted(Left, Top, -Right, -Bottom);
        // Top and bottom alignment keep the panel's height. In a parent of 200 x 100 with margins
        // of 10, r.bottom() is 89, the last row inside; a panel 20 high goes to y 70 and covers
        // rows 70 to 89, hence the + 1.
        if (Align & Qt::AlignTop)
            setGeometry(r.left(), r.top(), r.width(), height());
        else if (Align & Qt::AlignBottom)
            setGeometry(r.left(), r.bottom() - height() + 1, r.width(), height());
        else
            setGeometry(r);
    }
}

void TQuarvoPanel::AlignMarginsHeight(Qt::Alignment Align, int Left, int Top, int Right, int Bottom,
                                      int Height)
{
    // The height comes first because the placement without a layout reads height().
    setFixedHeight(Height);
    AlignMargins(Align, Left, Top, Right, Bottom);
}

void TQuarvoPanel::AlignMarginsHeightColor(Qt::Alignment Align, int Left, int Top, int Right, int Bottom,
                                           int Height, const QColor& Color)
{
    AlignMarginsHeight(Align, Left, Top, Right, Bottom, Height);
    ForceColor(Color);
}

int TQuarvoPanel::TextWidth(const QString& Text) const
{
    return QFontMetrics(font()).horizontalAdvance(Text);
}

QPixmap TQuarvoPanel::GetImage()
{
    QPixmap pm(size());
    // A new pixmap has undefined contents, and the panel may not paint a background of its own, so
    // the image is filled before the panel and its children are rendered into it.
    pm.fill(palette().color(backgroundRole()));
    render(&pm);
    return pm;
}

// The base class draws its frame first; the styles below have NoFrame and are painted completely
// here.
void TQuarvoPanel::paintEvent(QPaintEvent* Event)
{
    QFrame::paintEvent(Event);
    QPainter p(this);
    const QRect r = rect();
    switch (FPanelStyle) {
    case yps_PropertyBox: {
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so a
        // panel 100 wide needs a box of 99 to keep its right and lower lines inside.
        const QRect box = r.adjusted(0, 0, -1, -1);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(palette().color(QPalette::Dark));
        p.setBrush(palette().color(QPalette::Button));
        p.drawRoundedRect(box, 10, 10);
        // The line closing the header band sits 25 pixels from the top, whatever the panel's
        // height.
        p.drawLine(box.left(), 25, box.right(), 25);
        break;
    }
    // Goes up the left side, along the top and down the right side, leaving the lower edge open.
    // QRect's corners are the last pixels inside, so these lines need no adjustment.
    case yps_SingleWithoutBottom:
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(r.bottomLeft(), r.topLeft());
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topRight(), r.bottomRight());
        break;
    case yps_SingleLight:
        // A fixed grey, unlike the other styles, so it does not follow the palette.
        p.setPen(QColor(192, 192, 192));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        break;
    default: break;
    }
}

TQuarvoTransparentPanel::TQuarvoTransparentPanel(QWidget* Parent) : QWidget(Parent)
{
    setAttribute(Qt::WA_NoSystemBackground, true);
    setAttribute(Qt::WA_TranslucentBackground, true);
}

void TQuarvoTransparentPanel::mousePressEvent(QMouseEvent* Event)
{
    // QWidget would ignore the press and Qt would then offer it to the parent; accepting it ends
    // its way here.
    Event->accept();
}

// ---- Caption panel ----------------------------------------------------------------------

TQuarvoCaptionPanel::TQuarvoCaptionPanel(QWidget* Parent)
    : TQuarvoPanel(Parent), FCaptionLabel(new TQuarvoLabel(this))
{
    // The label lies on top of the panel and receives the presses over its area first, so the
    // panel watches them through eventFilter.
    FCaptionLabel->installEventFilter(this);
    PlaceLabel();
}

QString TQuarvoCaptionPanel::Caption() const
{
    return FCaptionLabel->text();
}

// An unchanged text returns early and saves measuring again. Text set directly on CaptionLabel()
// skips the placement until the next setter or resize.
void TQuarvoCaptionPanel::SetCaption(const QString& Text)
{
    if (Text == FCaptionLabel->text()) return;
    FCaptionLabel->setText(Text);
    PlaceLabel();
}

void TQuarvoCaptionPanel::SetHAlignment(Qt::Alignment Value)
{
    FHAlignment = Value;
    PlaceLabel();
}

void TQuarvoCaptionPanel::SetVAlignment(Qt::Alignment Value)
{
    FVAlignment = Value;
    PlaceLabel();
}

// An offset counts from the edge named by the alignment, so with right alignment it is the gap on
// the right. It has no effect along an axis that is centred.
void TQuarvoCaptionPanel::SetTextOffsets(int Horizontal, int Vertical)
{
    FHTextOffset = Horizontal;
    FVTextOffset = Vertical;
    PlaceLabel();
}

void TQuarvoCaptionPanel::SetWordWrap(bool Value)
{
    FCaptionLabel->setWordWrap(Value);
    PlaceLabel();
}

void TQuarvoCaptionPanel::SetTracing(int Value)
{
    FCaptionLabel->SetTracing(Value);
    // The label's own SetTracing resizes it and may move it, so it has to be placed again
    // afterwards.
    PlaceLabel();
}

void TQuarvoCaptionPanel::SetCaptionFont(const QFont& Font)
{
    FCaptionLabel->setFont(Font);
    PlaceLabel();
}

// Works in two passes: the label first gets the room available so that wrapped text is measured at
// that width, then its final geometry. Centred text of 80 x 16 in a panel of 200 x 40 lands at x
// 60, y 12.
void TQuarvoCaptionPanel::PlaceLabel()
{
    const bool hCentre = FHAlignment & Qt::AlignHCenter;
    const bool vCentre = FVAlignment & Qt::AlignVCenter;
    FCaptionLabel->resize(width() - (hCentre ? 0 : FHTextOffset), height() - (vCentre ? 0 : FVTextOffset));
    const QRect text = FCaptionLabel->GetRect();
    const int w = text.width();
    const int h = text.height();
    int left = FHTextOffset;
    if (hCentre)
        left = (width() - w) / 2;
    else if (FHAlignment & Qt::AlignRight)
        left = width() - w - FHTextOffset;
    int top = FVTextOffset;
    if (vCentre)
        top = (height() - h) / 2;
    else if (FVAlignment & Qt::AlignBottom)
        top = height() - h - FVTextOffset;
    int lw = FCaptionLabel->wordWrap() ? FCaptionLabel->width() : w;
    int lh = h;
    if (w > width()) lw = w - 4;
    if (h > height()) lh = h - 4;
    // Text larger than the panel gives a negative position when centred, such as (100 - 140) / 2 =
    // -20; it is held at 0 so that the beginning stays visible.
    FCaptionLabel->setGeometry(qMax(0, left), qMax(0, top), qMax(1, lw), qMax(1, lh));
}

// Does nothing unless both alignments are set to left and top, and the defaults are centred, so
// set them first. With a vertical offset of 8 and wrapped text 48 high, the panel becomes 56 high.
void TQuarvoCaptionPanel::AdjustPanelHeight()
{
    if (!(FHAlignment & Qt::AlignLeft) || !(FVAlignment & Qt::AlignTop)) return;
    // GetRect wraps at the label's width, so the label must have its final width before the text
    // is measured.
    FCaptionLabel->setGeometry(FHTextOffset, FVTextOffset, width() - FHTextOffset, FCaptionLabel->height());
    const int h = FCaptionLabel->GetRect().height();
    resize(width(), FVTextOffset + h);
}

void TQuarvoCaptionPanel::resizeEvent(QResizeEvent* Event)
{
    TQuarvoPanel::resizeEvent(Event);
    PlaceLabel();
}

bool TQuarvoCaptionPanel::eventFilter(QObject* Watched, QEvent* Event)
{
    // A click on the caption counts as a click on the panel, once.
    if (Watched == FCaptionLabel && Event->type() == QEvent::MouseButtonPress) {
        if (OnClick) OnClick();
        // Passed on, the press would be ignored by the label and reach the panel's
        // mousePressEvent, which would call OnClick a second time.
        return true;
    }
    return TQuarvoPanel::eventFilter(Watched, Event);
}

void TQuarvoCaptionPanel::mousePressEvent(QMouseEvent* Event)
{
    if (OnClick) OnClick();
    TQuarvoPanel::mousePressEvent(Event);
}

// ---- Check and radio buttons --------------------------------------------------------------

namespace {
// Sets both text roles, so the colour holds whichever of the two the style uses for the caption.
void SetButtonTextColor(QAbstractButton* Button, const QColor& Color)
{
    QPalette p = Button->palette();
    p.setColor(QPalette::WindowText, Color);
    p.setColor(QPalette::ButtonText, Color);
    Button->setPalette(p);
}
}  // namespace

void TQuarvoCheckBox::AutoDimension(int Left, int Top, int TextWidth, const QString& Text)
{
    setText(Text);
    // The text is set first because sizeHint depends on it. A text width of 80 gives 110, the
    // extra 30 leaving room for the box; the height can grow here but not shrink.
    setGeometry(Left, Top, TextWidth + 30, qMax(height(), sizeHint().height()));
}

void TQuarvoCheckBox::SetCaptionColor(const QColor& Color)
{
    SetButtonTextColor(this, Color);
}

void TQuarvoRadioButton::SetCaptionColor(const QColor& Color)
{
    SetButtonTextColor(this, Color);
}

// ---- Buttons -------------------------------------------------------------------------------

QPoint TQuarvoButton::GetMessagePos() const
{
    return mapToGlobal(QPoint(width() / 2, height()));
}

TQuarvoSpeedButton::TQuarvoSpeedButton(QWidget* Parent) : QToolButton(Parent)
{
    setAutoRaise(true);
}

QPoint TQuarvoSpeedButton::PopupPos() const
{
    return mapToGlobal(QPoint(width(), height()));
}

// Meant to be called once per button: each call with a handler adds another connection, and all of
// them would run on a click.
void TQuarvoSpeedButton::QuarvoSetup(int Left, int Top, std::function<void()> Click, int GlyphIndex,
                                     quint32 HintResID, int ATag, int AGroupIndex)
{
    setGeometry(Left, Top, 24, 24);
    setIcon(QuarvoGlyphPairIcon(GlyphIndex));
    setIconSize(QSize(18, 18));
    setToolTip(GetResString(HintResID));
    Tag = ATag;
    GroupIndex = AGroupIndex;
    // A button of a group stays down until another of the group is pressed.
    setCheckable(AGroupIndex != 0);
    setAutoExclusive(AGroupIndex != 0);
    // Calling an empty std::function throws, so only a set one is connected.
    if (Click) connect(this, &QToolButton::clicked, this, [Click] { Click(); });
}

void TQuarvoSpeedButton::AlignMargins(int Left, int Top, int Right, int Bottom)
{
    setContentsMargins(Left, Top, Right, Bottom);
}

TQuarvoSpeedButton* CreateViewSettingsSpeedButton(QWidget* Owner, int Top, int& RunningPos, bool RightToLeft,
                                                  int GlyphIndex, quint32 HintResID,
                                                  std::function<void()> Click)
{
    auto* b = new TQuarvoSpeedButton(Owner);
    // The step of 28 is the button's 24 plus a gap of 4. Right to left from 200, the button covers
    // 176 to 200 and the next one ends at 172.
    if (RightToLeft) {
        b->QuarvoSetup(RunningPos - 24, Top, std::move(Click), GlyphIndex, HintResID, 0, 0);
        RunningPos -= 28;
    } else {
        b->QuarvoSetup(RunningPos, Top, std::move(Click), GlyphIndex, HintResID, 0, 0);
        RunningPos += 28;
    }
    return b;
}

TQuarvoToolbar::TQuarvoToolbar(QWidget* Parent) : QToolBar(Parent)
{
    setIconSize(QSize(18, 18));
}

TQuarvoToolButton* TQuarvoToolbar::AddToolButton(int ATag, int ImageIndex, Qt::ToolButtonStyle Style,
                                                 std::function<void()> Click, const QString& Hint)
{
    auto* b = new TQuarvoToolButton(this);
    b->Tag = ATag;
    QIcon icon;
    // Both image lists are read at the same index, so they must keep the same order.
    icon.addPixmap(QuarvoImages(qil_Toolbar).Pixmap(ImageIndex), QIcon::Normal);
    icon.addPixmap(QuarvoImages(qil_ToolbarDisabled).Pixmap(ImageIndex), QIcon::Disabled);
    b->setIcon(icon);
    b->setToolButtonStyle(Style);
    b->setToolTip(Hint);
    if (Click) connect(b, &QToolButton::clicked, b, [Click] { Click(); });
    addWidget(b);
    return b;
}

TQuarvoToolButton* TQuarvoToolbar::AddToolButton(int ATag, int ImageIndex, Qt::ToolButtonStyle Style,
                                                 std::function<void()> Click, quint32 HintResID)
{
    return AddToolButton(ATag, ImageIndex, Style, std::move(Click), GetResString(HintResID));
}

// Relies on addWidget keeping the buttons as direct children of the tool bar. If two share a tag,
// the first one found is returned; callers must expect null for an unknown tag.
TQuarvoToolButton* TQuarvoToolbar::FindButton(int ATag) const
{
    for (TQuarvoToolButton* b : findChildren<TQuarvoToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->Tag == ATag) return b;
    return nullptr;
}

// ---- Pages, images, menus --------------------------------------------------------------------

TQuarvoTabSheet* TQuarvoPageControl::GetQuarvoPage(int Index) const
{
    // Null for an index out of range, and also for a page that is not a TQuarvoTabSheet.
    return qobject_cast<TQuarvoTabSheet*>(widget(Index));
}

TQuarvoTabSheet* TQuarvoPageControl::AddPage(const QString& Caption)
{
    auto* page = new TQuarvoTabSheet(this);
    addTab(page, Caption);
    return page;
}

int TQuarvoPageControl::FontSize() const
{
    const int size = font().pointSize();
    // A font sized in pixels reports -1 points; QFontInfo then gives the size of the font really
    // used.
    return size > 0 ? size : QFontInfo(font()).pointSize();
}

void TQuarvoImage::SetImageFromImageList(const TQuarvoImageList& List, int Index)
{
    setPixmap(List.Pixmap(Index));
}

QAction* TQuarvoPopupMenu::AddPopupItem(const QString& Caption, bool Checked, bool Enabled,
                                        std::function<void()> Click, int Tag, int ImageIndex, QAction* Parent)
{
    QMenu* target = this;
    if (Parent) {
        // The first child turns Parent into a submenu and later ones reuse it. The new menu
        // belongs to this popup, since setMenu does not take ownership.
        if (!Parent->menu()) Parent->setMenu(new QMenu(this));
        target = Parent->menu();
    }
    QAction* a = target->addAction(Caption);
    a->setObjectName(QStringLiteral("M%1").arg(Tag));
    // Only an item that starts checked is checkable; the others show no mark and do not toggle
    // when clicked.
    a->setCheckable(Checked);
    a->setChecked(Checked);
    a->setEnabled(Enabled);
    a->setData(Tag);
    if (ImageIndex >= 0) a->setIcon(QuarvoImages(qil_Properties).Icon(ImageIndex));
    if (Click) connect(a, &QAction::triggered, a, [Click] { Click(); });
    return a;
}

// Looks at the top level only, so a checked item inside a submenu does not count.
bool TQuarvoPopupMenu::HasCheckedItems() const
{
    for (const QAction* a : actions())
        if (a->isChecked()) return true;
    return false;
}
