// The program's own subclasses of the standard controls: every window, frame
// and dialog is built from these, so that panel styles, caption panels,
// letter spacing, glyph buttons and menus behave alike everywhere. The tree
// and list views are in TQuarvoTreeView.h and TQuarvoListView.h.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include <functional>

class TQuarvoImageList;

enum TQuarvoPanelStyle : quint8 {
    yps_WithoutBorder,
    yps_Raised,
    yps_Lowered,
    yps_Frame,
    yps_Border,
    yps_StatusBar,
    yps_StatusPanel,
    yps_GroupBox,
    yps_PropertyBox,
    yps_HighlightBorder,
    yps_HighlightPanel,
    yps_Single,
    yps_Component,
    yps_SingleWithoutBottom,
    yps_SingleLight,
};

class TQuarvoLabel : public QLabel {
    Q_OBJECT
public:
    explicit TQuarvoLabel(QWidget* Parent = nullptr);
    // Extra pixels between the characters; 0 draws as a plain label.
    int Tracing() const { return FTracing; }
    void SetTracing(int Value);
    int BottomEnd() const { return y() + height(); }
    int RightEnd() const { return x() + width(); }
    // The resource text with a colon; MaxRightEnd grows to the label's end.
    void CaptionCEnd(quint32 CaptionResID, int& MaxRightEnd);
    void SetMaskEditStyles(const QString& FontName, int Size, const QColor& Color);
    void SetFontClassAlignment(bool Left, bool Centre, bool Right);
    // The rectangle the caption needs.
    QRect GetRect() const;

private:
    int FTracing = 0;
};

class TQuarvoBevel : public QFrame {
    Q_OBJECT
public:
    explicit TQuarvoBevel(QWidget* Parent = nullptr);
};

class TQuarvoPanel : public QFrame {
    Q_OBJECT
public:
    explicit TQuarvoPanel(QWidget* Parent = nullptr);
    TQuarvoPanelStyle PanelStyle() const { return FPanelStyle; }
    void SetPanelStyle(TQuarvoPanelStyle Style);
    void ForceColor(const QColor& Color);
    // Margins around the panel in its parent's layout (left, top, right,
    // bottom); with a height, the fixed height; with a colour, the colour.
    void AlignMargins(Qt::Alignment Align, int Left, int Top, int Right, int Bottom);
    void AlignMarginsHeight(Qt::Alignment Align, int Left, int Top, int Right, int Bottom, int Height);
    void AlignMarginsHeightColor(Qt::Alignment Align, int Left, int Top, int Right, int Bottom, int Height,
                                 const QColor& Color);
    int TextWidth(const QString& Text) const;
    int BottomEnd() const { return y() + height(); }
    // The panel painted into a new image of its size.
    QPixmap GetImage();

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TQuarvoPanelStyle FPanelStyle = yps_WithoutBorder;
};

// Paints nothing and lets nothing through: laid over frames, it keeps them
// visible but not editable.
class TQuarvoTransparentPanel : public QWidget {
    Q_OBJECT
public:
    explicit TQuarvoTransparentPanel(QWidget* Parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* Event) override;
};

// A panel with a caption label placed by alignments and offsets.
class TQuarvoCaptionPanel : public TQuarvoPanel {
    Q_OBJECT
public:
    explicit TQuarvoCaptionPanel(QWidget* Parent = nullptr);
    TQuarvoLabel* CaptionLabel() const { return FCaptionLabel; }
    QString Caption() const;
    void SetCaption(const QString& Text);
    void SetHAlignment(Qt::Alignment Value);
    void SetVAlignment(Qt::Alignment Value);
    void SetTextOffsets(int Horizontal, int Vertical);
    void SetWordWrap(bool Value);
    void SetTracing(int Value);
    void SetCaptionFont(const QFont& Font);
    // Left- and top-aligned only: the panel's height fits the wrapped text.
    void AdjustPanelHeight();
    std::function<void()> OnClick;

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    void PlaceLabel();
    TQuarvoLabel* FCaptionLabel;  // owned through the parent
    Qt::Alignment FHAlignment = Qt::AlignHCenter;
    Qt::Alignment FVAlignment = Qt::AlignVCenter;
    int FHTextOffset = 0;
    int FVTextOffset = 0;
};

class TQuarvoCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TQuarvoCheckBox(QWidget* Parent = nullptr) : QCheckBox(Parent) {}
    // Places it and sets the caption; the width is the text width + 30.
    void AutoDimension(int Left, int Top, int TextWidth, const QString& Text);
    int RightEnd() const { return x() + width(); }
    void SetCaptionColor(const QColor& Color);
};

class TQuarvoRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TQuarvoRadioButton(QWidget* Parent = nullptr) : QRadioButton(Parent) {}
    int RightEnd() const { return x() + width(); }
    void SetCaptionColor(const QColor& Color);
};

class TQuarvoButton : public QPushButton {
    Q_OBJECT
public:
    explicit TQuarvoButton(QWidget* Parent = nullptr) : QPushButton(Parent) {}
    // The middle of the lower edge, in screen coordinates: messages open there.
    QPoint GetMessagePos() const;
};

class TQuarvoSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TQuarvoSpeedButton(QWidget* Parent = nullptr);
    // The lower right corner, in screen coordinates: popups open there.
    QPoint PopupPos() const;
    // Position, handler, the glyph pair of the list, hint from the resource,
    // tag and group (a group other than 0 makes it a checkable group member).
    void QuarvoSetup(int Left, int Top, std::function<void()> Click, int GlyphIndex, quint32 HintResID,
                     int Tag, int GroupIndex);
    void AlignMargins(int Left, int Top, int Right, int Bottom);
    int Tag = 0;
    int GroupIndex = 0;
};

// A flat view-settings button on Owner at Top: from the left at RunningPos
// (which grows by 28), or, right to left, at RunningPos as the right edge
// (which falls by 28), anchored top right.
TQuarvoSpeedButton* CreateViewSettingsSpeedButton(QWidget* Owner, int Top, int& RunningPos, bool RightToLeft,
                                                  int GlyphIndex, quint32 HintResID,
                                                  std::function<void()> Click);

class TQuarvoToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit TQuarvoToolButton(QWidget* Parent = nullptr) : QToolButton(Parent) {}
    int Tag = 0;
};

class TQuarvoToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit TQuarvoToolbar(QWidget* Parent = nullptr);
    // A new button after the last one, with the tool-bar image, hint and handler.
    TQuarvoToolButton* AddToolButton(int Tag, int ImageIndex, Qt::ToolButtonStyle Style,
                                     std::function<void()> Click, const QString& Hint);
    TQuarvoToolButton* AddToolButton(int Tag, int ImageIndex, Qt::ToolButtonStyle Style,
                                     std::function<void()> Click, quint32 HintResID);
    TQuarvoToolButton* FindButton(int Tag) const;
};

class TQuarvoTabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TQuarvoTabSheet(QWidget* Parent = nullptr) : QWidget(Parent) {}
    void BeginUpdate() {}
    void EndUpdate() {}
};

class TQuarvoPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TQuarvoPageControl(QWidget* Parent = nullptr) : QTabWidget(Parent) {}
    TQuarvoTabSheet* GetQuarvoPage(int Index) const;
    TQuarvoTabSheet* AddPage(const QString& Caption);
    int FontSize() const;
};

class TQuarvoImage : public QLabel {
    Q_OBJECT
public:
    explicit TQuarvoImage(QWidget* Parent = nullptr) : QLabel(Parent) {}
    void SetImageFromImageList(const TQuarvoImageList& List, int Index);
};

class TQuarvoScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit TQuarvoScrollBox(QWidget* Parent = nullptr) : QScrollArea(Parent) {}
};

class TQuarvoDrawGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TQuarvoDrawGrid(QWidget* Parent = nullptr) : QTableWidget(Parent) {}
};

class TQuarvoListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TQuarvoListBox(QWidget* Parent = nullptr) : QListWidget(Parent) {}
};

class TQuarvoGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TQuarvoGroupBox(QWidget* Parent = nullptr) : QGroupBox(Parent) {}
    int BottomEnd() const { return y() + height(); }
};

class TQuarvoPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TQuarvoPopupMenu(QWidget* Parent = nullptr) : QMenu(Parent) {}
    // A new item named "M" + tag, under Parent when one is given (which then
    // becomes a submenu), else at the top level.
    QAction* AddPopupItem(const QString& Caption, bool Checked, bool Enabled, std::function<void()> Click,
                          int Tag, int ImageIndex, QAction* Parent = nullptr);
    void AddSeparatorLine() { addSeparator(); }
    bool HasCheckedItems() const;
};
