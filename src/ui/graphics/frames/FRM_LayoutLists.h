// The frames of a layout list in the graphic editor's property tree: its
// layouts (added from files, duplicated, exchanged, deleted), its groups and
// reports with their layouts, its pictures, and the choice of the user's
// standard layout list. None posts a change code: they change the list's
// own collections and refresh the tree themselves.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPainter;
class QSize;
class TQuarvoCheckBox;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoSpeedButton;
class TYClass_Graphic;
class TYClass_IDList;
class TYClass_LayoutList;
class TYClass_LayoutListPicture;
class TYClass_LayoutReferenceList;
class TYClass_NamedIDList;
class TYClass_Picture;

// The open dialog of the list frames: filter lines (one text, lines split by
// line breaks), the remembered-folder key; true with the chosen file.
using TLayoutListFileChooser =
    std::function<bool(const QString& Filters, const QString& DialogKey, QString& FileName)>;
TLayoutListFileChooser DefaultLayoutListFileChooser();

// The filter lines of the layout-list pictures: every picture format the
// program reads, the program's own graphic files included.
QString LayoutListPictureFileFilter();

// Moves the entries at the selected positions (ascending) as one block in
// front of Destination (a position of the list before the move, Count for
// the end); the others keep their order. True when the order changed; the
// new positions of the moved entries in Moved.
bool MoveSelectedEntries(QList<quint32>& Values, const QList<int>& Selected, int Destination,
                         QList<int>& Moved);

// The picture fitted centred into a white box of Size, its aspect kept.
void DrawLayoutListPicturePreview(TYClass_Picture* Picture, QPainter& Painter, QSize Size);

class TYFRM_LayoutCollection : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LayoutCollection)
public:
    explicit TYFRM_LayoutCollection(QWidget* Parent = nullptr);
    ~TYFRM_LayoutCollection() override;

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    TLayoutListFileChooser ChooseFile;

    void AddClick();
    void DuplicateClick();
    void ExchangeClick();
    void DeleteClick();
    void SetStatus();
    // The list that holds the collection; null outside a layout list.
    TYClass_LayoutList* LayoutList() const;

    TQuarvoLabel* LBLayouts;
    TQuarvoSpeedButton *SBAdd, *SBDuplicate, *SBDelete, *SBExchange;
    TQuarvoListView* LVLayouts;

protected:
    void FillEdits() override;

private:
    void BuildList();
    void ForgetListItems();
    void RefreshAfterChange();
    QList<TYClass_Graphic*> SelectedLayouts() const;
    void SelectLayout(const TYClass_Graphic* Layout);
};

class TYFRM_LayoutGroup : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LayoutGroup)
public:
    explicit TYFRM_LayoutGroup(QWidget* Parent = nullptr);
    ~TYFRM_LayoutGroup() override;

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // The entry chooser (SelectListViewEntriesDlg by default; tests replace it).
    std::function<bool(TY_Quarvo* Collection, QPoint At, TY_Quarvo& Result)> ChooseEntries;

    void NameChange();
    void AddClick();
    void DeleteClick();
    void UpClick();
    void DownClick();
    // The selected IDs moved in front of the list position Destination.
    void DragTo(int Destination);
    void SetStatus();

    TYClass_NamedIDList* NamedIDs() const { return FNamedIDs; }

    TQuarvoLabel* LBName;
    QLineEdit* EDName;
    TQuarvoLabel* LBLayouts;
    TQuarvoSpeedButton *SBAdd, *SBDelete, *SBUp, *SBDown;
    TQuarvoListView* LVIDs;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildList();
    QList<int> SelectedPositions() const;
    void Reorder(int Destination);
    TYClass_LayoutList* OwningLayoutList() const;
    TYClass_LayoutReferenceList* OwningReferenceList() const;

    TYClass_NamedIDList* FNamedIDs = nullptr;  // not owned
};

class TYFRM_LayoutListPictures : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LayoutListPictures)
public:
    explicit TYFRM_LayoutListPictures(QWidget* Parent = nullptr);
    ~TYFRM_LayoutListPictures() override;

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    TLayoutListFileChooser ChooseFile;

    void AddClick();
    void DeleteClick();
    void UpClick();
    void DownClick();
    void DragTo(int Destination);
    void SetStatus();

    TQuarvoSpeedButton *SBAdd, *SBDelete, *SBUp, *SBDown;
    TQuarvoListView* LVPictures;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ForgetListItems();
    void RefreshTree();
};

// The paint box of the picture frame: the picture's preview on every paint.
class TLayoutListPicturePaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TLayoutListPicturePaintBox(QWidget* Parent = nullptr) : QWidget(Parent) {}
    TYClass_LayoutListPicture* Picture = nullptr;  // not owned

protected:
    void paintEvent(QPaintEvent* Event) override;
};

class TYFRM_LayoutListPicture : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LayoutListPicture)
public:
    explicit TYFRM_LayoutListPicture(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void NameChange();

    TQuarvoLabel* LBName;
    QLineEdit* EDName;
    TLayoutListPicturePaintBox* PBPicture;

protected:
    void FillEdits() override;
};

class TYFRM_LayoutList : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LayoutList)
public:
    explicit TYFRM_LayoutList(QWidget* Parent = nullptr);

    void CBStandardClick();

    TQuarvoCheckBox* CBStandard;
    TQuarvoLabel* LBHint;

protected:
    void FillEdits() override;
};
