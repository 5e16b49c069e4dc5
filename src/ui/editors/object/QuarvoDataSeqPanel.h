// The data-sequence panel of the object editor: the list of an object's
// sequences (display name, name, descriptor, unit), the kind buttons of a
// "Y1BORLOG" object, and the commands on the listed sequences that need no
// grid (remove, remove all, rename, CSV export, the filter of a PCPT file).
#pragma once

#include "model/objects/TY_QuarvoObject.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class TYClass_QuarvoEditObject;

class TDataSeqPanel : public QWidget {
    Q_OBJECT
public:
    explicit TDataSeqPanel(QWidget* Parent = nullptr);

    // The item data role of a read-only sequence (column 0, bool).
    static constexpr int ReadOnlyRole = Qt::UserRole + 1;
    // The background of a selected cell.
    static QColor SelectedCellColor() { return QColor(216, 220, 237); }

    // The object whose sequences are listed (not owned; null clears).
    void SetObject(TYClass_QuarvoEditObject* Object);
    TYClass_QuarvoEditObject* Object() const { return FObject; }
    TSVO_SndListType Kind() const { return FKind; }
    bool IsBorLog() const;

    void LayoutDataSeqPanel();
    void SetDataSeqButtonCaptions();
    void FillDataSeqNames();
    void SelectDataSeq(const QString& Text, bool ByDescriptor);
    void RefreshDataSeqList();
    QStringList SelectedDescriptors() const;
    QTreeWidgetItem* ItemOfDescriptor(const QString& Descriptor) const;

    // The commands. Remove asks first (default No); Remove all selects every
    // sequence and asks, and selects the first again on No.
    bool DataSeq_Remove();
    bool DataSeq_RemoveSelected();
    bool DataSeq_RemoveAll();
    // The selected sequence under a new name (kind 3: "_GDS:" + name);
    // false for its own name or an empty one.
    bool DataSeq_RenameTo(const QString& Name);
    // Each selected sequence into the folder; the paths written.
    QStringList DataSeq_ExportCsv(const QString& Folder);
    // "DUNIPLOT" when a line holds "TABLE DESCRIPTION" (any case), else "QUARVO02".
    static QString PCPTImportFilterDescriptor(const QStringList& Lines);

    // The yes/no question; the program's dialog by default.
    std::function<bool(const QString& Text, const QString& Caption)> Ask;
    // After the window changed the selection or the list (not while filling).
    std::function<void()> OnSelectionChanged;
    // Before sequences are deleted: whoever shows a sequence's table lets go of it.
    std::function<void()> OnReleaseTable;

    QString FDataSeq_LastDescriptor;
    bool FInSetupDataSeqNames = false;

    QWidget* SNDPanelChoose = nullptr;
    QRadioButton* SNDRB_PCPT = nullptr;
    QRadioButton* SNDRB_DP = nullptr;
    QRadioButton* SNDRB_USER = nullptr;
    QLabel* SNDPanelCaption = nullptr;
    QTreeWidget* FDataSequenceTreeList = nullptr;
    QWidget* SNDPanelMainButtons = nullptr;
    QPushButton* BT_SND1 = nullptr;
    QPushButton* BT_SND2 = nullptr;
    QPushButton* BT_SND3 = nullptr;
    QPushButton* BT_SND4 = nullptr;
    QPushButton* btn_SNDExport = nullptr;
    QWidget* SNDPanelExtendedButtons = nullptr;
    QPushButton* BT_StmSond = nullptr;
    QPushButton* BT_DSCalc = nullptr;
    QWidget* SNDPanelAutoDepth = nullptr;
    QCheckBox* CBAutoTiefe = nullptr;
    QDoubleSpinBox* RETiefe = nullptr;

private:
    void DataSeq_OnChooseType();
    void DataSeq_OnNamesSelectionChanged();
    void DeleteSequence(const QString& Descriptor);

    TYClass_QuarvoEditObject* FObject = nullptr;
    TSVO_SndListType FKind = sndlt_all;
};
