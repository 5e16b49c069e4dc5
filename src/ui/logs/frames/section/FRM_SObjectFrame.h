// The frame of an object frame's binding: which database, project and
// location it shows, the choice of another location of the same project,
// link or embed, and the hints on binding by drag and drop where no list
// can be offered.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPixmap>

#include <array>

class QLabel;
class QListWidget;
class QTimer;
class TQuarvoGroupBox;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TYClass_SObjectFrameParams;
class TYClass_YQQuery;

// The object manager's lookups the frame needs (installed by the program:
// this library does not link the object manager).
class IQuarvoObjectManagerLookup {
public:
    virtual ~IQuarvoObjectManagerLookup() = default;
    // The object query that lists the locations of project PrjID of the
    // open database DatabaseName: the first all-objects query below the
    // project's objects node in the object-manager tree, the project and
    // objects nodes expanded on the way, run first when it has not run.
    // Null at the first of these that is missing: the tree, the project in
    // the database, its node, its objects node, such a query.
    virtual TYClass_YQQuery* ProjectLocationsQuery(const QString& DatabaseName, const QString& PrjID) = 0;
};
// Not owned; null uninstalls.
void SetQuarvoObjectManagerLookup(IQuarvoObjectManagerLookup* Lookup);
IQuarvoObjectManagerLookup* QuarvoObjectManagerLookup();

// What the frame shows instead of (or as) the location list.
enum class TSObjectFrameHint { Drag, Embedded, LayoutList, List };

class TYFRM_SObjectFrame : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SObjectFrame)
public:
    explicit TYFRM_SObjectFrame(QWidget* Parent = nullptr);
    ~TYFRM_SObjectFrame() override;
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void LocListClick();
    void RBConTypeClick();

    TSObjectFrameHint Hint() const { return FHint; }
    // The drag hint's pictures (210 x 93, one every 500 ms).
    const std::array<QPixmap, 3>& AnimationPictures() const { return FPictures; }

    QLabel *LBShow, *LBDBName, *LBPRJName, *LBLocName, *AnimDrag, *PNHintLB, *LBSelect;
    TQuarvoGroupBox* GBCT;
    TQuarvoRadioButton *RBLink, *RBData;
    TQuarvoPanel *PNHint, *PNSelect;
    QListWidget* LocList;

protected:
    void FillEdits() override;

private:
    TYClass_SObjectFrameParams* Params() const;
    void ShowLabels(const QString& LocationName);
    void ShowHint(TSObjectFrameHint Hint);
    // Fills the list once per bound object; false (list untouched) when
    // the object manager gives no query.
    bool FillLocations();

    TSObjectFrameHint FHint = TSObjectFrameHint::Drag;
    // The object manager's query (not owned), asked for again at each use:
    // the tree may make it again between two events.
    TYClass_YQQuery* TheQuery = nullptr;
    const TY_Quarvo* FFilledFor = nullptr;
    std::array<QPixmap, 3> FPictures;
    int FPicture = 0;
    QTimer* FAnimation;
};
