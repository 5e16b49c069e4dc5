// The frame of an object-type update list: one checked row per update with
// the installed type's name and version and the published version (the
// published change log as the row's hint). A forced update (critical types
// out of date) says why above the list and keeps every row checked.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TYClass_ObjectTypeUpdates;
struct TQuarvoFrameClass;

class TYfrm_ObjectTypeUpdates : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYfrm_ObjectTypeUpdates)
public:
    explicit TYfrm_ObjectTypeUpdates(QWidget* Parent = nullptr);

    // Adds copies of the checked rows' updates.
    void GetUpdates(TYClass_ObjectTypeUpdates& AObjectTypeUpdates) const;
    bool HasItemsChecked() const;

    QWidget* pan_Info = nullptr;
    QLabel* lbl_Info = nullptr;
    QWidget* pan_Tree = nullptr;
    QTreeWidget* Tree = nullptr;

    // The change a user's check posts (the online update window refreshes
    // its Install button on it).
    static constexpr quint16 kCheckChanged = 350;

protected:
    void FillEdits() override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FitColumns();
};

std::span<const TQuarvoFrameClass* const> ObjectTypeUpdateFrameClasses();
